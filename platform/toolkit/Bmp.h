#pragma once

#include "platform/toolkit/Surface.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace platform {

// Largest width and height, and largest pixel count, that a picture may declare; anything bigger
// is treated as a corrupt file rather than allocated. The program shows no picture larger than
// a screen, and a small 1-bit file could otherwise ask for hundreds of megabytes of pixels.
constexpr int MaxBmpSide = 4096;
constexpr std::int64_t MaxBmpPixels = std::int64_t{MaxBmpSide} * MaxBmpSide;

// Decodes a Windows BMP file held in memory into 0x00RRGGBB pixels.
//
// Reads the 40-byte info header and the later, longer ones (only their first 40 bytes count), and
// the old 12-byte core header. Pixels: 1-, 4- and 8-bit palettised, 24-bit, and 32-bit (alpha
// ignored; bit fields only when they give the plain red, green, blue layout); rows bottom-up or
// top-down, each padded to 4 bytes. A palette index beyond the palette's last entry gives black.
//
// A truncated or corrupt file, compressed pixels, other bit depths, or a size beyond the limits
// above give std::nullopt; nothing is ever read outside the given bytes.
std::optional<Surface> DecodeBmp(std::span<const std::uint8_t> bytes);

// Reads the whole file and decodes it; a missing, unreadable or non-regular file gives std::nullopt.
std::optional<Surface> LoadBmpFile(const std::string& path);

// As above, as a shared picture; an empty Picture on failure.
Picture LoadPicture(std::span<const std::uint8_t> bytes);
Picture LoadPictureFile(const std::string& path);

} // namespace platform
