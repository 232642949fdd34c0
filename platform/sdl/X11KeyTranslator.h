#pragma once

#include <optional>

union SDL_Event;

namespace platform {

// A key going down or up as the X server sent it, seen through SDL's system messages.
struct SystemKeyEvent {
    bool Pressed = false;
    unsigned int Keycode = 0; // the X server's number of the key
    int ShiftState = 0;       // ShiftState bits of the modifiers held
    // What the keyboard layout types with the key and the modifiers held, as the X library
    // translates it: a Latin-1 character, or 0 when the layout types no Latin-1 character.
    int Character = 0;
};

// The X library's own translation of key events: what an AZERTY or any other layout types,
// which SDL's key symbols (the unshifted level only) cannot tell. It uses the X library that SDL
// has already loaded; without X it finds nothing.
class X11KeyTranslator {
public:
    X11KeyTranslator();
    ~X11KeyTranslator();
    X11KeyTranslator(const X11KeyTranslator&) = delete;
    X11KeyTranslator& operator=(const X11KeyTranslator&) = delete;

    // The key event inside an SDL system message; nothing for any other event.
    std::optional<SystemKeyEvent> KeyEventOf(const SDL_Event& event) const;

private:
    void* library_ = nullptr;
    void* lookupString_ = nullptr;
};

} // namespace platform
