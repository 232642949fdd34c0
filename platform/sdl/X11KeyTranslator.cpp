/*
 * Turns the X key events inside SDL's system messages into SystemKeyEvent values. The constructor
 * looks up the X library's translation function at run time, and KeyEventOf calls it for presses
 * to learn the typed character. Without that function the key number and modifiers still come
 * through, and Character stays 0. A build without SDL's X11 driver returns nothing for every
 * event.
 */
#include "platform/sdl/X11KeyTranslator.h"

#include "platform/toolkit/KeyCodes.h"

#include <SDL.h>
#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xutil.h>
#endif

#include <dlfcn.h>

namespace platform {

namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
using LookupStringFunction = int (*)(XKeyEvent*, char*, int, KeySym*, XComposeStatus*);
#endif

constexpr int FirstPrintable = 32;
constexpr int Delete = 127;
constexpr int LastLatin1 = 255;

} // namespace

X11KeyTranslator::X11KeyTranslator()
{
    // RTLD_NOLOAD gives a handle only when the library is already in the process, so a translator
    // made before anything has loaded it never gets characters.
    library_ = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    if (library_ != nullptr) {
        lookupString_ = ::dlsym(library_, "XLookupString");
    }
}

X11KeyTranslator::~X11KeyTranslator()
{
    if (library_ != nullptr) {
        ::dlclose(library_);
    }
}

std::optional<SystemKeyEvent> X11KeyTranslator::KeyEventOf(const SDL_Event& event) const
{
#if defined(SDL_VIDEO_DRIVER_X11)
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg == nullptr || event.syswm.msg->subsystem != SDL_SYSWM_X11) {
        return std::nullopt;
    }
    // A copy, so the lookup works on this local event and not on SDL's own message.
    XEvent x = event.syswm.msg->msg.x11.event;
    // Key number 0 is no key: the input method hands back a composed character that way.
    if ((x.type != KeyPress && x.type != KeyRelease) || x.xkey.keycode == 0) {
        return std::nullopt;
    }
    SystemKeyEvent key;
    key.Pressed = x.type == KeyPress;
    key.Keycode = x.xkey.keycode;
    if ((x.xkey.state & ShiftMask) != 0) {
        key.ShiftState |= ShiftState::Shift;
    }
    if ((x.xkey.state & ControlMask) != 0) {
        key.ShiftState |= ShiftState::Ctrl;
    }
    if ((x.xkey.state & Mod1Mask) != 0) {
        key.ShiftState |= ShiftState::Alt;
    }
    if (key.Pressed && lookupString_ != nullptr) {
        char typed[8] = {};
        KeySym symbol = 0;
        const auto lookup = reinterpret_cast<LookupStringFunction>(lookupString_);
        // Only the characters the layout types by itself count: control characters come from the
        // keys' own rules (Enter, Esc, backspace, Ctrl with a letter).
        if (lookup(&x.xkey, typed, sizeof typed, &symbol, nullptr) == 1) {
            // Where char is signed, é (0xE9) would read as -23 and fail the range test; through
            // unsigned char it is 233.
            const int character = static_cast<unsigned char>(typed[0]);
            if (character >= FirstPrintable && character != Delete && character <= LastLatin1) {
                key.Character = character;
            }
        }
    }
    return key;
#else
    (void)event;
    return std::nullopt;
#endif
}

} // namespace platform
