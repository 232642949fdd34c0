#pragma once

#include <SDL_keyboard.h>

namespace platform {

// Our key code of a key (KeyCodes.h), 0 for a key we give none. Numeric keypad keys give their
// keypad codes whether NumLock is on or not.
int KeyCodeOf(const SDL_Keysym& key);
// The character that a key types (13 Enter, 27 Esc, 8 backspace, 1 to 26 with Ctrl and a letter),
// 0 for a key that types nothing. Keypad digits and "." type them whether NumLock is on or not.
// Shifted digits and punctuation follow the US layout.
int TypedCharacterOf(const SDL_Keysym& key);
// ShiftState bits of the modifier keys held.
int ShiftStateOf(Uint16 modifiers);

} // namespace platform
