/*
 * Moves one offset forward over bytes that it does not own. Each read checks what remains before
 * touching the data; a failed fixed-size read leaves the offset alone, but a failed
 * variable-length one has already used up its bytes.
 */
#include "platform/audio/MidiByteReader.h"

namespace platform {

namespace {
constexpr int MaxVariableLengthBytes = 4;
}

std::optional<std::uint8_t> MidiByteReader::PeekByte() const
{
    if (AtEnd()) {
        return std::nullopt;
    }
    return bytes_[offset_];
}

std::optional<std::uint8_t> MidiByteReader::ReadByte()
{
    auto byte = PeekByte();
    if (byte) {
        ++offset_;
    }
    return byte;
}

std::optional<std::uint32_t> MidiByteReader::ReadBigEndian(int byteCount)
{
    if (byteCount < 1 || byteCount > 4 || Remaining() < static_cast<std::size_t>(byteCount)) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (int i = 0; i < byteCount; ++i) {
        value = (value << 8) | bytes_[offset_++];
    }
    return value;
}

std::optional<std::uint32_t> MidiByteReader::ReadVariableLength()
{
    std::uint32_t value = 0;
    for (int i = 0; i < MaxVariableLengthBytes; ++i) {
        auto byte = ReadByte();
        if (!byte) {
            return std::nullopt;
        }
        // 81 48 gives 1 x 128 + 72 = 200.
        value = (value << 7) | (*byte & 0x7Fu);
        if ((*byte & 0x80u) == 0) {
            return value;
        }
    }
    // The fourth byte still announced another one.
    return std::nullopt;
}

std::optional<std::span<const std::uint8_t>> MidiByteReader::ReadBlock(std::size_t count)
{
    if (Remaining() < count) {
        return std::nullopt;
    }
    // A view, not a copy; a count of zero gives an empty block, which is still a success.
    auto block = bytes_.subspan(offset_, count);
    offset_ += count;
    return block;
}

} // namespace platform
