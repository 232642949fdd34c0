#pragma once

union SDL_Event;
struct SDL_Window;

namespace platform {

// Notices when another client destroys our OS window (xdotool windowclose, a window manager that
// destroys rather than asks). Every later request on the window fails, and the X library's own
// handler of such a failure ends the program at once with status 1, past the music's stop and
// the devices' closing. A window that does not exist (BadWindow, BadDrawable) is taken as the
// loss of ours when it is ours; every other failure goes on to the handler that was there before.
// Made before SDL opens the display, so that SDL, which keeps the handler it finds and puts it
// back when it closes, passes failures on to this one to the end. Without X it notices nothing.
class X11WindowWatch {
public:
    X11WindowWatch();
    ~X11WindowWatch();
    X11WindowWatch(const X11WindowWatch&) = delete;
    X11WindowWatch& operator=(const X11WindowWatch&) = delete;

    // Watches this window from now on.
    void Watch(SDL_Window* window);
    // Whether the window is gone: a request on it failed, or the server said it was destroyed
    // (a system message that Notice has seen).
    bool IsLost() const;
    void Notice(const SDL_Event& event);

private:
    void* library_ = nullptr;
    bool installed_ = false;
};

} // namespace platform
