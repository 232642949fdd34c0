#pragma once

#include "platform/toolkit/TextRenderer.h"

#include <cstdint>
#include <string>

// Draws each code unit as its sixteen bits, a 4 x 4 grid of 2 x 2 blocks (bit 0 top left, row by
// row) in the text colour, so that a test can read back from the pixels which character a box
// shows, where, and in which colour. Each further code unit lies 8 pixels to the right.
class CodeUnitPatternRenderer final : public platform::TextRenderer {
public:
    static constexpr int CellSize = 2;
    static constexpr int PatternSize = 4 * CellSize;

    void DrawText(platform::Surface& target, const platform::Rect& clip, int x, int y, std::u16string_view text,
                  const platform::Font&, platform::Color color, float) override
    {
        for (std::size_t i = 0; i < text.size(); ++i) {
            const int left = x + static_cast<int>(i) * PatternSize;
            for (int bit = 0; bit < 16; ++bit) {
                if ((text[i] >> bit & 1) == 0) {
                    continue;
                }
                const platform::Rect cell{left + bit % 4 * CellSize, y + bit / 4 * CellSize, CellSize, CellSize};
                target.FillRect(cell.Intersect(clip), color);
            }
        }
    }
    platform::Rect MeasureText(std::u16string_view text, const platform::Font&, float) override
    {
        return {0, 0, static_cast<int>(text.size()) * PatternSize, PatternSize};
    }
    std::vector<std::u16string> InstalledFontNames() override { return {}; }

    // The code unit drawn at (x, y) of an image in a colour, or the empty string when nothing in
    // that colour lies there.
    static std::u16string ReadCodeUnit(const platform::Surface& image, int x, int y, platform::Color color)
    {
        std::uint16_t unit = 0;
        for (int bit = 0; bit < 16; ++bit) {
            const bool isSet = image.At(x + bit % 4 * CellSize, y + bit / 4 * CellSize) == color &&
                               image.At(x + bit % 4 * CellSize + 1, y + bit / 4 * CellSize + 1) == color;
            if (isSet) {
                unit = static_cast<std::uint16_t>(unit | 1u << bit);
            }
        }
        if (unit == 0) {
            return {};
        }
        return std::u16string(1, static_cast<char16_t>(unit));
    }
};
