/*
 * Derives the time of day from a start value plus the elapsed milliseconds, wrapping at midnight:
 * 86399.5 seconds and 1000 ms give 0.5.
 */
#include "platform/headless/VirtualClock.h"

#include <cmath>

namespace platform {

double VirtualClock::TimeOfDay() const { return std::fmod(dayStart_ + elapsedMs_ / 1000.0, 86400.0); }

float VirtualClock::SecondsSinceMidnight()
{
    const double now = TimeOfDay();
    elapsedMs_ += readStepMs_;
    return static_cast<float>(now);
}

int VirtualClock::CurrentMinute() { return static_cast<int>(TimeOfDay() / 60.0) % 60; }

int VirtualClock::CurrentSecond() { return static_cast<int>(TimeOfDay()) % 60; }

// Takes the elapsed time off first: setting 43200 after 5000 ms stores 43195, which reads as
// 43200.
void VirtualClock::SetTimeOfDay(double secondsSinceMidnight) { dayStart_ = secondsSinceMidnight - elapsedMs_ / 1000.0; }

} // namespace platform
