#pragma once

#include <cstdint>

namespace platform {

// A 32-bit RGB colour: 0x00RRGGBB.
using Color = std::uint32_t;

constexpr Color Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return (Color{red} << 16) | (Color{green} << 8) | Color{blue};
}
constexpr std::uint8_t RedOf(Color c) { return static_cast<std::uint8_t>(c >> 16); }
constexpr std::uint8_t GreenOf(Color c) { return static_cast<std::uint8_t>(c >> 8); }
constexpr std::uint8_t BlueOf(Color c) { return static_cast<std::uint8_t>(c); }

// A colour of the standard 16-colour palette (0 black ... 15 white); numbers outside wrap.
Color PaletteColor(int number);

} // namespace platform
