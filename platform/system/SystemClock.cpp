/*
 * Answers questions about the time from two standard clocks. The time of day comes from the system
 * clock, split into local calendar fields and a fraction of a second, while the millisecond count
 * comes from the steady clock. No reading is kept between calls, so a minute and a second asked
 * for separately can fall on either side of a minute change.
 */
#include "platform/system/SystemClock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace platform {

namespace {

struct LocalTime {
    std::tm Fields{};
    double Fraction = 0; // of the current second
};

LocalTime ReadLocalTime()
{
    const auto now = std::chrono::system_clock::now();
    const auto sinceEpoch = now.time_since_epoch();
    // Rounding down, not toward zero, keeps the fraction in [0, 1) even before the epoch: -0.25 s
    // splits into second -1 and 0.75.
    const auto wholeSeconds = std::chrono::floor<std::chrono::seconds>(sinceEpoch);
    LocalTime result;
    const std::time_t seconds = static_cast<std::time_t>(wholeSeconds.count());
    ::localtime_r(&seconds, &result.Fields);
    result.Fraction = std::chrono::duration<double>(sinceEpoch - wholeSeconds).count();
    return result;
}

} // namespace

float SystemClock::SecondsSinceMidnight()
{
    const LocalTime now = ReadLocalTime();
    // A leap second (tm_sec 60) counts as the last second of its minute.
    const int second = now.Fields.tm_sec > 59 ? 59 : now.Fields.tm_sec;
    const double seconds = now.Fields.tm_hour * 3600.0 + now.Fields.tm_min * 60.0 + second + now.Fraction;
    return static_cast<float>(seconds);
}

int SystemClock::CurrentMinute() { return ReadLocalTime().Fields.tm_min; }

int SystemClock::CurrentSecond()
{
    const int second = ReadLocalTime().Fields.tm_sec;
    return second > 59 ? 59 : second;
}

std::int64_t SystemClock::MonotonicMs()
{
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count();
}

void SystemClock::Sleep(std::chrono::microseconds duration) { std::this_thread::sleep_for(duration); }

} // namespace platform
