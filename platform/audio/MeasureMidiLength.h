#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace platform {

// The playing time in milliseconds of a standard MIDI file of format 0 or 1, tempo changes
// included: the time up to the last event of its longest track. Nothing when the bytes are not
// such a file or are damaged anywhere (a chunk that runs past the end, a broken event, a track
// missing).
std::optional<std::int64_t> MeasureMidiLength(std::span<const std::uint8_t> bytes);

} // namespace platform
