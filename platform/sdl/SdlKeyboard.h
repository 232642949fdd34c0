#pragma once

#include <SDL_keyboard.h>

namespace platform {

// Our key code of a key (KeyCodes.h). Every key has one: the numeric keypad and the main row's
// digits give theirs by position, whatever the layout and NumLock; letters follow the layout;
// a key we know no name for gives UnknownKeyCode.
int KeyCodeOf(const SDL_Keysym& key);
constexpr int UnknownKeyCode = 255;
// The character that a key types (13 Enter, 27 Esc, 8 backspace, 1 to 26 with Ctrl and a letter),
// 0 for a key that types nothing. Keypad digits and "." type them whether NumLock is on or not.
// layoutCharacter is what the keyboard layout types with the key (the system's own translation:
// "&" for the unshifted "1" key of an AZERTY layout, "1" with Shift), 0 when the system gave
// none; without it, shifted digits and punctuation follow the US layout.
int TypedCharacterOf(const SDL_Keysym& key, int layoutCharacter = 0);
// ShiftState bits of the modifier keys held.
int ShiftStateOf(Uint16 modifiers);

} // namespace platform
