/*
 * Translates SDL's description of a key into three separate answers: the program's key code, the
 * character typed and the modifier bits. Key codes and characters each come from a chain of tests
 * in which the first match wins, so the order of the tests decides what a key means on a foreign
 * layout. Both chains start with the same keypad table, which goes by position; the other tables
 * serve as fallbacks for one chain or the other. Nothing is kept between calls.
 */
#include "platform/sdl/SdlKeyboard.h"

#include "platform/toolkit/KeyCodes.h"

#include <string_view>

namespace platform {

namespace {

// Codes of keys that KeyCodes.h does not name, as the original keyboard layer numbers them.
constexpr int CancelKey = 3;
constexpr int ClearKey = 12;
constexpr int PauseKey = 19;
constexpr int CapsLockKey = 20;
constexpr int SelectKey = 41;
constexpr int ExecuteKey = 43;
constexpr int PrintScreenKey = 44;
constexpr int HelpKey = 47;
constexpr int LeftWindowsKey = 91;
constexpr int RightWindowsKey = 92;
constexpr int ApplicationsKey = 93;
constexpr int SleepKey = 95;
constexpr int SeparatorKey = 108;
constexpr int F13Key = 124; // F13 to F24: 124 to 135
constexpr int NumLockKey = 144;
constexpr int ScrollLockKey = 145;
constexpr int BrowserBackKey = 166;
constexpr int BrowserForwardKey = 167;
constexpr int BrowserRefreshKey = 168;
constexpr int BrowserStopKey = 169;
constexpr int BrowserSearchKey = 170;
constexpr int BrowserFavoritesKey = 171;
constexpr int BrowserHomeKey = 172;
constexpr int VolumeMuteKey = 173;
constexpr int VolumeDownKey = 174;
constexpr int VolumeUpKey = 175;
constexpr int NextTrackKey = 176;
constexpr int PreviousTrackKey = 177;
constexpr int StopMediaKey = 178;
constexpr int PlayPauseKey = 179;
constexpr int LaunchMailKey = 180;
constexpr int LaunchMediaKey = 181;
constexpr int LaunchApp1Key = 182;
constexpr int LaunchApp2Key = 183;
// From here on the codes name keys, not characters: on a US layout ";" and ":" come from one key
// and both give 186.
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
constexpr int ExtraBackslashKey = 226; // the key beside the left Shift of ISO keyboards

// The keypad by position, so that NumLock changes nothing.
struct KeypadKey {
    SDL_Scancode Scancode;
    int Code;
    // What the key types when neither Ctrl nor Alt is held.
    int Character;
};
// Keypad Enter shares its code and its character 13 with the main Enter, so callers cannot tell
// the two apart.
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

// The result points into the constant table and stays valid for the whole run; null means that the
// key is not on the keypad, and both callers then go on to their other tests.
const KeypadKey* FindKeypadKey(SDL_Scancode scancode)
{
    for (const KeypadKey& key : KeypadKeys) {
        if (key.Scancode == scancode) {
            return &key;
        }
    }
    return nullptr;
}

// The main row's digits by position: an AZERTY layout types "&" and "1" with the first of them,
// and it is the key "1" all the same.
int MainRowDigitOf(SDL_Scancode scancode)
{
    // SDL numbers these positions 1 to 9 and then 0, so 0 needs a test of its own: the third key
    // gives 1 + 2 = 3. The result -1 marks any other key, since 0 is a real digit.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
        return 1 + (scancode - SDL_SCANCODE_1);
    }
    return scancode == SDL_SCANCODE_0 ? 0 : -1;
}

// A key known by the symbol that the layout gives it, wherever it sits on the keyboard.
struct NamedKey {
    SDL_Keycode Key;
    int Code;
};
// Several symbols may share a code, as the left and right Shift do. Letters, digits and F1 to F24
// are absent because KeyCodeOf works them out by range before it looks here.
constexpr NamedKey NamedKeys[] = {
    {SDLK_BACKSPACE, KeyCode::Back},  {SDLK_TAB, KeyCode::Tab},           {SDLK_RETURN, KeyCode::Return},
    {SDLK_RETURN2, KeyCode::Return},  {SDLK_CANCEL, CancelKey},           {SDLK_CLEAR, ClearKey},
    {SDLK_LSHIFT, KeyCode::Shift},    {SDLK_RSHIFT, KeyCode::Shift},      {SDLK_LCTRL, KeyCode::Control},
    {SDLK_RCTRL, KeyCode::Control},   {SDLK_LALT, KeyCode::Menu},         {SDLK_RALT, KeyCode::Menu},
    {SDLK_MODE, KeyCode::Menu},       {SDLK_PAUSE, PauseKey},             {SDLK_CAPSLOCK, CapsLockKey},
    {SDLK_ESCAPE, KeyCode::Escape},   {SDLK_SPACE, KeyCode::Space},       {SDLK_PAGEUP, KeyCode::PageUp},
    {SDLK_PRIOR, KeyCode::PageUp},    {SDLK_PAGEDOWN, KeyCode::PageDown}, {SDLK_END, KeyCode::End},
    {SDLK_HOME, KeyCode::Home},       {SDLK_LEFT, KeyCode::Left},         {SDLK_UP, KeyCode::Up},
    {SDLK_RIGHT, KeyCode::Right},     {SDLK_DOWN, KeyCode::Down},         {SDLK_SELECT, SelectKey},
    {SDLK_EXECUTE, ExecuteKey},       {SDLK_PRINTSCREEN, PrintScreenKey}, {SDLK_SYSREQ, PrintScreenKey},
    {SDLK_INSERT, KeyCode::Insert},   {SDLK_DELETE, KeyCode::Delete},     {SDLK_HELP, HelpKey},
    {SDLK_LGUI, LeftWindowsKey},      {SDLK_RGUI, RightWindowsKey},       {SDLK_APPLICATION, ApplicationsKey},
    {SDLK_MENU, ApplicationsKey},     {SDLK_SLEEP, SleepKey},             {SDLK_SEPARATOR, SeparatorKey},
    {SDLK_NUMLOCKCLEAR, NumLockKey},  {SDLK_SCROLLLOCK, ScrollLockKey},   {SDLK_AC_BACK, BrowserBackKey},
    {SDLK_AC_FORWARD, BrowserForwardKey}, {SDLK_AC_REFRESH, BrowserRefreshKey}, {SDLK_AC_STOP, BrowserStopKey},
    {SDLK_STOP, BrowserStopKey},      {SDLK_AC_SEARCH, BrowserSearchKey}, {SDLK_FIND, BrowserSearchKey},
    {SDLK_AC_BOOKMARKS, BrowserFavoritesKey}, {SDLK_AC_HOME, BrowserHomeKey}, {SDLK_WWW, BrowserHomeKey},
    {SDLK_MUTE, VolumeMuteKey},       {SDLK_AUDIOMUTE, VolumeMuteKey},    {SDLK_VOLUMEDOWN, VolumeDownKey},
    {SDLK_VOLUMEUP, VolumeUpKey},     {SDLK_AUDIONEXT, NextTrackKey},     {SDLK_AUDIOFASTFORWARD, NextTrackKey},
    {SDLK_AUDIOPREV, PreviousTrackKey}, {SDLK_AUDIOREWIND, PreviousTrackKey}, {SDLK_AUDIOSTOP, StopMediaKey},
    {SDLK_AUDIOPLAY, PlayPauseKey},   {SDLK_MAIL, LaunchMailKey},         {SDLK_MEDIASELECT, LaunchMediaKey},
    {SDLK_COMPUTER, LaunchApp1Key},   {SDLK_APP1, LaunchApp1Key},         {SDLK_CALCULATOR, LaunchApp2Key},
    {SDLK_APP2, LaunchApp2Key},       {SDLK_SEMICOLON, SemicolonKey},     {SDLK_EQUALS, EqualsKey},
    {SDLK_COMMA, CommaKey},           {SDLK_MINUS, MinusKey},             {SDLK_PERIOD, PeriodKey},
    {SDLK_SLASH, SlashKey},           {SDLK_BACKQUOTE, BackquoteKey},     {SDLK_LEFTBRACKET, LeftBracketKey},
    {SDLK_BACKSLASH, BackslashKey},   {SDLK_RIGHTBRACKET, RightBracketKey}, {SDLK_QUOTE, QuoteKey},
};

// Keys whose layout gives them a symbol of its own ("é", "ù", "ß", a dead accent) are known by
// their position on the US keyboard.
struct PlacedKey {
    SDL_Scancode Scancode;
    int Code;
};
constexpr PlacedKey PlacedKeys[] = {
    {SDL_SCANCODE_MINUS, MinusKey},          {SDL_SCANCODE_EQUALS, EqualsKey},
    {SDL_SCANCODE_LEFTBRACKET, LeftBracketKey}, {SDL_SCANCODE_RIGHTBRACKET, RightBracketKey},
    {SDL_SCANCODE_BACKSLASH, BackslashKey},  {SDL_SCANCODE_NONUSHASH, BackslashKey},
    {SDL_SCANCODE_SEMICOLON, SemicolonKey},  {SDL_SCANCODE_APOSTROPHE, QuoteKey},
    {SDL_SCANCODE_GRAVE, BackquoteKey},      {SDL_SCANCODE_COMMA, CommaKey},
    {SDL_SCANCODE_PERIOD, PeriodKey},        {SDL_SCANCODE_SLASH, SlashKey},
    {SDL_SCANCODE_NONUSBACKSLASH, ExtraBackslashKey},
};

// 126 is "~", the last printable ASCII character; 127 is delete.
constexpr int LastAscii = 126;
constexpr int FirstLatin1Letter = 0xA0; // after the delete and the control characters
// The largest value of one 16-bit unit; a symbol above it is not returned as a character.
constexpr int LastCodeUnit = 0xFFFF;

// What a shifted key types on the US layout: the unshifted characters, then the shifted ones.
constexpr std::string_view Unshifted = "1234567890-=[]\\;',./`";
// Paired with the string above by index, so both must keep the same length and order: "/" is at 19
// there, and "?" is at 19 here.
constexpr std::string_view Shifted = "!@#$%^&*()_+{}|:\"<>?~";

} // namespace

// Tests position for the keypad and digits, then the layout's symbol, then position again for what
// the symbol left open. Shift, Ctrl and the locks are not consulted, so a key gives the same code
// with or without them.
int KeyCodeOf(const SDL_Keysym& key)
{
    if (const KeypadKey* keypad = FindKeypadKey(key.scancode)) {
        return keypad->Code;
    }
    // Must come before the tests of the symbol: the first digit key of an AZERTY layout has the
    // symbol "&" but gives Digit0 + 1.
    if (const int digit = MainRowDigitOf(key.scancode); digit >= 0) {
        return KeyCode::Digit0 + digit;
    }
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) {
        return KeyCode::LetterA + (key.sym - SDLK_a);
    }
    // Reached by a digit that the layout places outside the main row.
    if (key.sym >= SDLK_0 && key.sym <= SDLK_9) {
        return KeyCode::Digit0 + (key.sym - SDLK_0);
    }
    if (key.sym >= SDLK_F1 && key.sym <= SDLK_F12) {
        return KeyCode::F1 + (key.sym - SDLK_F1);
    }
    // SDL numbers F13 to F24 apart from F1 to F12, hence a second range: F15 gives 124 + 2 = 126.
    if (key.sym >= SDLK_F13 && key.sym <= SDLK_F24) {
        return F13Key + (key.sym - SDLK_F13);
    }
    for (const NamedKey& named : NamedKeys) {
        if (named.Key == key.sym) {
            return named.Code;
        }
    }
    // For layouts of another script, whose letter keys have no symbol from a to z. It has to
    // follow the named symbols: on AZERTY the key in the US place of M types a comma and must give
    // CommaKey, not the letter M.
    if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) {
        return KeyCode::LetterA + (key.scancode - SDL_SCANCODE_A);
    }
    // The German "ß" sits where the US layout has "-", so it gives MinusKey.
    for (const PlacedKey& placed : PlacedKeys) {
        if (placed.Scancode == key.scancode) {
            return placed.Code;
        }
    }
    // Any key is a key: the result screen returns on it.
    return UnknownKeyCode;
}

// Alt is tested first and silences every key, Enter and the keypad included. Letters are settled
// before layoutCharacter is looked at, so that value matters just for the keys that reach it
// further down.
int TypedCharacterOf(const SDL_Keysym& key, int layoutCharacter)
{
    const bool shift = (key.mod & KMOD_SHIFT) != 0;
    const bool control = (key.mod & KMOD_CTRL) != 0;
    // A key held with Alt is a menu shortcut, which types nothing.
    if ((key.mod & KMOD_ALT) != 0) {
        return 0;
    }
    if (const KeypadKey* keypad = FindKeypadKey(key.scancode)) {
        // Ctrl silences the whole keypad, its Enter too, while the main Enter below still types 13
        // with Ctrl.
        return control ? 0 : keypad->Character;
    }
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
        // Ctrl wins over Shift and CapsLock: Ctrl+C gives 1 + 2 = 3 in either case.
        if (control) {
            return 1 + offset;
        }
        // Shift and CapsLock cancel each other: either one alone gives a capital, both together a
        // small letter.
        const bool capital = shift != ((key.mod & KMOD_CAPS) != 0);
        return (capital ? 'A' : 'a') + offset;
    }
    // Stands before the layout's character so that Ctrl with a digit or a punctuation key types
    // nothing, even when the system supplies a character.
    if (control) {
        return 0;
    }
    // What the user's layout types, when the system says it.
    if (layoutCharacter != 0) {
        return layoutCharacter;
    }
    // A letter of another script ("ф"): the character that the key's symbol names.
    if (key.sym >= FirstLatin1Letter && key.sym <= LastCodeUnit && (key.sym & SDLK_SCANCODE_MASK) == 0) {
        return key.sym;
    }
    // Without a layout character, Tab (9), delete (127) and keys such as the arrows, which SDL
    // numbers far above ASCII, end here as typing nothing.
    if (key.sym < SDLK_SPACE || key.sym > LastAscii) {
        return 0;
    }
    const auto typed = static_cast<char>(key.sym);
    if (shift) {
        // Shift with "1" finds index 0 and gives "!". A character that is not in the list, such as
        // the space, is typed as it is.
        const std::size_t at = Unshifted.find(typed);
        if (at != std::string_view::npos) {
            return static_cast<unsigned char>(Shifted[at]);
        }
    }
    return static_cast<unsigned char>(typed);
}

// The left and right key of a pair set the same bit, and bits add up when several are held;
// CapsLock and NumLock leave the result unchanged.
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
