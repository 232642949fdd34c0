#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace platform {

// Reads the big-endian numbers and variable-length quantities of a MIDI file from a block of
// bytes, never past its end: every read that would run over gives nothing.
class MidiByteReader {
public:
    explicit MidiByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool AtEnd() const { return offset_ == bytes_.size(); }
    std::size_t Remaining() const { return bytes_.size() - offset_; }

    std::optional<std::uint8_t> PeekByte() const;
    std::optional<std::uint8_t> ReadByte();
    // An unsigned big-endian number of one to four bytes.
    std::optional<std::uint32_t> ReadBigEndian(int byteCount);
    // A variable-length quantity: seven bits a byte, at most four bytes.
    std::optional<std::uint32_t> ReadVariableLength();
    std::optional<std::span<const std::uint8_t>> ReadBlock(std::size_t count);

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
};

} // namespace platform
