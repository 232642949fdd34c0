/*
 * Does the pixel arithmetic for placing, clipping and merging areas, with each method returning a
 * new value and leaving its rectangle unchanged.
 */
#pragma once

#include <algorithm>

namespace platform {

// A rectangle of whole pixels: Left and Top included, Left + Width and Top + Height excluded.
struct Rect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    int Right() const { return Left + Width; }
    int Bottom() const { return Top + Height; }
    bool IsEmpty() const { return Width <= 0 || Height <= 0; }
    bool Contains(int x, int y) const { return x >= Left && x < Right() && y >= Top && y < Bottom(); }
    Rect Offset(int dx, int dy) const { return {Left + dx, Top + dy, Width, Height}; }

    Rect Intersect(const Rect& other) const
    {
        const int left = std::max(Left, other.Left);
        const int top = std::max(Top, other.Top);
        const int right = std::min(Right(), other.Right());
        const int bottom = std::min(Bottom(), other.Bottom());
        // Areas that only touch do not overlap: spans 0 to 10 and 10 to 20 give left 10 and right
        // 10, hence an empty result.
        if (right <= left || bottom <= top) {
            return {left, top, 0, 0};
        }
        return {left, top, right - left, bottom - top};
    }

    // The smallest rectangle holding both; an empty rectangle adds nothing.
    Rect Union(const Rect& other) const
    {
        // Without these two tests a default rectangle would stretch the result to the point (0,
        // 0).
        if (IsEmpty()) {
            return other;
        }
        if (other.IsEmpty()) {
            return *this;
        }
        const int left = std::min(Left, other.Left);
        const int top = std::min(Top, other.Top);
        return {left, top, std::max(Right(), other.Right()) - left,
                std::max(Bottom(), other.Bottom()) - top};
    }

    // Compares all four fields, so two empty rectangles at different places are not equal.
    bool operator==(const Rect&) const = default;
};

} // namespace platform
