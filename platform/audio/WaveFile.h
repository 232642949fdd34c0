#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace platform {

// A sound effect larger than this is not read, and none is mixed into more memory than this.
constexpr std::size_t MaxWaveFileBytes = 256 * 1024 * 1024;
// Nor into more than this many times the file's size: 4-bit samples of one channel at 1400
// frames a second, far below any sound card's rate, stay within it.
constexpr std::size_t MaxWaveGrowth = 256;

// Whether bytes hold a RIFF WAVE file that the mixer may load without asking for more memory
// than the file can fill: "RIFF", a size, "WAVE", then chunks of an identifier, a size and as
// many bytes (and a pad byte after an odd size), up to the first "data" chunk, with a "fmt "
// chunk before it.
//  - The sound library sizes its buffers by the chunks' own sizes, so every chunk up to the data
//    must lie within the file (the data chunk may lack its pad byte at the end of the file).
//  - The mixer holds a sound at the device's rate and format, so a file that declares a very low
//    rate, or few bits, is stretched to many times its size: the sound is refused when its
//    samples at the device's rate would take more than MaxWaveFileBytes, or more than
//    MaxWaveGrowth times the file's size.
bool IsWholeWaveFile(std::span<const std::uint8_t> bytes);

} // namespace platform
