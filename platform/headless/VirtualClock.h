#pragma once

#include "platform/system/Clock.h"

#include <cstdint>

namespace platform {

// A clock that moves only when told. Each reading of the time of day moves it on by a small
// step, as the reading itself takes time, and a sleep moves it on by the time slept.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(double secondsSinceMidnight = 12 * 3600.0) : dayStart_(secondsSinceMidnight) {}

    float SecondsSinceMidnight() override;
    int CurrentMinute() override;
    int CurrentSecond() override;
    std::int64_t MonotonicMs() override { return static_cast<std::int64_t>(elapsedMs_); }
    void Sleep(std::chrono::microseconds duration) override
    {
        elapsedMs_ += static_cast<double>(duration.count()) / 1000.0;
    }

    void Advance(double milliseconds) { elapsedMs_ += milliseconds; }
    void SetMonotonicMs(std::int64_t ms) { elapsedMs_ = static_cast<double>(ms); }
    // Sets the time of day without moving the milliseconds that timers count.
    void SetTimeOfDay(double secondsSinceMidnight);
    void SetReadStep(double milliseconds) { readStepMs_ = milliseconds; }

private:
    double TimeOfDay() const;

    double dayStart_;
    double elapsedMs_ = 0;
    double readStepMs_ = 1.0;
};

} // namespace platform
