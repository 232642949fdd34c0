/*
 * Looks up a colour of the 16-entry palette in a table built at compile time.
 */
#include "platform/toolkit/Color.h"

#include <array>

namespace platform {

Color PaletteColor(int number)
{
    static constexpr std::array<Color, 16> palette{
        Rgb(0, 0, 0),       Rgb(0, 0, 128),     Rgb(0, 128, 0),   Rgb(0, 128, 128),
        Rgb(128, 0, 0),     Rgb(128, 0, 128),   Rgb(128, 128, 0), Rgb(192, 192, 192),
        Rgb(128, 128, 128), Rgb(0, 0, 255),     Rgb(0, 255, 0),   Rgb(0, 255, 255),
        Rgb(255, 0, 0),     Rgb(255, 0, 255),   Rgb(255, 255, 0), Rgb(255, 255, 255),
    };
    // Keeping the low four bits makes any int a valid index: 17 gives entry 1, and -1 gives entry
    // 15.
    return palette[static_cast<std::size_t>(number & 15)];
}

} // namespace platform
