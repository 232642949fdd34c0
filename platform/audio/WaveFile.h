#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace platform {

// A sound effect larger than this is not read: no sound effect is that long.
constexpr std::size_t MaxWaveFileBytes = 256 * 1024 * 1024;

// Whether bytes hold a RIFF WAVE file whose chunks all lie within them: "RIFF", a size,
// "WAVE", then chunks of an identifier, a size and as many bytes (and a pad byte after an odd
// size, which the last chunk may lack). The sound library sizes its buffers by the chunks' own
// sizes, so a chunk that claims more than the file holds is refused before it gets there. A few
// bytes too few for a chunk header at the end are left for the library to pass over.
bool IsWholeWaveFile(std::span<const std::uint8_t> bytes);

} // namespace platform
