/*
 * Checks the BMP decoder with files built in memory. A BmpSpec describes a picture, EncodeBmp
 * turns it into bytes, and DecodeBmp has to return the same size and pixels; files written out by
 * hand keep encoder and decoder from merely agreeing with each other. Broken files are made from
 * valid ones by patching a field or cutting the end, at offsets that rest on the layout EncodeBmp
 * writes. The last tests put files in a temporary folder for the functions that take a path.
 */
#include "platform/toolkit/Bmp.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using platform::Color;
using platform::DecodeBmp;
using platform::Rgb;
using platform::Surface;
using Bytes = std::vector<std::uint8_t>;

// What a test file holds; EncodeBmp writes it out the way a paint program would.
struct BmpSpec {
    // The test tables fill these fields by name, and C++ wants such initialisers in the order of
    // declaration, so moving a field breaks them.
    std::int32_t Width = 0;
    std::int32_t Height = 0; // negative: rows stored from the top down
    std::uint16_t Bits = 24;
    // 12 is the core header, 40 the info header, 108 V4 and 124 V5. EncodeBmp treats 12 as a
    // layout of its own and the others as a 40-byte header with more behind it.
    std::uint32_t HeaderSize = 40;
    // 0 for plain pixels, 3 for bit fields. EncodeBmp writes other values into the header but does
    // not compress anything.
    std::uint32_t Compression = 0;
    // Red, green and blue of the plain 0x00RRGGBB layout, the order in which EncodeBmp stores
    // 32-bit pixels whatever the masks say.
    std::uint32_t Masks[3] = {0x00FF0000, 0x0000FF00, 0x000000FF};
    std::vector<Color> Palette = {};
    // At 0, EncodeBmp fills in the count itself if the palette is short.
    std::uint32_t ColorsUsed = 0;
    std::vector<std::uint32_t> Pixels = {}; // top row first: palette indexes, or 0x00RRGGBB
};

// Low byte first, as BMP stores its numbers: 0x1234 becomes 34 12. Anything above the low 16 bits
// is dropped.
void PutU16(Bytes& bytes, std::uint32_t value)
{
    bytes.push_back(static_cast<std::uint8_t>(value));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutU32(Bytes& bytes, std::uint32_t value)
{
    PutU16(bytes, value & 0xFFFF);
    PutU16(bytes, value >> 16);
}

// Overwrites four bytes in place, low byte first; they must already be there, as the vector does
// not grow.
void PatchU32(Bytes& bytes, std::size_t offset, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        bytes[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

constexpr std::uint8_t PaddingByte = 0xEE; // junk, so that a decoder reading padding as pixels shows it
// Neither 0 nor 255, so a decoder that kept the fourth byte would not return the expected
// 0x00RRGGBB.
constexpr std::uint8_t AlphaByte = 0x7F;

Bytes EncodeBmp(const BmpSpec& spec)
{
    Bytes bytes{'B', 'M'};
    PutU32(bytes, 0); // file size, patched below
    PutU32(bytes, 0); // reserved
    PutU32(bytes, 0); // pixel offset, patched below
    const std::size_t headerStart = bytes.size();
    PutU32(bytes, spec.HeaderSize);
    if (spec.HeaderSize == 12) {
        // The core header has 16-bit sizes and ends after the bit count, with no fields for
        // compression, image size or colours.
        PutU16(bytes, static_cast<std::uint32_t>(spec.Width));
        PutU16(bytes, static_cast<std::uint32_t>(spec.Height));
        PutU16(bytes, 1);
        PutU16(bytes, spec.Bits);
    } else {
        PutU32(bytes, static_cast<std::uint32_t>(spec.Width));
        PutU32(bytes, static_cast<std::uint32_t>(spec.Height));
        PutU16(bytes, 1);
        PutU16(bytes, spec.Bits);
        PutU32(bytes, spec.Compression);
        PutU32(bytes, 0);    // image size, patched below
        PutU32(bytes, 2835); // 72 dots per inch
        PutU32(bytes, 2835);
        // A short palette says how long it is; a full one may leave the count at 0.
        const bool shortPalette = spec.Bits <= 8 && spec.Palette.size() < (std::size_t{1} << spec.Bits);
        // Three colours at 4 bits, where 16 would fit, are written as 3; all sixteen are written
        // as 0. At 24 and 32 bits the count stays 0 unless the spec gives one.
        PutU32(bytes, spec.ColorsUsed != 0 || !shortPalette ? spec.ColorsUsed
                                                            : static_cast<std::uint32_t>(spec.Palette.size()));
        PutU32(bytes, 0);
        // Bit-field masks follow the 40-byte header, and open the rest of a longer one.
        if (spec.Compression == 3 || spec.HeaderSize > 40) {
            for (const std::uint32_t mask : spec.Masks) {
                PutU32(bytes, mask);
            }
        }
        // Fills up the longer headers: after 40 bytes and 12 of masks, a V5 header gets 72 zeros.
        // A 40-byte header is already full and gets none, even when masks follow it.
        while (bytes.size() < headerStart + spec.HeaderSize) {
            bytes.push_back(0);
        }
    }
    for (const Color c : spec.Palette) {
        bytes.push_back(platform::BlueOf(c));
        bytes.push_back(platform::GreenOf(c));
        bytes.push_back(platform::RedOf(c));
        // Palette entries take four bytes, but only three after a core header.
        if (spec.HeaderSize != 12) {
            bytes.push_back(0);
        }
    }
    const auto pixelOffset = static_cast<std::uint32_t>(bytes.size());
    // The place of the pixels is known only now, after the header, the masks and the palette have
    // been written.
    PatchU32(bytes, 10, pixelOffset);

    const int rows = spec.Height < 0 ? -spec.Height : spec.Height;
    for (int fileRow = 0; fileRow < rows; ++fileRow) {
        // Rows are stored from the bottom up unless the height is negative. With a height of 3 the
        // first row in the file is y = 2; with -3 it is y = 0.
        const int y = spec.Height < 0 ? fileRow : rows - 1 - fileRow;
        const std::size_t rowStart = bytes.size();
        unsigned pending = 0;
        int pendingBits = 0;
        for (int x = 0; x < spec.Width; ++x) {
            const std::uint32_t value = spec.Pixels[static_cast<std::size_t>(y * spec.Width + x)];
            if (spec.Bits <= 8) {
                // Pixels enter from the right, so the leftmost ends in the highest bits: the 4-bit
                // indexes 12 and 9 make 0xC9. Depths of 1, 4 and 8 divide a byte evenly, so the
                // count meets 8 exactly. An index too large for the depth would spill into its
                // neighbour.
                pending = (pending << spec.Bits) | value;
                pendingBits += spec.Bits;
                if (pendingBits == 8) {
                    bytes.push_back(static_cast<std::uint8_t>(pending));
                    pending = 0;
                    pendingBits = 0;
                }
                continue;
            }
            bytes.push_back(platform::BlueOf(value));
            bytes.push_back(platform::GreenOf(value));
            bytes.push_back(platform::RedOf(value));
            if (spec.Bits == 32) {
                bytes.push_back(AlphaByte);
            }
        }
        if (pendingBits > 0) {
            // Moves the pixels of an unfinished byte up to the high bits. In a 1-bit row of 9
            // pixels, a last pixel of 1 is stored as 0x80.
            bytes.push_back(static_cast<std::uint8_t>(pending << (8 - pendingBits)));
        }
        // The length is counted from the start of the row, not of the file, because the pixels
        // need not begin at a multiple of 4. Three 24-bit pixels take 9 bytes and get 3 of
        // padding.
        while ((bytes.size() - rowStart) % 4 != 0) {
            bytes.push_back(PaddingByte);
        }
    }
    PatchU32(bytes, 2, static_cast<std::uint32_t>(bytes.size()));
    // The core header has no image size. It ends at byte 26, so a patch at 34 would land in the
    // palette or the pixels.
    if (spec.HeaderSize != 12) {
        PatchU32(bytes, 34, static_cast<std::uint32_t>(bytes.size()) - pixelOffset);
    }
    return bytes;
}

std::vector<Color> PixelsOf(const Surface& surface)
{
    return {surface.Pixels().begin(), surface.Pixels().end()};
}

constexpr Color Red = Rgb(255, 0, 0);
constexpr Color Lime = Rgb(0, 255, 0);
constexpr Color Blue = Rgb(0, 0, 255);
// Three different bytes, so that exchanged channels show; the pure colours and Olive would hide
// some exchanges.
constexpr Color Grey = Rgb(0x12, 0x34, 0x56);
constexpr Color Olive = Rgb(0x80, 0x80, 0x00);

// A full palette at 4 bits, and a short one at 8 bits, where EncodeBmp then writes a count of 16.
const std::vector<Color> SixteenColours = {
    Rgb(0, 0, 0),       Rgb(0, 0, 128),   Rgb(0, 128, 0),   Rgb(0, 128, 128), Rgb(128, 0, 0),   Rgb(128, 0, 128),
    Rgb(128, 128, 0),   Rgb(192, 192, 192), Rgb(128, 128, 128), Rgb(0, 0, 255), Rgb(0, 255, 0), Rgb(0, 255, 255),
    Rgb(255, 0, 0),     Rgb(255, 0, 255), Rgb(255, 255, 0), Rgb(255, 255, 255),
};

// A 2 x 2 24-bit picture written out by hand: bottom row first, each 6-byte row padded to 8.
const Bytes HandWritten24Bit = {
    'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,                                        // file header
    40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0, 16, 0, 0, 0,             // info header
    0x13, 0x0B, 0, 0, 0x13, 0x0B, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,                            //
    0xFF, 0x00, 0x00, 0x56, 0x34, 0x12, 0xEE, 0xEE,                                        // bottom: blue, grey
    0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xEE, 0xEE,                                        // top: red, lime
};

TEST(BmpDecoding, ReadsAHandWrittenFileBottomRowFirst)
{
    const auto surface = DecodeBmp(HandWritten24Bit);
    ASSERT_TRUE(surface);
    EXPECT_EQ(surface->Width(), 2);
    EXPECT_EQ(surface->Height(), 2);
    // The top row comes first here although the file stores it last.
    EXPECT_EQ(PixelsOf(*surface), (std::vector<Color>{Red, Lime, Blue, Grey}));
    // The fixture writer produces the same bytes, so the tables below rest on known ground.
    EXPECT_EQ(EncodeBmp({.Width = 2, .Height = 2, .Bits = 24, .Pixels = {Red, Lime, Blue, Grey}}), HandWritten24Bit);
}

// Bit order of packed pixels, written by hand: the leftmost pixel sits in the highest bits.
TEST(BmpDecoding, ReadsPackedPixelsLeftmostInTheHighBits)
{
    struct Case {
        const char* Name;
        Bytes File;
        std::vector<Color> Expected;
    };
    // In the first file the bits 1011 0000 01 pick red for 1 and blue for 0, and the six bits left
    // in the second byte must not become pixels. The second file declares 2 colours instead of 16,
    // so its pixels begin at 14 + 40 + 2 * 4 = 62.
    const std::vector<Case> cases = {
        {"1-bit, 10 pixels over two bytes",
         {'B', 'M', 66, 0, 0, 0, 0, 0, 0, 0, 62, 0, 0, 0, 40, 0, 0, 0, 10, 0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 0,
          0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
          0xFF, 0, 0, 0, 0, 0, 0xFF, 0,   // palette: blue, red
          0b1011'0000, 0b0100'0000, 0, 0},
         {Red, Blue, Red, Red, Blue, Blue, Blue, Blue, Blue, Red}},
        {"4-bit, 3 pixels",
         {'B', 'M', 66, 0, 0, 0, 0, 0, 0, 0, 62, 0, 0, 0, 40, 0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0, 1, 0, 4, 0,
          0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0,
          0xFF, 0, 0, 0, 0, 0xFF, 0, 0,   // palette of two: blue, lime
          0x10, 0x10, 0, 0},
         {Lime, Blue, Lime}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto surface = DecodeBmp(c.File);
        ASSERT_TRUE(surface);
        EXPECT_EQ(PixelsOf(*surface), c.Expected);
    }
}

TEST(BmpDecoding, DecodesEachDepthAndRowOrder)
{
    struct Case {
        const char* Name;
        BmpSpec Spec;
    };
    // The empty comments within Pixels mark where a row ends. The rows are listed from the top for
    // either sign of the height.
    const std::vector<Case> cases = {
        {"1-bit, 9 wide: a row spills into a second byte",
         {.Width = 9, .Height = 2, .Bits = 1, .Palette = {Olive, Grey},
          .Pixels = {1, 0, 1, 1, 0, 0, 0, 1, 1, /**/ 0, 1, 0, 0, 1, 1, 1, 0, 0}}},
        {"1-bit, top-down",
         {.Width = 3, .Height = -2, .Bits = 1, .Palette = {Olive, Grey}, .Pixels = {1, 0, 0, /**/ 0, 1, 1}}},
        {"4-bit, odd width",
         {.Width = 3, .Height = 3, .Bits = 4, .Palette = SixteenColours,
          .Pixels = {0, 15, 7, /**/ 12, 9, 14, /**/ 1, 2, 3}}},
        {"4-bit, short palette",
         {.Width = 2, .Height = 2, .Bits = 4, .Palette = {Red, Lime, Blue}, .ColorsUsed = 3,
          .Pixels = {2, 1, /**/ 0, 2}}},
        {"8-bit",
         {.Width = 5, .Height = 3, .Bits = 8, .Palette = SixteenColours,
          .Pixels = {0, 1, 2, 3, 4, /**/ 5, 6, 7, 8, 9, /**/ 10, 11, 12, 13, 15}}},
        {"8-bit, top-down",
         {.Width = 2, .Height = -3, .Bits = 8, .Palette = SixteenColours, .Pixels = {1, 2, /**/ 3, 4, /**/ 5, 6}}},
        {"8-bit, V4 header",
         {.Width = 3, .Height = 2, .Bits = 8, .HeaderSize = 108, .Palette = SixteenColours,
          .Pixels = {15, 0, 15, /**/ 0, 15, 0}}},
        {"8-bit, V5 header, top-down",
         {.Width = 3, .Height = -2, .Bits = 8, .HeaderSize = 124, .Palette = SixteenColours,
          .Pixels = {15, 0, 14, /**/ 0, 13, 0}}},
        {"4-bit, core header",
         {.Width = 3, .Height = 2, .Bits = 4, .HeaderSize = 12, .Palette = SixteenColours,
          .Pixels = {12, 10, 9, /**/ 14, 0, 15}}},
        {"24-bit, 3 wide: three bytes of padding a row",
         {.Width = 3, .Height = 2, .Bits = 24, .Pixels = {Red, Lime, Blue, /**/ Grey, Olive, Red}}},
        {"24-bit, top-down",
         {.Width = 1, .Height = -3, .Bits = 24, .Pixels = {Red, /**/ Grey, /**/ Blue}}},
        {"24-bit, core header",
         {.Width = 2, .Height = 2, .Bits = 24, .HeaderSize = 12, .Pixels = {Grey, Lime, /**/ Blue, Olive}}},
        {"32-bit, alpha ignored",
         {.Width = 2, .Height = 2, .Bits = 32, .Pixels = {Red, Lime, /**/ Blue, Grey}}},
        {"32-bit, top-down",
         {.Width = 3, .Height = -1, .Bits = 32, .Pixels = {Olive, Grey, Red}}},
        {"32-bit, bit fields of the plain layout",
         {.Width = 2, .Height = 1, .Bits = 32, .Compression = 3, .Pixels = {Grey, Olive}}},
        {"32-bit, bit fields in a V5 header",
         {.Width = 2, .Height = 1, .Bits = 32, .HeaderSize = 124, .Compression = 3, .Pixels = {Blue, Grey}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const BmpSpec& spec = c.Spec;
        std::vector<Color> expected;
        for (const std::uint32_t value : spec.Pixels) {
            // Up to 8 bits the values are indexes to look up, and at() throws if a table row has a
            // wrong one. At 24 and 32 bits they are the colours themselves.
            expected.push_back(spec.Bits <= 8 ? spec.Palette.at(value) : value);
        }
        const auto surface = DecodeBmp(EncodeBmp(spec));
        ASSERT_TRUE(surface);
        EXPECT_EQ(surface->Width(), spec.Width);
        // The sign of the height only tells the row order; the surface always has a positive
        // height.
        EXPECT_EQ(surface->Height(), spec.Height < 0 ? -spec.Height : spec.Height);
        EXPECT_EQ(PixelsOf(*surface), expected);
    }
}

TEST(BmpDecoding, IndexBeyondThePaletteGivesBlack)
{
    // Index 200 has no entry in a palette of two. That pixel becomes 0, and the pixels beside it
    // still decode.
    const BmpSpec spec{.Width = 3, .Height = 1, .Bits = 8, .Palette = {Red, Lime}, .ColorsUsed = 2,
                       .Pixels = {1, 200, 0}};
    const auto surface = DecodeBmp(EncodeBmp(spec));
    ASSERT_TRUE(surface);
    EXPECT_EQ(PixelsOf(*surface), (std::vector<Color>{Lime, 0, Red}));
}

TEST(BmpDecoding, AcceptsAFileWithoutTheLastRowsPadding)
{
    Bytes file = EncodeBmp({.Width = 1, .Height = 2, .Bits = 24, .Pixels = {Red, Blue}});
    // A row of one 24-bit pixel is 3 bytes and 1 of padding. Without that last byte each pixel is
    // still complete.
    file.pop_back(); // the one padding byte of the top row, stored last
    const auto surface = DecodeBmp(file);
    ASSERT_TRUE(surface);
    EXPECT_EQ(PixelsOf(*surface), (std::vector<Color>{Red, Blue}));
}

// A small valid file that each broken case below spoils in one way.
Bytes ValidEightBitFile()
{
    // The pixels start at 14 + 40 + 4 * 4 = 70, and two rows of 4 bytes need no padding, so the
    // file has 78 bytes and the last one is a pixel.
    return EncodeBmp({.Width = 4, .Height = 2, .Bits = 8, .Palette = {Red, Lime, Blue, Grey}, .ColorsUsed = 4,
                      .Pixels = {0, 1, 2, 3, /**/ 3, 2, 1, 0}});
}

// Takes the file by value, so the valid file stays as it is for the next case and calls can be
// nested to change two fields.
Bytes WithU32(Bytes file, std::size_t offset, std::uint32_t value)
{
    PatchU32(file, offset, value);
    return file;
}

// Low byte first here too: 0x424D at offset 0 writes 'M', 'B', the magic the wrong way round.
Bytes WithU16(Bytes file, std::size_t offset, std::uint16_t value)
{
    file[offset] = static_cast<std::uint8_t>(value);
    file[offset + 1] = static_cast<std::uint8_t>(value >> 8);
    return file;
}

// Used only to shorten; a size beyond the end would add zeros instead.
Bytes Truncated(Bytes file, std::size_t size)
{
    file.resize(size);
    return file;
}

TEST(BmpDecoding, RefusesBrokenFiles)
{
    // Field offsets in the file: 10 pixel offset, 14 header size, 18 width, 22 height, 26 planes,
    // 28 bits, 30 compression, 46 colours used.
    const Bytes valid = ValidEightBitFile();
    const std::uint32_t pixelOffset = 14 + 40 + 4 * 4;
    // The conversion wraps modulo 2^32, so -4 is written as 0xFFFFFFFC, the bytes of the same
    // signed number.
    const auto negative = [](std::int32_t value) { return static_cast<std::uint32_t>(value); };
    // One broken file, whose name says what is wrong with it.
    struct Case {
        const char* Name;
        Bytes File;
    };
    // Most cases turn on sizes. A width of 5 needs rows of 8 bytes, 16 in all, where the file
    // holds 8; a height of 3 needs 12. A palette of 256 entries would take 1024 bytes of a 78-byte
    // file. The cut at 56 leaves two bytes of the masks, which start at 54. In a core header the
    // bit count lies at 24, not 28, and its cut palette keeps 10 of 16 entries.
    const std::vector<Case> cases = {
        {"empty", {}},
        {"magic only", {'B', 'M'}},
        {"truncated file header", Truncated(valid, 10)},
        {"file header without info header", Truncated(valid, 14)},
        {"truncated info header", Truncated(valid, 30)},
        {"truncated palette", Truncated(valid, 14 + 40 + 6)},
        {"no pixels", Truncated(valid, pixelOffset)},
        {"truncated pixels", Truncated(valid, valid.size() - 1)},
        {"bad magic", WithU16(valid, 0, 0x424D)},
        {"unknown header size", WithU32(valid, 14, 20)},
        {"header size beyond the file", WithU32(valid, 14, 124)},
        {"header size huge", WithU32(valid, 14, 0xFFFFFFF0)},
        {"zero width", WithU32(valid, 18, 0)},
        {"zero height", WithU32(valid, 22, 0)},
        {"negative width", WithU32(valid, 18, negative(-4))},
        {"width beyond the limit", WithU32(valid, 18, 16385)},
        {"height beyond the limit", WithU32(valid, 22, 16385)},
        {"top-down height beyond the limit", WithU32(valid, 22, negative(-16385))},
        {"smallest height", WithU32(valid, 22, 0x80000000)},
        {"largest width", WithU32(valid, 18, 0x7FFFFFFF)},
        {"too many pixels in all", WithU32(WithU32(valid, 18, 16384), 22, 16384)},
        {"width larger than the pixel data", WithU32(valid, 18, 5)},
        {"height larger than the pixel data", WithU32(valid, 22, 3)},
        {"two planes", WithU16(valid, 26, 2)},
        {"zero bits", WithU16(valid, 28, 0)},
        {"2 bits", WithU16(valid, 28, 2)},
        {"16 bits", WithU16(valid, 28, 16)},
        {"64 bits", WithU16(valid, 28, 64)},
        {"run-length 8-bit", WithU32(valid, 30, 1)},
        {"run-length 4-bit", WithU32(valid, 30, 2)},
        {"bit fields on 8 bits", WithU32(valid, 30, 3)},
        {"embedded JPEG", WithU32(valid, 30, 4)},
        {"embedded PNG", WithU32(valid, 30, 5)},
        {"pixel offset past the end", WithU32(valid, 10, static_cast<std::uint32_t>(valid.size()) + 1)},
        {"pixel offset at the end", WithU32(valid, 10, static_cast<std::uint32_t>(valid.size()))},
        {"pixel offset huge", WithU32(valid, 10, 0xFFFFFFFF)},
        {"pixel offset inside the headers", WithU32(valid, 10, 0)},
        {"pixel offset inside the palette", WithU32(valid, 10, pixelOffset - 4)},
        {"more colours than the depth allows", WithU32(valid, 46, 257)},
        {"palette larger than the file", WithU32(valid, 46, 256)},
        {"colours used huge", WithU32(valid, 46, 0xFFFFFFFF)},
        {"24-bit with bit fields",
         EncodeBmp({.Width = 1, .Height = 1, .Bits = 24, .Compression = 3, .Pixels = {Red}})},
        {"32-bit bit fields of another layout",
         EncodeBmp({.Width = 1, .Height = 1, .Bits = 32, .Compression = 3,
                    .Masks = {0x0000FF00, 0x00FF0000, 0x000000FF}, .Pixels = {Red}})},
        {"32-bit bit fields without their masks",
         Truncated(EncodeBmp({.Width = 1, .Height = 1, .Bits = 32, .Compression = 3, .Pixels = {Red}}), 56)},
        {"core header, 16 bits", WithU16(EncodeBmp({.Width = 2, .Height = 1, .Bits = 24, .HeaderSize = 12,
                                                    .Pixels = {Red, Blue}}), 24, 16)},
        {"core header, zero width", WithU16(EncodeBmp({.Width = 2, .Height = 1, .Bits = 24, .HeaderSize = 12,
                                                       .Pixels = {Red, Blue}}), 18, 0)},
        {"core header, truncated palette",
         Truncated(EncodeBmp({.Width = 1, .Height = 1, .Bits = 4, .HeaderSize = 12, .Palette = SixteenColours,
                              .Pixels = {3}}), 14 + 12 + 3 * 10)},
    };
    ASSERT_TRUE(DecodeBmp(valid)); // the cases fail for their own fault, not for the base file's
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_FALSE(DecodeBmp(c.File));
        // LoadPicture has to refuse the same bytes, so a caller gets an empty picture and not a
        // half-read one.
        EXPECT_FALSE(platform::LoadPicture(c.File));
    }
}

TEST(BmpDecoding, RefusesEveryTruncationOfAFile)
{
    // Rows a multiple of 4 bytes wide, so that every cut takes away pixels.
    const std::vector<Bytes> files = {
        ValidEightBitFile(),
        EncodeBmp({.Width = 4, .Height = -2, .Bits = 24, .Pixels = {Red, Lime, Blue, Grey, Grey, Blue, Lime, Red}}),
        EncodeBmp({.Width = 32, .Height = 1, .Bits = 1, .Palette = {Red, Blue}, .Pixels = std::vector<std::uint32_t>(32, 1)}),
        EncodeBmp({.Width = 1, .Height = 2, .Bits = 32, .HeaderSize = 124, .Pixels = {Red, Blue}}),
    };
    for (const Bytes& file : files) {
        ASSERT_TRUE(DecodeBmp(file));
        // Stops one short of the full size, which the line above has shown to decode. Size 0 is
        // included.
        for (std::size_t size = 0; size < file.size(); ++size) {
            const Bytes cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(size));
            EXPECT_FALSE(DecodeBmp(cut)) << "cut to " << size << " of " << file.size() << " bytes";
        }
    }
}

// A 1-bit picture of any size whose file holds every pixel byte (all of the first colour).
Bytes WholeOneBitFile(std::int32_t width, std::int32_t height)
{
    // EncodeBmp needs a row of at least one pixel, so a width of 0 or less is replaced while
    // building and put into the header afterwards.
    const int side = width > 0 ? width : 1;
    // Only one row is encoded; the real size is patched in and the other rows are added as zeros,
    // which spares a list of all the pixels. The header's file size and image size keep their
    // values for one row.
    Bytes file = EncodeBmp({.Width = side, .Height = 1, .Bits = 1, .Palette = {Red, Blue},
                            .Pixels = std::vector<std::uint32_t>(static_cast<std::size_t>(side), 0)});
    PatchU32(file, 18, static_cast<std::uint32_t>(width));
    PatchU32(file, 22, static_cast<std::uint32_t>(height));
    // Bytes in a row, rounded up to a multiple of 4: 4096 pixels take 512 bytes, 4097 take 516,
    // and 2 take 4.
    const std::size_t stride = (static_cast<std::size_t>(side) + 31) / 32 * 4;
    // Widened to 64 bits before the sign changes, since the smallest 32-bit number has no positive
    // counterpart in 32 bits.
    const std::size_t rows = static_cast<std::size_t>(height < 0 ? -std::int64_t{height} : height);
    // One row is there already. A zero byte is eight pixels of index 0, so the added rows are Red
    // as well.
    file.resize(file.size() + stride * (rows - 1), 0);
    return file;
}

// No picture is larger than a screen of 4096 x 4096, however well its file holds its pixels: a
// 1-bit file of 8 MiB would otherwise become 256 MiB of pixels.
TEST(BmpDecoding, RefusesPicturesLargerThanAScreen)
{
    struct Case {
        const char* Name;
        std::int32_t Width;
        std::int32_t Height;
        bool Loads;
    };
    // Either side of the limit is tried for width and for height, with the other side small, so
    // the number of pixels cannot be the reason for a refusal until the last row.
    const Case cases[] = {
        {"as wide as the limit", platform::MaxBmpSide, 2, true},
        {"as tall as the limit", 2, platform::MaxBmpSide, true},
        {"as tall as the limit, top down", 2, -platform::MaxBmpSide, true},
        {"one wider", platform::MaxBmpSide + 1, 1, false},
        {"one taller", 1, platform::MaxBmpSide + 1, false},
        {"one taller, top down", 1, -platform::MaxBmpSide - 1, false},
        {"16384 x 4096", 16384, 4096, false},
    };
    for (const Case& c : cases) {
        const Bytes file = WholeOneBitFile(c.Width, c.Height);
        const auto surface = DecodeBmp(file);
        // The name is given because the loop sets no trace. On a mismatch the test ends here.
        ASSERT_EQ(surface.has_value(), c.Loads) << c.Name;
        if (surface) {
            EXPECT_EQ(surface->Width(), c.Width) << c.Name;
            EXPECT_EQ(surface->Height(), std::abs(c.Height)) << c.Name;
            EXPECT_EQ(surface->At(0, 0), Red) << c.Name;
        }
    }
}

// Every header and palette byte set to telling values: whatever the decoder makes of it, it must
// stay inside the file (run under a sanitizer to see) and inside the limits.
TEST(BmpDecoding, SurvivesSpoiledHeaderBytes)
{
    const Bytes valid = ValidEightBitFile();
    const std::uint8_t values[] = {0x00, 0x01, 0x7F, 0x80, 0xFF};
    // The bound is 70, the bytes before the first pixel: file header, info header and four palette
    // entries.
    for (std::size_t offset = 0; offset < 14 + 40 + 16; ++offset) {
        for (const std::uint8_t value : values) {
            // Starts from the valid file each time, so only one byte is spoiled at once.
            Bytes file = valid;
            file[offset] = value;
            const auto surface = DecodeBmp(file);
            if (surface) {
                EXPECT_LE(surface->Width(), platform::MaxBmpSide);
                EXPECT_LE(surface->Height(), platform::MaxBmpSide);
                // A pixel takes at least one bit, so a file of n bytes can hold at most 8 * n:
                // here 78 * 8 = 624. A larger surface would have pixels that the file does not
                // contain.
                EXPECT_LE(surface->Pixels().size(), file.size() * 8);
            }
        }
    }
}

// A folder of its own for each test, removed afterwards.
class BmpFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test's name is part of the folder's name, so that different tests running at the
        // same time do not delete each other's files.
        folder_ = std::filesystem::temp_directory_path() /
                  ("dravik_bmp_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what a run that ended before TearDown may have left.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override
    {
        // With an error code remove_all reports a failure there and does not throw, so a folder
        // that cannot be removed does not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // Returns the path of the written file. The stream closes when the function ends, so the bytes
    // have been handed over before the caller opens the file. Binary mode keeps a 0x0A among the
    // pixels from being changed on Windows.
    std::string WriteFile(const std::string& name, const Bytes& bytes)
    {
        const std::filesystem::path path = folder_ / name;
        std::ofstream file(path, std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }

    std::filesystem::path folder_;
};

TEST_F(BmpFileTest, LoadsAPictureFromAFile)
{
    const std::string path = WriteFile("PICTURE.BMP", HandWritten24Bit);
    const auto surface = platform::LoadBmpFile(path);
    ASSERT_TRUE(surface);
    EXPECT_EQ(PixelsOf(*surface), (std::vector<Color>{Red, Lime, Blue, Grey}));

    const platform::Picture picture = platform::LoadPictureFile(path);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 2);
    // The right pixel of the bottom row, which is the second one stored in the file.
    EXPECT_EQ(picture->At(1, 1), Grey);
}

TEST_F(BmpFileTest, FailsForFilesThatAreNotPictures)
{
    // A folder with a picture's name: the path exists, yet there is no file to read.
    std::filesystem::create_directories(folder_ / "FOLDER.BMP");
    // CUT.BMP loses three bytes, the two of padding and one of the lime pixel. Losing the padding
    // alone would not do, as the decoder accepts that.
    const std::vector<std::string> paths = {
        (folder_ / "MISSING.BMP").string(),
        (folder_ / "FOLDER.BMP").string(),
        WriteFile("EMPTY.BMP", {}),
        WriteFile("CUT.BMP", Truncated(HandWritten24Bit, HandWritten24Bit.size() - 3)),
        WriteFile("TEXT.BMP", {'h', 'e', 'l', 'l', 'o'}),
        "",
    };
    // Both loaders must report failure by an empty result, for a path that cannot be opened as for
    // contents that do not decode.
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(platform::LoadBmpFile(path));
        EXPECT_FALSE(platform::LoadPictureFile(path));
    }
}

} // namespace
