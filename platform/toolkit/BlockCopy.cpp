/*
 * Clips a requested block against both surfaces and their allowed areas, then combines source and
 * destination pixels row by row with one of three raster operations. The clipping works in offsets
 * from the block's own corner, so one left, top, right and bottom serves both sides. The template
 * that does the copying checks no bounds and relies on that clipping. It takes the pixel operation
 * as a function, so all three operations share the same loops.
 */
#include "platform/toolkit/BlockCopy.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace platform {

namespace {

// The block must lie inside both surfaces. op receives the source pixel, then the destination's
// old one, and returns the new one.
template <typename Op>
void CopyRows(Surface& dest, int dx, int dy, const Surface& source, int sx, int sy, int w, int h, Op op)
{
    // A copy within one surface may overlap itself: go through a buffer then.
    if (&dest == &source) {
        // All source rows are saved before any is written. Moving a block down one row directly
        // would overwrite row 1 before it had been read as the source of row 2.
        std::vector<Color> buffer(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        for (int y = 0; y < h; ++y) {
            auto src = source.Row(sy + y).subspan(static_cast<std::size_t>(sx), static_cast<std::size_t>(w));
            std::copy(src.begin(), src.end(), buffer.begin() + static_cast<std::ptrdiff_t>(y) * w);
        }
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

bool CopyBlock(Surface& dest, const Rect& destArea, int dx, int dy, int width, int height,
               const Surface& source, const Rect& sourceArea, int sx, int sy, std::uint32_t rop)
{
    // Tested before any clipping, so an unknown operation gives false even for a block that would
    // be cut away entirely.
    if (rop != SRCCOPY && rop != SRCAND && rop != SRCINVERT) {
        return false;
    }
    // Cut the block so that both its source and its destination lie inside their areas. The sums
    // are taken in 64 bits, so that far-off coordinates cut everything away instead of overflowing.
    const Rect destLimit = destArea.Intersect(dest.Bounds());
    const Rect sourceLimit = sourceArea.Intersect(source.Bounds());
    // With dx = -5 and a destination limit starting at 0, left becomes at least 5: the first five
    // columns are dropped, and sourceX moves on by the same amount as destX.
    const std::int64_t left = std::max({std::int64_t{0}, std::int64_t{destLimit.Left} - dx,
                                        std::int64_t{sourceLimit.Left} - sx});
    const std::int64_t top = std::max({std::int64_t{0}, std::int64_t{destLimit.Top} - dy,
                                       std::int64_t{sourceLimit.Top} - sy});
    const std::int64_t right = std::min({std::int64_t{width}, std::int64_t{destLimit.Right()} - dx,
                                         std::int64_t{sourceLimit.Right()} - sx});
    const std::int64_t bottom = std::min({std::int64_t{height}, std::int64_t{destLimit.Bottom()} - dy,
                                          std::int64_t{sourceLimit.Bottom()} - sy});
    // Nothing left to copy still counts as success, and so does a zero or negative width or
    // height.
    if (right <= left || bottom <= top) {
        return true;
    }
    // What is left lies inside both surfaces, so every coordinate below fits in an int again.
    const int w = static_cast<int>(right - left);
    const int h = static_cast<int>(bottom - top);
    const int destX = static_cast<int>(dx + left);
    const int destY = static_cast<int>(dy + top);
    const int sourceX = static_cast<int>(sx + left);
    const int sourceY = static_cast<int>(sy + top);
    switch (rop) {
    case SRCCOPY:
        CopyRows(dest, destX, destY, source, sourceX, sourceY, w, h, [](Color s, Color) { return s; });
        break;
    case SRCAND:
        CopyRows(dest, destX, destY, source, sourceX, sourceY, w, h, [](Color s, Color d) { return s & d; });
        break;
    // Only SRCINVERT gets here. The mask keeps the unused top byte of the colour zero.
    default:
        CopyRows(dest, destX, destY, source, sourceX, sourceY, w, h,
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
