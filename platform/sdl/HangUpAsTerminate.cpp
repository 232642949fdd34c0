#include "platform/sdl/HangUpAsTerminate.h"

namespace platform {

namespace {

// Only what is safe in a signal handler: raise is.
void HandOnAsTerminate(int /*signal*/) { ::raise(SIGTERM); }

bool HasDefaultAction(int signal)
{
    struct sigaction current {};
    return ::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_DFL;
}

} // namespace

HangUpAsTerminate::HangUpAsTerminate()
{
    // Without SDL's own handler of SIGTERM the hand-on would end the program by the signal.
    if (!HasDefaultAction(SIGHUP) || HasDefaultAction(SIGTERM)) {
        return;
    }
    struct sigaction action {};
    action.sa_handler = HandOnAsTerminate;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: the wait for events must wake, as it does for SIGTERM.
    action.sa_flags = 0;
    installed_ = ::sigaction(SIGHUP, &action, &previous_) == 0;
}

HangUpAsTerminate::~HangUpAsTerminate()
{
    if (installed_) {
        ::sigaction(SIGHUP, &previous_, nullptr);
    }
}

} // namespace platform
