#pragma once

#include <cstdint>

namespace platform {

// The program's one random generator: uniform numbers in [0, 1) that start from the same fixed
// state on every run, so that the same actions give the same choices.
class Random {
public:
    float Next();

private:
    std::uint32_t state_ = 0x2545F491u;
};

} // namespace platform
