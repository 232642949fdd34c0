#pragma once

#include <signal.h>

namespace platform {

// A hang-up (SIGHUP: the terminal or the session closed) ends the program as SIGTERM does. SDL
// turns SIGTERM and SIGINT into its quit event: its handler only notes the signal, and the next
// pump of the events sends the quit, which the loop then handles like a close. The hang-up is
// handed on as SIGTERM to that same handler, so it takes exactly that road at every moment,
// a message box up or not. Made after SDL has set up its events; a hang-up that was ignored
// when the program started (nohup) stays ignored, and the handling before ends with this.
class HangUpAsTerminate {
public:
    HangUpAsTerminate();
    ~HangUpAsTerminate();
    HangUpAsTerminate(const HangUpAsTerminate&) = delete;
    HangUpAsTerminate& operator=(const HangUpAsTerminate&) = delete;

private:
    struct sigaction previous_ {};
    bool installed_ = false;
};

} // namespace platform
