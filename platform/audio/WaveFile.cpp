#include "platform/audio/WaveFile.h"

#include <cstring>

namespace platform {

namespace {

constexpr std::size_t RiffHeaderSize = 12;
constexpr std::size_t ChunkHeaderSize = 8;

std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    return std::uint32_t{bytes[offset]} | (std::uint32_t{bytes[offset + 1]} << 8) |
           (std::uint32_t{bytes[offset + 2]} << 16) | (std::uint32_t{bytes[offset + 3]} << 24);
}

} // namespace

bool IsWholeWaveFile(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < RiffHeaderSize || bytes.size() > MaxWaveFileBytes ||
        std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        return false;
    }
    std::size_t offset = RiffHeaderSize;
    while (bytes.size() - offset >= ChunkHeaderSize) {
        const std::size_t size = ReadU32(bytes, offset + 4);
        offset += ChunkHeaderSize;
        if (size > bytes.size() - offset) {
            return false;
        }
        offset += size;
        if (size % 2 != 0 && offset < bytes.size()) {
            ++offset;
        }
    }
    return true;
}

} // namespace platform
