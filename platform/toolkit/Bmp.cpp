/*
 * Turns the bytes of a BMP file into a Surface in two stages. ReadLayout first checks the header
 * fields against the limits and the buffer's size and works out where palette and pixels lie; the
 * decoding that follows reads at those positions without checking them again. DecodeBmp then reads
 * the palette and fills the surface one file row at a time, through the palette or directly.
 * LoadBmpFile only reads the bytes in and hands them to DecodeBmp, and the picture loaders wrap
 * the result.
 */
#include "platform/toolkit/Bmp.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace platform {

namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::size_t FileHeaderSize = 14;
constexpr std::size_t PixelOffsetField = 10;
constexpr std::size_t InfoHeaderStart = FileHeaderSize;

constexpr std::uint32_t CoreHeaderSize = 12;
constexpr std::uint32_t InfoHeaderSize = 40;
// The longer headers that begin with the 40-byte one: V2, V3, V4 and V5.
constexpr std::uint32_t LongerHeaderSizes[] = {52, 56, 108, 124};

constexpr std::uint32_t CompressionNone = 0;
constexpr std::uint32_t CompressionBitFields = 3;
constexpr std::size_t BitFieldMasksSize = 12;
constexpr std::uint32_t PlainRedMask = 0x00FF0000;
constexpr std::uint32_t PlainGreenMask = 0x0000FF00;
constexpr std::uint32_t PlainBlueMask = 0x000000FF;

// The biggest allowed picture at 32 bits, with room to spare for headers and a palette.
constexpr std::uintmax_t MaxBmpFileBytes = static_cast<std::uintmax_t>(MaxBmpPixels) * 4 + 1024 * 1024;

// Callers check that offset + 2 (or + 4) lies inside bytes.
std::uint16_t ReadU16(Bytes bytes, std::size_t offset)
{
    // The low byte comes first: 0x34 0x12 reads as 0x1234.
    return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

std::uint32_t ReadU32(Bytes bytes, std::size_t offset)
{
    return std::uint32_t{bytes[offset]} | (std::uint32_t{bytes[offset + 1]} << 8) |
           (std::uint32_t{bytes[offset + 2]} << 16) | (std::uint32_t{bytes[offset + 3]} << 24);
}

// Keeps the bit pattern, so a stored 0xFFFFFFFE becomes -2, which is how a top-down height
// arrives.
std::int32_t ReadI32(Bytes bytes, std::size_t offset) { return static_cast<std::int32_t>(ReadU32(bytes, offset)); }

bool IsKnownHeaderSize(std::uint32_t size)
{
    if (size == CoreHeaderSize || size == InfoHeaderSize) {
        return true;
    }
    for (const std::uint32_t longer : LongerHeaderSizes) {
        if (size == longer) {
            return true;
        }
    }
    return false;
}

bool IsSupportedDepth(std::uint32_t bits)
{
    return bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32;
}

// Where everything lies in the file, after every field has been checked against the file's size.
struct BmpLayout {
    int Width = 0;
    int Height = 0;
    bool TopDown = false;
    int BitsPerPixel = 0;
    std::size_t PaletteOffset = 0;
    std::size_t PaletteEntries = 0;
    // Four bytes an entry, or three with the core header.
    std::size_t PaletteEntryBytes = 4;
    std::size_t PixelOffset = 0;
    // Distance from one row to the next, padding included; RowBytes counts only the bytes that
    // hold pixels.
    std::size_t RowStride = 0;
    std::size_t RowBytes = 0;
};

std::optional<BmpLayout> ReadLayout(Bytes bytes)
{
    // 18 bytes are the least that hold both the signature and the header size field at offset 14.
    if (bytes.size() < InfoHeaderStart + 4 || bytes[0] != 'B' || bytes[1] != 'M') {
        return std::nullopt;
    }
    const std::uint32_t headerSize = ReadU32(bytes, InfoHeaderStart);
    // After this test the fixed offsets below are in range: the core header ends at byte 26, as
    // does its last field, and the 40-byte one ends at 54, beyond its last field read, which ends
    // at 50.
    if (!IsKnownHeaderSize(headerSize) || bytes.size() < InfoHeaderStart + headerSize) {
        return std::nullopt;
    }

    BmpLayout layout;
    // Held in 64 bits, so that neither the absolute value of the smallest 32-bit height nor the
    // product of width and rows can overflow.
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint32_t planes = 0;
    std::uint32_t bits = 0;
    // The core header has no field for compression or for the number of colours used, so these
    // defaults stand for it.
    std::uint32_t compression = CompressionNone;
    std::uint32_t colorsUsed = 0;
    std::size_t headersEnd = InfoHeaderStart + headerSize;
    if (headerSize == CoreHeaderSize) {
        width = ReadU16(bytes, 18);
        height = ReadU16(bytes, 20);
        planes = ReadU16(bytes, 22);
        bits = ReadU16(bytes, 24);
        layout.PaletteEntryBytes = 3;
    } else {
        width = ReadI32(bytes, 18);
        height = ReadI32(bytes, 22);
        planes = ReadU16(bytes, 26);
        bits = ReadU16(bytes, 28);
        compression = ReadU32(bytes, 30);
        colorsUsed = ReadU32(bytes, 46);
    }

    if (planes != 1 || !IsSupportedDepth(bits)) {
        return std::nullopt;
    }
    if (compression == CompressionBitFields) {
        // Only 32-bit bit fields that say the same as the plain layout; the 40-byte header has its
        // masks after it, the longer headers inside.
        if (bits != 32) {
            return std::nullopt;
        }
        if (headerSize == InfoHeaderSize) {
            headersEnd += BitFieldMasksSize;
            if (bytes.size() < headersEnd) {
                return std::nullopt;
            }
        }
        // Offset 54 serves both cases. Among the longer headers even the shortest, 52 bytes, ends
        // at 66, just after the third mask.
        const std::size_t masks = InfoHeaderStart + InfoHeaderSize;
        if (ReadU32(bytes, masks) != PlainRedMask || ReadU32(bytes, masks + 4) != PlainGreenMask ||
            ReadU32(bytes, masks + 8) != PlainBlueMask) {
            return std::nullopt;
        }
    } else if (compression != CompressionNone) {
        return std::nullopt;
    }

    // A negative height means the rows run from the top down.
    const std::int64_t rows = std::abs(height);
    if (width < 1 || width > MaxBmpSide || rows < 1 || rows > MaxBmpSide || width * rows > MaxBmpPixels) {
        return std::nullopt;
    }
    layout.Width = static_cast<int>(width);
    layout.Height = static_cast<int>(rows);
    layout.TopDown = height < 0;
    layout.BitsPerPixel = static_cast<int>(bits);

    if (bits <= 8) {
        // At 4 bits the full palette has 16 entries; a count of 0 in the header stands for all of
        // them.
        const std::size_t fullPalette = std::size_t{1} << bits;
        if (colorsUsed > fullPalette) {
            return std::nullopt;
        }
        layout.PaletteEntries = colorsUsed == 0 ? fullPalette : colorsUsed;
    }
    layout.PaletteOffset = headersEnd;
    const std::size_t paletteEnd = layout.PaletteOffset + layout.PaletteEntries * layout.PaletteEntryBytes;

    layout.PixelOffset = ReadU32(bytes, PixelOffsetField);
    // The last test also keeps the subtraction in the pixel size check from wrapping below zero.
    if (paletteEnd > bytes.size() || layout.PixelOffset < paletteEnd || layout.PixelOffset > bytes.size()) {
        return std::nullopt;
    }

    // Sizes stay far below overflow: width <= 4096 and 32 bits give at most 16 KiB a row.
    const std::size_t rowBits = static_cast<std::size_t>(width) * bits;
    // Five pixels at 24 bits are 120 bits: RowBytes is 15, and RowStride rounds up to 16.
    layout.RowBytes = (rowBits + 7) / 8;
    layout.RowStride = (rowBits + 31) / 32 * 4;
    // The last row's padding may be missing; its pixels may not.
    const std::size_t pixelBytes = layout.RowStride * static_cast<std::size_t>(rows - 1) + layout.RowBytes;
    if (pixelBytes > bytes.size() - layout.PixelOffset) {
        return std::nullopt;
    }
    return layout;
}

std::vector<Color> ReadPalette(Bytes bytes, const BmpLayout& layout)
{
    std::vector<Color> palette;
    palette.reserve(layout.PaletteEntries);
    for (std::size_t i = 0; i < layout.PaletteEntries; ++i) {
        const std::size_t entry = layout.PaletteOffset + i * layout.PaletteEntryBytes;
        // The file stores blue, green, red; the fourth byte of a longer entry is skipped.
        palette.push_back(Rgb(bytes[entry + 2], bytes[entry + 1], bytes[entry]));
    }
    return palette;
}

// Works for 1, 4 and 8 bits, where no pixel crosses a byte boundary. At 4 bits, x = 3 starts at
// bit 12: byte 1 with shift 0, so the low half of that byte.
void DecodeIndexedRow(Bytes source, int bits, const std::vector<Color>& palette, std::span<Color> row)
{
    const unsigned indexMask = (1u << bits) - 1;
    for (std::size_t x = 0; x < row.size(); ++x) {
        const std::size_t bitOffset = x * static_cast<std::size_t>(bits);
        // The leftmost pixel sits in the highest bits of its byte.
        const unsigned shift = 8u - static_cast<unsigned>(bits) - static_cast<unsigned>(bitOffset % 8);
        const unsigned index = (unsigned{source[bitOffset / 8]} >> shift) & indexMask;
        row[x] = index < palette.size() ? palette[index] : Color{0};
    }
}

// bytesPerPixel is 3 or 4; with 4 the last byte, alpha, is passed over.
void DecodeDirectRow(Bytes source, std::size_t bytesPerPixel, std::span<Color> row)
{
    for (std::size_t x = 0; x < row.size(); ++x) {
        const std::size_t pixel = x * bytesPerPixel;
        row[x] = Rgb(source[pixel + 2], source[pixel + 1], source[pixel]);
    }
}

} // namespace

std::optional<Surface> DecodeBmp(std::span<const std::uint8_t> bytes)
{
    const std::optional<BmpLayout> layout = ReadLayout(bytes);
    if (!layout) {
        return std::nullopt;
    }
    const std::vector<Color> palette = ReadPalette(bytes, *layout);
    Surface surface(layout->Width, layout->Height);
    for (int fileRow = 0; fileRow < layout->Height; ++fileRow) {
        // In a bottom-up file of height 3, file row 0 is surface row 2.
        const int y = layout->TopDown ? fileRow : layout->Height - 1 - fileRow;
        // Only RowBytes are taken, not the stride, since the last row may lack its padding and the
        // span would then reach past the end.
        const Bytes source =
            bytes.subspan(layout->PixelOffset + static_cast<std::size_t>(fileRow) * layout->RowStride, layout->RowBytes);
        if (layout->BitsPerPixel <= 8) {
            DecodeIndexedRow(source, layout->BitsPerPixel, palette, surface.Row(y));
        } else {
            DecodeDirectRow(source, static_cast<std::size_t>(layout->BitsPerPixel / 8), surface.Row(y));
        }
    }
    return surface;
}

std::optional<Surface> LoadBmpFile(const std::string& path)
{
    std::error_code error;
    // The overload with an error code reports a failure as false instead of throwing.
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (error || size > MaxBmpFileBytes) {
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    // A short read, for instance when the file shrank after its size was taken, counts as failure.
    if (file.gcount() != static_cast<std::streamsize>(size)) {
        return std::nullopt;
    }
    return DecodeBmp(bytes);
}

Picture LoadPicture(std::span<const std::uint8_t> bytes)
{
    std::optional<Surface> surface = DecodeBmp(bytes);
    return surface ? MakePicture(std::move(*surface)) : Picture{};
}

Picture LoadPictureFile(const std::string& path)
{
    std::optional<Surface> surface = LoadBmpFile(path);
    return surface ? MakePicture(std::move(*surface)) : Picture{};
}

} // namespace platform
