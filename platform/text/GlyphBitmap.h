#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// One glyph rendered without anti-aliasing: its ink as runs of pixels, row by row, placed
// relative to the pen on the baseline.
struct GlyphBitmap {
    struct Run {
        std::int16_t X = 0; // from the glyph's left edge
        std::int16_t Y = 0; // from the glyph's top row
        std::int16_t Length = 0;
    };
    int Left = 0;    // from the pen to the glyph's left edge
    int Top = 0;     // from the baseline up to the glyph's top row
    int Advance = 0; // how far the pen moves on
    std::vector<Run> Ink;
};

} // namespace platform
