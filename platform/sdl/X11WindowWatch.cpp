#include "platform/sdl/X11WindowWatch.h"

#include <SDL.h>
#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

#include <dlfcn.h>

namespace platform {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);
using SetErrorHandlerFunction = ErrorHandler (*)(ErrorHandler);

// The X library calls its error handler with no room for a context of ours: the one window the
// program has, and whether it is lost, are kept here for the handler. The X library calls it on
// the thread that made the failed request, the one user-interface thread.
::Window watchedWindow = 0;
bool windowLost = false;
ErrorHandler handlerBefore = nullptr;

int TakeLossOfTheWatchedWindow(Display* display, XErrorEvent* error)
{
    const bool noSuchWindow = error->error_code == BadWindow || error->error_code == BadDrawable;
    if (noSuchWindow && watchedWindow != 0 && error->resourceid == watchedWindow) {
        windowLost = true;
        return 0;
    }
    return handlerBefore != nullptr ? handlerBefore(display, error) : 0;
}

SetErrorHandlerFunction SetErrorHandlerOf(void* library)
{
    return library != nullptr ? reinterpret_cast<SetErrorHandlerFunction>(::dlsym(library, "XSetErrorHandler"))
                              : nullptr;
}

} // namespace
#endif

X11WindowWatch::X11WindowWatch()
{
#if defined(SDL_VIDEO_DRIVER_X11)
    // The same library that SDL loads when it opens the display.
    library_ = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    const auto setHandler = SetErrorHandlerOf(library_);
    if (setHandler == nullptr) {
        return;
    }
    const ErrorHandler before = setHandler(&TakeLossOfTheWatchedWindow);
    if (before == &TakeLossOfTheWatchedWindow) {
        return; // a watch made while another lives leaves the handler to that one
    }
    handlerBefore = before;
    installed_ = true;
#endif
}

X11WindowWatch::~X11WindowWatch()
{
#if defined(SDL_VIDEO_DRIVER_X11)
    if (installed_) {
        SetErrorHandlerOf(library_)(handlerBefore);
        watchedWindow = 0;
        windowLost = false;
        handlerBefore = nullptr;
    }
#endif
    if (library_ != nullptr) {
        ::dlclose(library_);
    }
}

void X11WindowWatch::Watch(SDL_Window* window)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (installed_ && window != nullptr && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
        watchedWindow = info.info.x11.window;
        windowLost = false;
    }
#else
    (void)window;
#endif
}

bool X11WindowWatch::IsLost() const
{
#if defined(SDL_VIDEO_DRIVER_X11)
    return windowLost;
#else
    return false;
#endif
}

void X11WindowWatch::Notice(const SDL_Event& event)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg == nullptr || event.syswm.msg->subsystem != SDL_SYSWM_X11) {
        return;
    }
    const XEvent& x = event.syswm.msg->msg.x11.event;
    if (x.type == DestroyNotify && watchedWindow != 0 && x.xdestroywindow.window == watchedWindow) {
        windowLost = true;
    }
#else
    (void)event;
#endif
}

} // namespace platform
