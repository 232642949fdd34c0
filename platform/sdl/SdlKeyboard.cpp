/*
 * Translates SDL key events into the program's key codes, typed characters and shift flags.
 * KeyCodeOf and TypedCharacterOf each look at the keypad table first, by physical position, and
 * then go by the key's symbol. The two answers are independent: an arrow key has a code but types
 * nothing, which is reported as 0.
 */
#include "platform/sdl/SdlKeyboard.h"

#include "platform/KeyCodes.h"

#include <string_view>

namespace platform {

namespace {

// Codes of keys that KeyCodes.h does not name, as the original keyboard layer numbers them.
constexpr int PauseKey = 19;
constexpr int CapsLockKey = 20;
constexpr int PrintScreenKey = 44;
constexpr int NumLockKey = 144;
constexpr int ScrollLockKey = 145;
constexpr int SemicolonKey = 186;
constexpr int EqualsKey = 187;
constexpr int CommaKey = 188;
constexpr int MinusKey = 189;
constexpr int PeriodKey = 190;
constexpr int SlashKey = 191;
constexpr int BackquoteKey = 192;
constexpr int LeftBracketKey = 219;
constexpr int BackslashKey = 220;
constexpr int RightBracketKey = 221;
constexpr int QuoteKey = 222;

// The keypad by position, so that NumLock changes nothing.
struct KeypadKey {
    SDL_Scancode Scancode;
    int Code;
    int Character;
};
// Each row pairs a position with its key code and the character it types; Enter types 13, like the
// main Return key.
constexpr KeypadKey KeypadKeys[] = {
    {SDL_SCANCODE_KP_0, KeyCode::Numpad0, '0'},     {SDL_SCANCODE_KP_1, KeyCode::Numpad0 + 1, '1'},
    {SDL_SCANCODE_KP_2, KeyCode::Numpad0 + 2, '2'}, {SDL_SCANCODE_KP_3, KeyCode::Numpad0 + 3, '3'},
    {SDL_SCANCODE_KP_4, KeyCode::Numpad0 + 4, '4'}, {SDL_SCANCODE_KP_5, KeyCode::Numpad0 + 5, '5'},
    {SDL_SCANCODE_KP_6, KeyCode::Numpad0 + 6, '6'}, {SDL_SCANCODE_KP_7, KeyCode::Numpad0 + 7, '7'},
    {SDL_SCANCODE_KP_8, KeyCode::Numpad0 + 8, '8'}, {SDL_SCANCODE_KP_9, KeyCode::Numpad0 + 9, '9'},
    {SDL_SCANCODE_KP_PERIOD, KeyCode::Decimal, '.'}, {SDL_SCANCODE_KP_DIVIDE, KeyCode::Divide, '/'},
    {SDL_SCANCODE_KP_MULTIPLY, KeyCode::Multiply, '*'}, {SDL_SCANCODE_KP_MINUS, KeyCode::Subtract, '-'},
    {SDL_SCANCODE_KP_PLUS, KeyCode::Add, '+'},      {SDL_SCANCODE_KP_ENTER, KeyCode::Return, 13},
};

const KeypadKey* FindKeypadKey(SDL_Scancode scancode)
{
    for (const KeypadKey& key : KeypadKeys) {
        if (key.Scancode == scancode) {
            return &key;
        }
    }
    return nullptr;
}

struct NamedKey {
    SDL_Keycode Key;
    int Code;
};
// Left and right Shift, Ctrl and Alt share one code each, so the side cannot be told from the
// result.
constexpr NamedKey NamedKeys[] = {
    {SDLK_BACKSPACE, KeyCode::Back},  {SDLK_TAB, KeyCode::Tab},           {SDLK_RETURN, KeyCode::Return},
    {SDLK_LSHIFT, KeyCode::Shift},    {SDLK_RSHIFT, KeyCode::Shift},      {SDLK_LCTRL, KeyCode::Control},
    {SDLK_RCTRL, KeyCode::Control},   {SDLK_LALT, KeyCode::Menu},         {SDLK_RALT, KeyCode::Menu},
    {SDLK_PAUSE, PauseKey},           {SDLK_CAPSLOCK, CapsLockKey},       {SDLK_ESCAPE, KeyCode::Escape},
    {SDLK_SPACE, KeyCode::Space},     {SDLK_PAGEUP, KeyCode::PageUp},     {SDLK_PAGEDOWN, KeyCode::PageDown},
    {SDLK_END, KeyCode::End},         {SDLK_HOME, KeyCode::Home},         {SDLK_LEFT, KeyCode::Left},
    {SDLK_UP, KeyCode::Up},           {SDLK_RIGHT, KeyCode::Right},       {SDLK_DOWN, KeyCode::Down},
    {SDLK_PRINTSCREEN, PrintScreenKey}, {SDLK_INSERT, KeyCode::Insert},   {SDLK_DELETE, KeyCode::Delete},
    {SDLK_NUMLOCKCLEAR, NumLockKey},  {SDLK_SCROLLLOCK, ScrollLockKey},   {SDLK_SEMICOLON, SemicolonKey},
    {SDLK_EQUALS, EqualsKey},         {SDLK_COMMA, CommaKey},             {SDLK_MINUS, MinusKey},
    {SDLK_PERIOD, PeriodKey},         {SDLK_SLASH, SlashKey},             {SDLK_BACKQUOTE, BackquoteKey},
    {SDLK_LEFTBRACKET, LeftBracketKey}, {SDLK_BACKSLASH, BackslashKey},   {SDLK_RIGHTBRACKET, RightBracketKey},
    {SDLK_QUOTE, QuoteKey},
};

// What a shifted key types on the US layout: the unshifted characters, then the shifted ones.
constexpr std::string_view Unshifted = "1234567890-=[]\\;',./`";
// Must stay in step with Unshifted, character by character: ';' stands at index 15 there and ':'
// at index 15 here.
constexpr std::string_view Shifted = "!@#$%^&*()_+{}|:\"<>?~";

} // namespace

int KeyCodeOf(const SDL_Keysym& key)
{
    // Comes before the symbol tests, so a keypad key gets its own code and not that of a main key.
    if (const KeypadKey* keypad = FindKeypadKey(key.scancode)) {
        return keypad->Code;
    }
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) {
        // SDL's letter symbols run without gaps, so 'c' gives LetterA + 2; the digits and F1 to
        // F12 below rest on the same kind of run.
        return KeyCode::LetterA + (key.sym - SDLK_a);
    }
    if (key.sym >= SDLK_0 && key.sym <= SDLK_9) {
        return KeyCode::Digit0 + (key.sym - SDLK_0);
    }
    if (key.sym >= SDLK_F1 && key.sym <= SDLK_F12) {
        return KeyCode::F1 + (key.sym - SDLK_F1);
    }
    for (const NamedKey& named : NamedKeys) {
        if (named.Key == key.sym) {
            return named.Code;
        }
    }
    // 0 stands for a key that has no code here.
    return 0;
}

int TypedCharacterOf(const SDL_Keysym& key)
{
    const bool shift = (key.mod & KMOD_SHIFT) != 0;
    const bool control = (key.mod & KMOD_CTRL) != 0;
    // A key held with Alt is a menu shortcut, which types nothing.
    if ((key.mod & KMOD_ALT) != 0) {
        return 0;
    }
    // Shift and NumLock are not consulted: the 7 of the keypad types '7' either way, and only Ctrl
    // silences it.
    if (const KeypadKey* keypad = FindKeypadKey(key.scancode)) {
        return control ? 0 : keypad->Character;
    }
    // These three are settled before Ctrl is looked at, so they type the same control character
    // with it or without.
    switch (key.sym) {
    case SDLK_RETURN:
        return 13;
    case SDLK_ESCAPE:
        return 27;
    case SDLK_BACKSPACE:
        return 8;
    default:
        break;
    }
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) {
        const int offset = key.sym - SDLK_a;
        if (control) {
            // Ctrl with a letter types the control characters 1 to 26, so Ctrl+C gives 3, whatever
            // Shift and CapsLock say.
            return 1 + offset;
        }
        // Shift and CapsLock cancel each other: either one alone gives a capital, both together a
        // small letter.
        const bool capital = shift != ((key.mod & KMOD_CAPS) != 0);
        return (capital ? 'A' : 'a') + offset;
    }
    // SDL's symbols for printable keys equal their ASCII codes. The range shuts out Tab below it,
    // and Delete (127) and the arrow and function keys above it, which also keeps the narrowing to
    // char below lossless.
    if (control || key.sym < SDLK_SPACE || key.sym > 126) {
        return 0;
    }
    const auto typed = static_cast<char>(key.sym);
    if (shift) {
        // Shift+2 finds index 1 and types '@'. A character not in the table, such as the blank,
        // types itself even with Shift.
        const std::size_t at = Unshifted.find(typed);
        if (at != std::string_view::npos) {
            return static_cast<unsigned char>(Shifted[at]);
        }
    }
    return static_cast<unsigned char>(typed);
}

// Folds SDL's separate left and right modifier bits into one flag each; locks such as CapsLock are
// left out.
int ShiftStateOf(Uint16 modifiers)
{
    int state = 0;
    if ((modifiers & KMOD_SHIFT) != 0) {
        state |= ShiftState::Shift;
    }
    if ((modifiers & KMOD_CTRL) != 0) {
        state |= ShiftState::Ctrl;
    }
    if ((modifiers & KMOD_ALT) != 0) {
        state |= ShiftState::Alt;
    }
    return state;
}

} // namespace platform
