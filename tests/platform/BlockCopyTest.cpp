/*
 * Checks CopyBlock by predicting each pixel of the destination. Small surfaces with known colours
 * go in, a table row names the rectangle that must change and the source pixel at its corner, and
 * every pixel inside and outside it is compared afterwards. Further tests cover unknown operation
 * codes, overlapping copies within one surface, and sprites drawn with a mask. Each case gets a
 * fresh destination, so no result depends on an earlier copy.
 */
#include "platform/toolkit/BlockCopy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using platform::Color;
using platform::CopyBlock;
using platform::Rect;
using platform::Rgb;
using platform::Surface;

// The rectangles in ClipCases hold for these four sizes only; after a change here they have to be
// worked out again.
constexpr int DestWidth = 6;
constexpr int DestHeight = 5;
constexpr int SourceWidth = 4;
constexpr int SourceHeight = 4;

// Every pixel differs from every other, and AND, XOR and a plain copy all give different results.
Surface MakeSource()
{
    Surface source(SourceWidth, SourceHeight);
    for (int y = 0; y < SourceHeight; ++y) {
        for (int x = 0; x < SourceWidth; ++x) {
            // Red tells the column and green the row: pixel (2, 1) is 0x33, 0x31, 0xF0. A pixel
            // taken from the wrong place therefore shows in its colour.
            source.Set(x, y, Rgb(static_cast<std::uint8_t>(0x11 * (x + 1)), static_cast<std::uint8_t>(0x30 + y), 0xF0));
        }
    }
    return source;
}

Surface MakeDest()
{
    Surface dest(DestWidth, DestHeight);
    for (int y = 0; y < DestHeight; ++y) {
        for (int x = 0; x < DestWidth; ++x) {
            // Green holds row and column together, as 0x80 + 0x10 * y + x: (3, 2) gives 0xA3. The
            // largest, 0xC5 at (5, 4), still fits in a byte.
            dest.Set(x, y, Rgb(0xCC, static_cast<std::uint8_t>(0x80 + 0x10 * y + x), 0x3C));
        }
    }
    return dest;
}

// One operation with a model of its result for a single pixel, which the tests use to work out
// what CopyBlock should leave.
struct RasterOp {
    const char* Name;
    std::uint32_t Code;
    Color (*Apply)(Color source, Color dest);
};

const RasterOp RasterOps[] = {
    {"SRCCOPY", platform::SRCCOPY, [](Color s, Color) { return s; }},
    {"SRCAND", platform::SRCAND, [](Color s, Color d) { return s & d; }},
    {"SRCINVERT", platform::SRCINVERT, [](Color s, Color d) { return s ^ d; }},
};

struct ClipCase {
    const char* Name;
    // The block's corner in dest, its size, and its corner in the source, before any cutting.
    int Dx, Dy, Width, Height, Sx, Sy;
    // An area left out stands for the whole surface. When both are out, the test calls the
    // overload that takes no areas.
    std::optional<Rect> DestArea = std::nullopt;
    std::optional<Rect> SourceArea = std::nullopt;
    // The part of dest that must change, and the source pixel that lands on its top-left corner.
    Rect Changed = {};
    // A cut on the left or top moves the starting pixel in the source too. With Dx = -2 and Dy =
    // -1, a 4 x 4 block loses two columns and one row, so source pixel (2, 1) lands on dest (0, 0)
    // and 2 x 3 pixels remain.
    int ChangedFromX = 0;
    int ChangedFromY = 0;
};

// Each expected rectangle is worked out by hand from the surfaces' sizes (dest 6 x 5, source 4 x 4).
const ClipCase ClipCases[] = {
    {"inside both", 1, 1, 3, 2, 0, 1, {}, {}, {1, 1, 3, 2}, 0, 1},
    {"whole source at the origin", 0, 0, 4, 4, 0, 0, {}, {}, {0, 0, 4, 4}, 0, 0},
    {"negative destination", -2, -1, 4, 4, 0, 0, {}, {}, {0, 0, 2, 3}, 2, 1},
    {"beyond dest's right and bottom", 4, 3, 4, 4, 0, 0, {}, {}, {4, 3, 2, 2}, 0, 0},
    {"block larger than both", 0, 0, 100, 100, 0, 0, {}, {}, {0, 0, 4, 4}, 0, 0},
    {"source partly left of and above the source", 1, 1, 4, 4, -1, -2, {}, {}, {2, 3, 3, 2}, 0, 0},
    {"source beyond the source's right and bottom", 0, 0, 4, 4, 2, 3, {}, {}, {0, 0, 2, 1}, 2, 3},
    {"both cut at once", -1, 2, 4, 4, 1, -1, {}, {}, {0, 3, 2, 2}, 2, 0},
    {"destination area", 0, 0, 4, 4, 0, 0, Rect{1, 1, 3, 3}, {}, {1, 1, 3, 3}, 1, 1},
    {"destination area larger than dest", 3, 2, 4, 4, 0, 0, Rect{-10, -10, 50, 50}, {}, {3, 2, 3, 3}, 0, 0},
    {"source area", 0, 0, 4, 4, 0, 0, {}, Rect{1, 0, 2, 4}, {1, 0, 2, 4}, 1, 0},
    {"source area offset from the block", 2, 0, 3, 3, 0, 0, {}, Rect{1, 1, 10, 10}, {3, 1, 2, 2}, 1, 1},
    {"both areas", 0, 0, 6, 5, 0, 0, Rect{0, 2, 6, 3}, Rect{0, 0, 3, 3}, {0, 2, 3, 1}, 0, 2},
    {"zero width", 1, 1, 0, 3, 0, 0, {}, {}, {}, 0, 0},
    {"zero height", 1, 1, 3, 0, 0, 0, {}, {}, {}, 0, 0},
    {"negative size", 3, 3, -2, -2, 2, 2, {}, {}, {}, 0, 0},
    {"dest entirely off to the right", 6, 0, 4, 4, 0, 0, {}, {}, {}, 0, 0},
    {"dest entirely above", 0, -4, 4, 4, 0, 0, {}, {}, {}, 0, 0},
    {"source entirely outside", 0, 0, 4, 4, 4, 0, {}, {}, {}, 0, 0},
    {"empty destination area", 0, 0, 4, 4, 0, 0, Rect{2, 2, 0, 0}, {}, {}, 0, 0},
    {"far coordinates", std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 4, 4,
     std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), {}, {}, {}, 0, 0},
    {"far block size", 1, 1, std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), 0, 0, {}, {},
     {1, 1, 4, 4}, 0, 0},
};

TEST(BlockCopy, CutsTheBlockAtEveryEdge)
{
    const Surface source = MakeSource();
    for (const RasterOp& op : RasterOps) {
        // A row with several cuts, "both cut at once": the source row -1 drops out, which moves
        // the top to 3, and dest column -1 drops out, which moves the source column to 2. The
        // source then has 2 columns left and dest 2 rows, so the change is 2 x 2 at (0, 3).
        for (const ClipCase& c : ClipCases) {
            SCOPED_TRACE(std::string(op.Name) + ": " + c.Name);
            Surface dest = MakeDest();
            // Kept because AND and XOR need the old pixel, which is gone from dest after the copy.
            const Surface before = dest.Clone();
            const bool done = (c.DestArea || c.SourceArea)
                                  ? CopyBlock(dest, c.DestArea.value_or(dest.Bounds()), c.Dx, c.Dy, c.Width, c.Height,
                                              source, c.SourceArea.value_or(source.Bounds()), c.Sx, c.Sy, op.Code)
                                  : CopyBlock(dest, c.Dx, c.Dy, c.Width, c.Height, source, c.Sx, c.Sy, op.Code);
            // A block cut away to nothing also counts as done; false is kept for operation codes
            // that CopyBlock does not know.
            EXPECT_TRUE(done);
            for (int y = 0; y < DestHeight; ++y) {
                for (int x = 0; x < DestWidth; ++x) {
                    const Color expected =
                        c.Changed.Contains(x, y)
                            ? op.Apply(source.At(x - c.Changed.Left + c.ChangedFromX, y - c.Changed.Top + c.ChangedFromY),
                                       before.At(x, y))
                            : before.At(x, y);
                    EXPECT_EQ(dest.At(x, y), expected) << "at " << x << ", " << y;
                }
            }
        }
    }
}

TEST(BlockCopy, UnknownRasterOpChangesNothing)
{
    const Surface source = MakeSource();
    const std::uint32_t unknown[] = {0, 0x00CC0021, 0x00EE0086 /* source OR dest */, 0xFFFFFFFF};
    for (const std::uint32_t rop : unknown) {
        SCOPED_TRACE(rop);
        Surface dest = MakeDest();
        EXPECT_FALSE(CopyBlock(dest, 0, 0, 4, 4, source, 0, 0, rop));
        // The code is refused even when the block is empty, where a known code would return true.
        EXPECT_FALSE(CopyBlock(dest, 0, 0, 0, 0, source, 0, 0, rop));
        const Surface fresh = MakeDest();
        // This form of std::equal takes no end for the second range. Both surfaces come from
        // MakeDest, so their lengths agree.
        EXPECT_TRUE(std::equal(dest.Pixels().begin(), dest.Pixels().end(), fresh.Pixels().begin()));
    }
}

std::vector<Color> PixelsOf(const Surface& surface) { return {surface.Pixels().begin(), surface.Pixels().end()}; }

// Takes the pixels row by row from the top, and needs at least width * height of them.
Surface SurfaceOf(int width, int height, const std::vector<Color>& pixels)
{
    Surface surface(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            surface.Set(x, y, pixels[static_cast<std::size_t>(y * width + x)]);
        }
    }
    return surface;
}

// A copy within one surface reads every source pixel before any is overwritten, whichever way the
// two blocks overlap.
TEST(BlockCopy, CopiesWithinOneSurfaceAsIfThroughABuffer)
{
    struct Case {
        const char* Name;
        int Dx, Dy, Width, Height, Sx, Sy;
        std::uint32_t Rop;
        // All nine pixels after the copy, with those outside the block unchanged.
        std::vector<Color> Expected;
    };
    // The surface is 3 x 3: 1 2 3 / 4 5 6 / 7 8 9.
    const std::vector<Case> cases = {
        {"right by one", 1, 0, 2, 3, 0, 0, platform::SRCCOPY, {1, 1, 2, 4, 4, 5, 7, 7, 8}},
        {"left by one", 0, 0, 2, 3, 1, 0, platform::SRCCOPY, {2, 3, 3, 5, 6, 6, 8, 9, 9}},
        {"down by one", 0, 1, 3, 2, 0, 0, platform::SRCCOPY, {1, 2, 3, 1, 2, 3, 4, 5, 6}},
        {"up by one", 0, 0, 3, 2, 0, 1, platform::SRCCOPY, {4, 5, 6, 7, 8, 9, 7, 8, 9}},
        {"down and right", 1, 1, 2, 2, 0, 0, platform::SRCCOPY, {1, 2, 3, 4, 1, 2, 7, 4, 5}},
        {"XOR down by one", 0, 1, 3, 2, 0, 0, platform::SRCINVERT, {1, 2, 3, 4 ^ 1, 5 ^ 2, 6 ^ 3, 7 ^ 4, 8 ^ 5, 9 ^ 6}},
        {"AND right by one", 1, 0, 2, 3, 0, 0, platform::SRCAND, {1, 1 & 2, 2 & 3, 4, 4 & 5, 5 & 6, 7, 7 & 8, 8 & 9}},
        {"XOR onto itself", 0, 0, 3, 3, 0, 0, platform::SRCINVERT, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    // The digits serve as colours. In "right by one" the first row 1 2 3 must become 1 1 2;
    // copying from left to right in place would read the pixel just written and give 1 1 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Surface surface = SurfaceOf(3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9});
        EXPECT_TRUE(CopyBlock(surface, c.Dx, c.Dy, c.Width, c.Height, surface, c.Sx, c.Sy, c.Rop));
        EXPECT_EQ(PixelsOf(surface), c.Expected);
    }
}

// The sprite drawing of the screens: save the background, black out the sprite's shape through its
// mask, then XOR the sprite in; copying the saved background back removes it again.
TEST(BlockCopy, DrawsASpriteThroughItsMask)
{
    constexpr Color White = Rgb(255, 255, 255);
    constexpr Color Black = 0;
    constexpr Color Gold = Rgb(0xE0, 0xB0, 0x20);
    constexpr Color Teal = Rgb(0x10, 0x90, 0x90);
    // A 3 x 3 plus sign; the sprite is black where it is transparent, the mask black where opaque.
    const Surface sprite = SurfaceOf(3, 3, {Black, Gold, Black, Gold, Teal, Gold, Black, Gold, Black});
    const Surface mask = SurfaceOf(3, 3, {White, Black, White, Black, Black, Black, White, Black, White});

    struct Case {
        const char* Name;
        int X, Y;
    };
    const std::vector<Case> cases = {
        {"inside", 2, 3},
        {"at the top-left corner", 0, 0},
        {"partly beyond the left edge", -1, 2},
        {"partly beyond the bottom-right corner", 6, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Surface dest(8, 7);
        for (int y = 0; y < dest.Height(); ++y) {
            for (int x = 0; x < dest.Width(); ++x) {
                // The largest values, 20 * 7 = 140 and 30 * 6 = 180, fit in a byte, so each
                // background pixel keeps a colour of its own.
                dest.Set(x, y, Rgb(static_cast<std::uint8_t>(20 * x), static_cast<std::uint8_t>(30 * y), 0x77));
            }
        }
        const Surface background = dest.Clone();
        Surface clip(3, 3, White);

        // The order counts: the background has to be saved before the mask blackens it, and the
        // XOR gives the sprite's own colours only over black.
        CopyBlock(clip, 0, 0, 3, 3, dest, c.X, c.Y, platform::SRCCOPY);
        CopyBlock(dest, c.X, c.Y, 3, 3, mask, 0, 0, platform::SRCAND);
        CopyBlock(dest, c.X, c.Y, 3, 3, sprite, 0, 0, platform::SRCINVERT);

        for (int y = 0; y < dest.Height(); ++y) {
            for (int x = 0; x < dest.Width(); ++x) {
                const bool onSprite = x >= c.X && x < c.X + 3 && y >= c.Y && y < c.Y + 3;
                // The test for onSprite comes first, so that the mask is read only within its 3 x
                // 3 pixels.
                const bool opaque = onSprite && mask.At(x - c.X, y - c.Y) == Black;
                EXPECT_EQ(dest.At(x, y), opaque ? sprite.At(x - c.X, y - c.Y) : background.At(x, y))
                    << "at " << x << ", " << y;
            }
        }
        // The clip holds what lay under the sprite; where the sprite hung off dest it stays white.
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                const bool onDest = background.Bounds().Contains(c.X + x, c.Y + y);
                EXPECT_EQ(clip.At(x, y), onDest ? background.At(c.X + x, c.Y + y) : White) << "clip " << x << ", " << y;
            }
        }

        // The white left in the clip never reaches dest: the same position cuts off the same
        // pixels on the way back.
        CopyBlock(dest, c.X, c.Y, 3, 3, clip, 0, 0, platform::SRCCOPY);
        EXPECT_EQ(PixelsOf(dest), PixelsOf(background));
    }
}

} // namespace
