#pragma once

#include <chrono>
#include <cstdint>

namespace platform {

// Every reading of time goes through here, so a test can run a whole game on a virtual clock.
class Clock {
public:
    virtual ~Clock() = default;

    // Seconds since local midnight with their fraction; starts again at 0 at midnight.
    virtual float SecondsSinceMidnight() = 0;
    // The local time's minute (0 to 59) and second (0 to 59).
    virtual int CurrentMinute() = 0;
    virtual int CurrentSecond() = 0;
    // Milliseconds from an arbitrary start that never go back: timers and music positions.
    virtual std::int64_t MonotonicMs() = 0;
    // Lets the calling thread sleep for about this long, so that a wait on the clock, which
    // handles no events, need not spin on it.
    virtual void Sleep(std::chrono::microseconds duration) = 0;
};

} // namespace platform
