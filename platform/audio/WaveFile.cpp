#include "platform/audio/WaveFile.h"

#include "platform/audio/MixerDevice.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace platform {

namespace {

constexpr std::size_t RiffHeaderSize = 12;
constexpr std::size_t ChunkHeaderSize = 8;
constexpr std::size_t FormatFieldsSize = 16;

constexpr std::uint64_t MixedBytesPerSecond = std::uint64_t{MixerDevice::SampleRate} *
                                              MixerDevice::ChannelCount * MixerDevice::BytesPerSample;

std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    return std::uint32_t{bytes[offset]} | (std::uint32_t{bytes[offset + 1]} << 8) |
           (std::uint32_t{bytes[offset + 2]} << 16) | (std::uint32_t{bytes[offset + 3]} << 24);
}

// What the format chunk says about the size of the samples.
struct WaveFormat {
    std::uint32_t Channels = 0;
    std::uint32_t FramesPerSecond = 0;
    std::uint32_t BitsPerSample = 0;
};

// The bytes that the data would take at the device's rate and format. Each sample takes at
// least its declared bits in the file (compressed formats declare the bits they store, and
// none stores fewer than one), so a frame of the file takes at least channels x bits.
std::uint64_t MixedBytes(std::uint64_t dataBytes, const WaveFormat& format)
{
    const std::uint64_t bitsPerFrame = std::uint64_t{std::max(format.BitsPerSample, 1u)} *
                                       std::max(format.Channels, 1u);
    const std::uint64_t frames = (dataBytes * 8 + bitsPerFrame - 1) / bitsPerFrame;
    // frames <= 2^31 and the rate factor < 2^18: no overflow.
    return frames * MixedBytesPerSecond / format.FramesPerSecond;
}

} // namespace

bool IsWholeWaveFile(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < RiffHeaderSize || bytes.size() > MaxWaveFileBytes ||
        std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        return false;
    }
    std::optional<WaveFormat> format;
    std::size_t offset = RiffHeaderSize;
    while (bytes.size() - offset >= ChunkHeaderSize) {
        const std::span<const std::uint8_t> id = bytes.subspan(offset, 4);
        const std::size_t size = ReadU32(bytes, offset + 4);
        offset += ChunkHeaderSize;
        if (size > bytes.size() - offset) {
            return false;
        }
        if (std::memcmp(id.data(), "data", 4) == 0) {
            // The library reads no chunk after the first data chunk.
            if (!format || format->FramesPerSecond == 0) {
                return false;
            }
            const std::uint64_t mixed = MixedBytes(size, *format);
            return mixed <= MaxWaveFileBytes && mixed <= std::uint64_t{MaxWaveGrowth} * bytes.size();
        }
        // The first format chunk counts; the library passes over any other.
        if (std::memcmp(id.data(), "fmt ", 4) == 0 && !format) {
            if (size < FormatFieldsSize) {
                return false;
            }
            format = WaveFormat{ReadU16(bytes, offset + 2), ReadU32(bytes, offset + 4), ReadU16(bytes, offset + 14)};
        }
        offset += size;
        if (size % 2 != 0 && offset < bytes.size()) {
            ++offset;
        }
    }
    return false; // no data chunk
}

} // namespace platform
