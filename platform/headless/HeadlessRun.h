#pragma once

#include "platform/toolkit/Application.h"
#include "platform/headless/VirtualClock.h"

#include <cstdint>

namespace platform {

// Moves the virtual clock on by milliseconds, stopping at every timer that falls due on the way
// so that each tick comes at its time and in its order, and handles all input waiting.
inline void AdvanceAndRun(Application& app, VirtualClock& clock, std::int64_t milliseconds)
{
    const std::int64_t target = clock.MonotonicMs() + milliseconds;
    app.RunPending();
    while (!app.HasEnded()) {
        const auto due = app.NextTimerDue();
        if (!due || *due > target) {
            break;
        }
        if (*due > clock.MonotonicMs()) {
            clock.SetMonotonicMs(*due);
        }
        app.RunPending();
    }
    if (clock.MonotonicMs() < target) {
        clock.SetMonotonicMs(target);
    }
    app.RunPending();
}

} // namespace platform
