/*
 * Stores an image as one run of pixels in which (x, y) lies at index y * width + x. At(), Set()
 * and FillRect() check or clip their coordinates, while Row() leaves that to its caller.
 */
#include "platform/toolkit/Surface.h"

#include <algorithm>

namespace platform {

// Negative sizes become 0 before the casts, which would otherwise turn them into huge counts.
Surface::Surface(int width, int height, Color fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill)
{
}

Surface Surface::Clone() const
{
    Surface copy;
    copy.width_ = width_;
    copy.height_ = height_;
    copy.pixels_ = pixels_;
    return copy;
}

Color Surface::At(int x, int y) const
{
    if (!Bounds().Contains(x, y)) {
        return 0;
    }
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

void Surface::Set(int x, int y, Color c)
{
    if (Bounds().Contains(x, y)) {
        pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = c;
    }
}

void Surface::Fill(Color c) { std::fill(pixels_.begin(), pixels_.end(), c); }

void Surface::FillRect(const Rect& area, Color c)
{
    // Row() needs a valid y, so the area is clipped first; an empty overlap has Bottom() equal to
    // Top and the loop never runs.
    const Rect r = area.Intersect(Bounds());
    for (int y = r.Top; y < r.Bottom(); ++y) {
        auto row = Row(y);
        std::fill(row.begin() + r.Left, row.begin() + r.Right(), c);
    }
}

std::span<Color> Surface::Row(int y)
{
    return std::span<Color>(pixels_).subspan(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_),
                                             static_cast<std::size_t>(width_));
}

std::span<const Color> Surface::Row(int y) const
{
    return std::span<const Color>(pixels_).subspan(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_),
                                                   static_cast<std::size_t>(width_));
}

void Surface::Resize(int width, int height, Color fill)
{
    if (width == width_ && height == height_) {
        return;
    }
    Surface resized(width, height, fill);
    // Going from 4 x 3 to 6 x 2 copies 4 pixels in each of 2 rows; the 2 new columns keep the fill
    // colour. Spans taken from Row() before a change of size must not be used afterwards.
    const int w = std::min(width_, resized.width_);
    const int h = std::min(height_, resized.height_);
    for (int y = 0; y < h; ++y) {
        std::copy_n(Row(y).begin(), w, resized.Row(y).begin());
    }
    *this = std::move(resized);
}

} // namespace platform
