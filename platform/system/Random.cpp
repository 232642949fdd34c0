#include "platform/system/Random.h"

namespace platform {

float Random::Next()
{
    // xorshift32: small, fast and the same on every machine.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The top 24 bits give a float in [0, 1) without rounding up to 1.
    return static_cast<float>(state_ >> 8) * (1.0f / 16777216.0f);
}

} // namespace platform
