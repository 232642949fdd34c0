#include "platform/system/SystemClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <ctime>

namespace {

// The local time of day read by the C library, seconds since midnight.
double LibrarySecondsSinceMidnight()
{
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    return local->tm_hour * 3600.0 + local->tm_min * 60.0 + local->tm_sec;
}

} // namespace

TEST(SystemClock, TimeOfDayAgreesWithTheLocalTime)
{
    platform::SystemClock clock;
    const double expected = LibrarySecondsSinceMidnight();
    const double seconds = clock.SecondsSinceMidnight();
    // Across midnight between the two readings the difference is a whole day.
    const double difference = std::fmod(std::abs(seconds - expected), 86400.0);
    EXPECT_LT(std::min(difference, 86400.0 - difference), 2.0);
    EXPECT_GE(seconds, 0.0);
    EXPECT_LT(seconds, 86400.0);
}

TEST(SystemClock, MinuteAndSecondAreThoseOfTheTimeOfDay)
{
    platform::SystemClock clock;
    const int minute = clock.CurrentMinute();
    const int second = clock.CurrentSecond();
    const double seconds = clock.SecondsSinceMidnight();
    EXPECT_GE(minute, 0);
    EXPECT_LE(minute, 59);
    EXPECT_GE(second, 0);
    EXPECT_LE(second, 59);
    const int readMinute = static_cast<int>(seconds / 60.0) % 60;
    // The readings are a moment apart, so the minute may just have turned.
    EXPECT_TRUE(readMinute == minute || readMinute == (minute + 1) % 60) << readMinute << " " << minute;
}

TEST(SystemClock, MillisecondsNeverGoBackAndFollowTheSteadyClock)
{
    platform::SystemClock clock;
    const auto start = std::chrono::steady_clock::now();
    const std::int64_t first = clock.MonotonicMs();
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(20)) {
        // Spins briefly: the milliseconds must move on with the steady clock.
    }
    const std::int64_t second = clock.MonotonicMs();
    EXPECT_GE(second - first, 19);
    EXPECT_LT(second - first, 2000);
}
