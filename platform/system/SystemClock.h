#pragma once

#include "platform/system/Clock.h"

#include <cstdint>

namespace platform {

// The computer's own clock: the local time of day and a steady millisecond count.
class SystemClock final : public Clock {
public:
    float SecondsSinceMidnight() override;
    int CurrentMinute() override;
    int CurrentSecond() override;
    std::int64_t MonotonicMs() override;
    void Sleep(std::chrono::microseconds duration) override;
};

} // namespace platform
