#include "resources/BmpPicture.h"

#include <cstdlib>

namespace {

std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

} // namespace

std::optional<BmpPicture> BmpPicture::Decode(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M') {
        return std::nullopt;
    }
    const std::uint32_t offset = ReadU32(bytes, 10);
    const std::uint32_t header = ReadU32(bytes, 14);
    const auto width = static_cast<std::int32_t>(ReadU32(bytes, 18));
    const auto height = static_cast<std::int32_t>(ReadU32(bytes, 22));
    const int bits = ReadU16(bytes, 28);
    const std::uint32_t compression = ReadU32(bytes, 30);
    std::uint32_t colours = ReadU32(bytes, 46);
    if (compression != 0 || width <= 0 || height == 0 ||
        (bits != 1 && bits != 4 && bits != 8 && bits != 24)) {
        return std::nullopt;
    }
    if (bits <= 8 && colours == 0) {
        colours = 1u << bits;
    }
    std::vector<Rgb> palette;
    const std::size_t paletteAt = 14 + header;
    for (std::uint32_t i = 0; bits <= 8 && i < colours; ++i) {
        const std::size_t at = paletteAt + 4 * i;
        if (at + 4 > bytes.size()) {
            return std::nullopt;
        }
        palette.push_back({bytes[at + 2], bytes[at + 1], bytes[at]});
    }
    const int rows = std::abs(height);
    const std::size_t stride = (static_cast<std::size_t>(width) * static_cast<std::size_t>(bits) + 31) / 32 * 4;
    if (offset + stride * static_cast<std::size_t>(rows) > bytes.size()) {
        return std::nullopt;
    }
    BmpPicture picture;
    picture.width_ = width;
    picture.height_ = rows;
    picture.bits_ = bits;
    picture.pixels_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(rows));
    for (int y = 0; y < rows; ++y) {
        const int stored = height > 0 ? rows - 1 - y : y; // bottom-up unless the height is negative
        const std::size_t row = offset + stride * static_cast<std::size_t>(stored);
        for (int x = 0; x < width; ++x) {
            Rgb colour;
            if (bits == 24) {
                const std::size_t at = row + 3 * static_cast<std::size_t>(x);
                colour = {bytes[at + 2], bytes[at + 1], bytes[at]};
            } else {
                const std::size_t bit = static_cast<std::size_t>(x) * static_cast<std::size_t>(bits);
                const int shift = 8 - bits - static_cast<int>(bit % 8);
                const std::size_t index = (bytes[row + bit / 8] >> shift) & ((1u << bits) - 1);
                if (index >= palette.size()) {
                    return std::nullopt;
                }
                colour = palette[index];
            }
            picture.pixels_[static_cast<std::size_t>(y * width + x)] = colour;
        }
    }
    return picture;
}
