/*
 * Copies a block of pixels between two surfaces, or within one, combining source and destination
 * by one of three raster operations. CopyBlock cuts the block to the areas allowed on both sides;
 * CopyRows then works row by row and does no clipping of its own, so it must only be given a block
 * already cut.
 */
#include "platform/BlockCopy.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {

template <typename Op>
void CopyRows(Surface& dest, int dx, int dy, const Surface& source, int sx, int sy, int w, int h, Op op)
{
    // A copy within one surface may overlap itself: go through a buffer then.
    if (&dest == &source) {
        std::vector<Color> buffer(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        for (int y = 0; y < h; ++y) {
            auto src = source.Row(sy + y).subspan(static_cast<std::size_t>(sx), static_cast<std::size_t>(w));
            std::copy(src.begin(), src.end(), buffer.begin() + static_cast<std::ptrdiff_t>(y) * w);
        }
        // The source now comes from the buffer, but op still reads the destination's present
        // pixel, which this pass has not yet written.
        for (int y = 0; y < h; ++y) {
            auto dst = dest.Row(dy + y).subspan(static_cast<std::size_t>(dx), static_cast<std::size_t>(w));
            const Color* src = buffer.data() + static_cast<std::ptrdiff_t>(y) * w;
            for (int x = 0; x < w; ++x) {
                dst[static_cast<std::size_t>(x)] = op(src[x], dst[static_cast<std::size_t>(x)]);
            }
        }
        return;
    }
    for (int y = 0; y < h; ++y) {
        auto src = source.Row(sy + y).subspan(static_cast<std::size_t>(sx), static_cast<std::size_t>(w));
        auto dst = dest.Row(dy + y).subspan(static_cast<std::size_t>(dx), static_cast<std::size_t>(w));
        for (std::size_t x = 0; x < src.size(); ++x) {
            dst[x] = op(src[x], dst[x]);
        }
    }
}

} // namespace

// False means only that the raster operation is not supported, and nothing is written then. A
// block cut away entirely, or one with a zero or negative size, counts as done.
bool CopyBlock(Surface& dest, const Rect& destArea, int dx, int dy, int width, int height,
               const Surface& source, const Rect& sourceArea, int sx, int sy, std::uint32_t rop)
{
    if (rop != SRCCOPY && rop != SRCAND && rop != SRCINVERT) {
        return false;
    }
    // Cut the block so that both its source and its destination lie inside their areas.
    const Rect destLimit = destArea.Intersect(dest.Bounds());
    const Rect sourceLimit = sourceArea.Intersect(source.Bounds());
    int left = 0;
    int top = 0;
    int right = width;
    int bottom = height;
    // The edges are offsets within the block, so one cut moves both sides together. With dx = -3
    // and a destination starting at 0, left becomes 3: copying starts at destination 0 and source
    // sx + 3, and the pixels stay paired.
    left = std::max({left, destLimit.Left - dx, sourceLimit.Left - sx});
    top = std::max({top, destLimit.Top - dy, sourceLimit.Top - sy});
    right = std::min({right, destLimit.Right() - dx, sourceLimit.Right() - sx});
    bottom = std::min({bottom, destLimit.Bottom() - dy, sourceLimit.Bottom() - sy});
    if (right <= left || bottom <= top) {
        return true;
    }
    const int w = right - left;
    const int h = bottom - top;
    switch (rop) {
    case SRCCOPY:
        CopyRows(dest, dx + left, dy + top, source, sx + left, sy + top, w, h, [](Color s, Color) { return s; });
        break;
    case SRCAND:
        CopyRows(dest, dx + left, dy + top, source, sx + left, sy + top, w, h, [](Color s, Color d) { return s & d; });
        break;
    default:
        // Keeps the low 24 bits of the exclusive or and clears the top byte. Applying the same
        // source twice restores those 24 bits of the destination.
        CopyRows(dest, dx + left, dy + top, source, sx + left, sy + top, w, h,
                 [](Color s, Color d) { return (s ^ d) & 0x00FFFFFFu; });
        break;
    }
    return true;
}

bool CopyBlock(Surface& dest, int dx, int dy, int width, int height, const Surface& source, int sx, int sy,
               std::uint32_t rop)
{
    return CopyBlock(dest, dest.Bounds(), dx, dy, width, height, source, source.Bounds(), sx, sy, rop);
}

} // namespace platform
