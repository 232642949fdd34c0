#pragma once

#include "platform/toolkit/Surface.h"

#include <cstdint>

namespace platform {

// Raster operations of the block copy, with the values the original system gives them.
constexpr std::uint32_t SRCCOPY = 0x00CC0020;   // destination := source
constexpr std::uint32_t SRCAND = 0x008800C6;    // destination := source AND destination
constexpr std::uint32_t SRCINVERT = 0x00660046; // destination := source XOR destination

// Copies a width x height block from source (sx, sy) onto dest (dx, dy), cut at the edges of
// both and, on each, at its allowed area (the whole surface when not given). Returns false for an
// unknown raster operation, and then changes nothing.
bool CopyBlock(Surface& dest, const Rect& destArea, int dx, int dy, int width, int height,
               const Surface& source, const Rect& sourceArea, int sx, int sy, std::uint32_t rop);
bool CopyBlock(Surface& dest, int dx, int dy, int width, int height, const Surface& source, int sx,
               int sy, std::uint32_t rop);

} // namespace platform
