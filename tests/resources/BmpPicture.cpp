/*
 * Wraps the program's BMP decoder for the picture tests and takes the colour depth from the raw
 * file bytes.
 */
#include "resources/BmpPicture.h"

#include "platform/toolkit/Bmp.h"

std::optional<BmpPicture> BmpPicture::Decode(std::span<const std::uint8_t> bytes)
{
    auto surface = platform::DecodeBmp(bytes);
    // The depth occupies bytes 28 and 29, so a shorter input cannot be read for it.
    if (!surface || bytes.size() < 30) {
        return std::nullopt;
    }
    BmpPicture picture;
    picture.pixels_ = std::move(*surface);
    picture.bits_ = bytes[28] | bytes[29] << 8; // bits per pixel in the info header
    return picture;
}

Rgb BmpPicture::At(int x, int y) const
{
    const platform::Color c = pixels_.At(x, y);
    return {platform::RedOf(c), platform::GreenOf(c), platform::BlueOf(c)};
}
