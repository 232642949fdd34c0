/*
 * Works out the playing time without playing anything. The header gives the track count and the
 * time division; ScanTrack then walks each track for its last tick and collects tempo changes from
 * all of them in one list. The largest tick is turned into microseconds, either through that list
 * or by a fixed frame rate, and cut to whole milliseconds. Any failed read on the way ends the
 * measurement with nothing.
 */
#include "platform/audio/MeasureMidiLength.h"

#include "platform/audio/MidiByteReader.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

namespace {

constexpr std::uint32_t DefaultMicrosecondsPerQuarter = 500000;
constexpr std::uint32_t HeaderLength = 6;
constexpr std::uint8_t MetaEvent = 0xFF;
constexpr std::uint8_t TempoMeta = 0x51;
constexpr std::uint8_t EndOfTrackMeta = 0x2F;
constexpr std::uint8_t SysExStart = 0xF0;
constexpr std::uint8_t SysExContinue = 0xF7;
// Lengths are told as 32-bit numbers of milliseconds; a longer file is cut to that.
constexpr std::int64_t LongestLengthMs = std::numeric_limits<std::int32_t>::max();
// Marks a sum or product too large for 64 bits. Even divided by the largest divisor used here,
// 3000 x 255, it stays above LongestLengthMs, so the result is still cut correctly.
constexpr std::uint64_t Saturated = std::numeric_limits<std::uint64_t>::max();

// The tempo that holds from this tick until the next change.
struct TempoChange {
    std::uint64_t tick;
    std::uint32_t microsecondsPerQuarter;
};

struct Chunk {
    std::string_view type;
    std::span<const std::uint8_t> body;
};

std::uint64_t SaturatingAdd(std::uint64_t a, std::uint64_t b)
{
    // Compares with the room that is left, because the sum itself would wrap around.
    return a > Saturated - b ? Saturated : a + b;
}

std::uint64_t SaturatingMultiply(std::uint64_t a, std::uint64_t b)
{
    // The test for zero also guards the division.
    return a != 0 && b > Saturated / a ? Saturated : a * b;
}

// Reads a four-byte type, a four-byte length and that many bytes, leaving the reader at the next
// chunk. Both parts are views into the caller's bytes and must not outlive them.
std::optional<Chunk> ReadChunk(MidiByteReader& file)
{
    auto type = file.ReadBlock(4);
    auto length = file.ReadBigEndian(4);
    if (!type || !length) {
        return std::nullopt;
    }
    auto body = file.ReadBlock(*length);
    if (!body) {
        return std::nullopt;
    }
    return Chunk{std::string_view(reinterpret_cast<const char*>(type->data()), 4), *body};
}

// Walks one track's events; gives the tick of its last event and adds its tempo changes.
std::optional<std::uint64_t> ScanTrack(std::span<const std::uint8_t> body,
                                       std::vector<TempoChange>& tempoChanges)
{
    // A reader over this body alone, so a broken event cannot run into the next chunk.
    MidiByteReader track(body);
    std::uint64_t tick = 0;
    // 0 means that no status is in force; a real one has its high bit set.
    std::uint8_t runningStatus = 0;
    while (!track.AtEnd()) {
        auto delta = track.ReadVariableLength();
        auto first = track.PeekByte();
        if (!delta || !first) {
            return std::nullopt;
        }
        // Events store the distance from the one before; the sum is the tick counted from the
        // track's start.
        tick += *delta;
        std::uint8_t status = runningStatus;
        // Without the high bit this is already the first data byte of an event that repeats the
        // last status, so it stays unread. In 90 3C 40 00 3E 40 the second event starts at 3E and
        // uses 90 again.
        if (*first & 0x80u) {
            status = *track.ReadByte();
        } else if (runningStatus == 0) {
            return std::nullopt;
        }

        if (status == MetaEvent) {
            auto type = track.ReadByte();
            auto length = type ? track.ReadVariableLength() : std::nullopt;
            auto data = length ? track.ReadBlock(*length) : std::nullopt;
            if (!data) {
                return std::nullopt;
            }
            // A channel event after this one must bring its own status byte.
            runningStatus = 0;
            if (*type == TempoMeta) {
                if (data->size() != 3) {
                    return std::nullopt;
                }
                // The size test above makes this read certain to succeed. The bytes 07 A1 20 give
                // 500000, which is 120 quarter notes a minute.
                auto tempo = MidiByteReader(*data).ReadBigEndian(3);
                tempoChanges.push_back({tick, *tempo});
            } else if (*type == EndOfTrackMeta) {
                // Whatever follows in the chunk is ignored.
                return tick;
            }
        } else if (status == SysExStart || status == SysExContinue) {
            auto length = track.ReadVariableLength();
            if (!length || !track.ReadBlock(*length)) {
                return std::nullopt;
            }
            runningStatus = 0;
        } else if (status >= 0xF0) {
            // System common and real-time messages have no place in a file.
            return std::nullopt;
        } else {
            runningStatus = status;
            const std::uint8_t kind = status & 0xF0u;
            // Program change and channel pressure carry one data byte, the other channel messages
            // two.
            const int dataBytes = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
            for (int i = 0; i < dataBytes; ++i) {
                auto data = track.ReadByte();
                if (!data || (*data & 0x80u)) {
                    return std::nullopt;
                }
            }
        }
    }
    // A track that stops without an end marker is accepted and ends at its last event; an empty
    // one gives 0.
    return tick;
}

// Microseconds from tick 0 to endTick under the tempo map, for ticks per quarter note.
std::uint64_t MicrosecondsByTempo(std::vector<TempoChange> tempoChanges, std::uint64_t endTick,
                                  std::uint32_t ticksPerQuarter)
{
    // Tempo changes of all tracks form one map; at the same tick the one read last counts.
    std::stable_sort(tempoChanges.begin(), tempoChanges.end(),
                     [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
    // Dividing once at the end avoids a rounding loss at each change. With 96 ticks per quarter,
    // 96 ticks at 500000 and 96 at 250000 sum to 72000000, which gives 750000 microseconds.
    std::uint64_t tickMicroseconds = 0; // microseconds times ticks per quarter
    std::uint64_t tick = 0;
    std::uint32_t tempo = DefaultMicrosecondsPerQuarter;
    for (const TempoChange& change : tempoChanges) {
        // Later changes affect no playing time, and stopping here keeps endTick - tick from going
        // below zero.
        if (change.tick >= endTick) {
            break;
        }
        tickMicroseconds =
            SaturatingAdd(tickMicroseconds, SaturatingMultiply(change.tick - tick, tempo));
        tick = change.tick;
        tempo = change.microsecondsPerQuarter;
    }
    tickMicroseconds = SaturatingAdd(tickMicroseconds, SaturatingMultiply(endTick - tick, tempo));
    return tickMicroseconds / ticksPerQuarter;
}

// Microseconds for a division in SMPTE frames, where tempo changes do not count.
std::optional<std::uint64_t> MicrosecondsByFrames(std::uint16_t division, std::uint64_t endTick)
{
    // The upper byte holds the frame rate as a negative number: for 0xE728 it is -25, so 25 frames
    // of 40 ticks each.
    const int framesPerSecond = -static_cast<std::int8_t>(division >> 8);
    const std::uint32_t ticksPerFrame = division & 0xFFu;
    // Hundredths of frames per second; 29 stands for 29.97 (drop frame).
    std::uint32_t frameRate = 0;
    switch (framesPerSecond) {
    case 24: frameRate = 2400; break;
    case 25: frameRate = 2500; break;
    case 29: frameRate = 2997; break;
    case 30: frameRate = 3000; break;
    default: return std::nullopt;
    }
    if (ticksPerFrame == 0) {
        return std::nullopt;
    }
    // The factor is a million microseconds times the hundred of frameRate. At 25 frames of 40
    // ticks, one tick is 100000000 / (2500 x 40) = 1000 microseconds.
    return SaturatingMultiply(endTick, 100000000u) / (std::uint64_t{frameRate} * ticksPerFrame);
}

} // namespace

std::optional<std::int64_t> MeasureMidiLength(std::span<const std::uint8_t> bytes)
{
    MidiByteReader file(bytes);
    auto header = ReadChunk(file);
    // A longer header is accepted and its extra bytes are left unread.
    if (!header || header->type != "MThd" || header->body.size() < HeaderLength) {
        return std::nullopt;
    }
    MidiByteReader fields(header->body);
    // The three reads take exactly the six bytes checked above, so none can come back empty.
    const std::uint32_t format = *fields.ReadBigEndian(2);
    const std::uint32_t trackCount = *fields.ReadBigEndian(2);
    const auto division = static_cast<std::uint16_t>(*fields.ReadBigEndian(2));
    if (format > 1 || trackCount == 0 || (format == 0 && trackCount != 1) || division == 0) {
        return std::nullopt;
    }

    std::vector<TempoChange> tempoChanges;
    std::uint64_t endTick = 0;
    // Only track chunks count. A track count higher than the file holds ends in a failed
    // ReadChunk, and data after the last counted track is not looked at.
    for (std::uint32_t found = 0; found < trackCount;) {
        auto chunk = ReadChunk(file);
        if (!chunk) {
            return std::nullopt;
        }
        if (chunk->type != "MTrk") {
            continue; // chunks of unknown types are skipped, as the file format asks
        }
        auto trackEnd = ScanTrack(chunk->body, tempoChanges);
        if (!trackEnd) {
            return std::nullopt;
        }
        // The tracks sound together, so the longest one decides and their lengths are not added.
        endTick = std::max(endTick, *trackEnd);
        ++found;
    }

    std::uint64_t microseconds = 0;
    // The top bit tells a division in frames from one in ticks per quarter note.
    if (division & 0x8000u) {
        auto byFrames = MicrosecondsByFrames(division, endTick);
        if (!byFrames) {
            return std::nullopt;
        }
        microseconds = *byFrames;
    } else {
        microseconds = MicrosecondsByTempo(std::move(tempoChanges), endTick, division);
    }
    return static_cast<std::int64_t>(
        std::min<std::uint64_t>(microseconds / 1000, static_cast<std::uint64_t>(LongestLengthMs)));
}

} // namespace platform
