#pragma once

#include <cstdint>

namespace screens {

// The character codes that the training screens' key roads know.
namespace TypedKey {
constexpr std::int16_t Backspace = 8;
constexpr std::int16_t Escape = 27;
constexpr std::int16_t Space = 32;
constexpr std::int16_t Period = 46;
constexpr std::int16_t Digit0 = 48;
constexpr std::int16_t Digit9 = 57;
} // namespace TypedKey

} // namespace screens
