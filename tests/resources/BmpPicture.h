#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/toolkit/Surface.h"

// A built-in picture as the program sees it (decoded by the program's own BMP reader), with the
// colour depth that its file header declares.
struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
    friend auto operator<=>(const Rgb&, const Rgb&) = default;
};

class BmpPicture {
public:
    // Empty when the program's reader refuses the bytes.
    static std::optional<BmpPicture> Decode(std::span<const std::uint8_t> bytes);

    BmpPicture() = default;
    BmpPicture(BmpPicture&&) noexcept = default;
    BmpPicture& operator=(BmpPicture&&) noexcept = default;

    int Width() const { return pixels_.Width(); }
    int Height() const { return pixels_.Height(); }
    int BitsPerPixel() const { return bits_; }
    // The colour at (x, y), y counted from the top.
    Rgb At(int x, int y) const;

private:
    platform::Surface pixels_;
    int bits_ = 0;
};
