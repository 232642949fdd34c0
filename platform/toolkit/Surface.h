#pragma once

#include "platform/toolkit/Color.h"
#include "platform/toolkit/Rect.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace platform {

// A block of 32-bit RGB pixels, row by row from the top left. It owns its pixels and is moved,
// never copied by accident.
class Surface {
public:
    Surface() = default;
    Surface(int width, int height, Color fill = 0);
    Surface(Surface&&) noexcept = default;
    Surface& operator=(Surface&&) noexcept = default;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    Surface Clone() const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    Rect Bounds() const { return {0, 0, width_, height_}; }

    // Reading outside gives black; writing outside does nothing.
    Color At(int x, int y) const;
    void Set(int x, int y, Color c);
    void Fill(Color c);
    void FillRect(const Rect& area, Color c);

    std::span<Color> Row(int y);
    std::span<const Color> Row(int y) const;
    std::span<const Color> Pixels() const { return pixels_; }

    // Keeps the top-left part that still fits; new pixels take the fill colour.
    void Resize(int width, int height, Color fill);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;
};

// A loaded picture: shared and never changed once made, so controls can hand it to each other.
using Picture = std::shared_ptr<const Surface>;

inline Picture MakePicture(Surface surface) { return std::make_shared<const Surface>(std::move(surface)); }

} // namespace platform
