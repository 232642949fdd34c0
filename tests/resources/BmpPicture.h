#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// A small reader of uncompressed BMP files (1, 4, 8 and 24 bits), for looking at the built-in
// pictures in tests.
struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
    friend auto operator<=>(const Rgb&, const Rgb&) = default;
};

class BmpPicture {
public:
    // Empty when the bytes are no uncompressed BMP of a depth we read.
    static std::optional<BmpPicture> Decode(std::span<const std::uint8_t> bytes);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int BitsPerPixel() const { return bits_; }
    // The colour at (x, y), y counted from the top.
    Rgb At(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }

private:
    int width_ = 0;
    int height_ = 0;
    int bits_ = 0;
    std::vector<Rgb> pixels_;
};
