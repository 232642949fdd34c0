/*
 * Checks the playing time in milliseconds that MeasureMidiLength works out from the bytes of a
 * MIDI file. The files are built in memory by the MidiFile and MidiTrack helpers, or made wrong on
 * purpose by overwriting or cutting a good one. Well-formed files must give an exact length,
 * damaged and unsupported ones no value at all, and times beyond the 32-bit range the largest
 * 32-bit value.
 */
#include "platform/audio/MeasureMidiLength.h"

#include "fixtures/MidiBytes.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using fixtures::Bytes;
using fixtures::MidiFile;
using fixtures::MidiTrack;

struct LengthCase {
    std::string name;
    Bytes file;
    std::int64_t expectedMs;
};

Bytes WithChunkBefore(const char* type, Bytes file)
{
    // Puts a chunk of another type between the header (14 bytes) and the first track.
    Bytes chunk;
    fixtures::AppendChunk(chunk, type, {1, 2, 3});
    file.insert(file.begin() + 14, chunk.begin(), chunk.end());
    return file;
}

std::vector<LengthCase> LengthCases()
{
    // Ticks divided by the division give quarters, and the tempo is in microseconds per quarter,
    // 500000 until one is set. OneTempo: 1920 / 480 = 4 quarters of 750 ms make 3000. With a tempo
    // change each stretch counts at its own tempo: in FormatOneTempoMapAppliesToEveryTrack 960
    // ticks at 600 ms a quarter make 1200, the other 960 at 300 ms make 600.
    return {
        {"DefaultTempoIsHalfASecondPerQuarter",
         MidiFile(0, 480, {MidiTrack().Note(0, 960).End()}), 1000},
        {"OneTempo", MidiFile(0, 480, {MidiTrack().Tempo(0, 750000).Note(0, 1920).End()}), 3000},
        {"TempoChangeHalfway",
         MidiFile(0, 480, {MidiTrack().Tempo(0, 500000).Note(0, 480).Tempo(0, 250000)
                               .Note(0, 960).End()}),
         500 + 500},
        {"EndOfTrackDeltaCounts", MidiFile(0, 96, {MidiTrack().Note(0, 96).End(96)}), 1000},
        {"RunningStatusAndSystemExclusive",
         MidiFile(0, 480, {MidiTrack().Event(0, {0xF0, 0x02, 0x7E, 0xF7})
                               .Event(0, {0x90, 60, 100}).Event(480, {62, 100})
                               .Event(480, {0xC0, 5}).Event(480, {0xFF, 0x01, 0x02, 'h', 'i'})
                               .End()}),
         1500},
        // The conductor track's tempo map times the notes of the second track.
        {"FormatOneTempoMapAppliesToEveryTrack",
         MidiFile(1, 480, {MidiTrack().Tempo(0, 600000).Tempo(960, 300000).End(),
                           MidiTrack().Note(0, 1920).End()}),
         1200 + 600},
        {"FormatOneLongestTrackCounts",
         MidiFile(1, 480, {MidiTrack().Tempo(0, 500000).End(4800), MidiTrack().Note(0, 480).End()}),
         5000},
        {"FormatOneTempoInSecondTrack",
         MidiFile(1, 480, {MidiTrack().Note(0, 960).End(), MidiTrack().Tempo(480, 1000000).End()}),
         500 + 1000},
        // 25 frames of 40 ticks: 1000 ticks a second, whatever the tempo says.
        {"SmpteDivision",
         MidiFile(0, static_cast<std::uint16_t>(0xE728),
                  {MidiTrack().Tempo(0, 100).Note(0, 2500).End()}),
         2500},
        {"UnknownChunkIsSkipped",
         WithChunkBefore("XFIH", MidiFile(0, 480, {MidiTrack().Note(0, 960).End()})), 1000},
        {"TrackWithoutEndOfTrack", MidiFile(0, 480, {MidiTrack().Note(0, 480)}), 500},
        {"EmptyTrack", MidiFile(0, 480, {MidiTrack()}), 0},
    };
}

TEST(MeasureMidiLength, GivesThePlayingTimeOfWellFormedFiles)
{
    for (const LengthCase& c : LengthCases()) {
        SCOPED_TRACE(c.name);
        auto length = platform::MeasureMidiLength(c.file);
        ASSERT_TRUE(length.has_value());
        EXPECT_EQ(*length, c.expectedMs);
    }
}

// Overwrites bytes in place, so the file keeps its size and later offsets stay valid. The caller
// must keep offset plus count within the file.
Bytes Patched(Bytes file, std::size_t offset, std::initializer_list<std::uint8_t> bytes)
{
    std::copy(bytes.begin(), bytes.end(), file.begin() + static_cast<std::ptrdiff_t>(offset));
    return file;
}

TEST(MeasureMidiLength, RejectsDamagedAndUnsupportedFiles)
{
    const Bytes good = MidiFile(0, 480, {MidiTrack().Note(0, 960).End()});
    const Bytes twoTracks =
        MidiFile(1, 480, {MidiTrack().End(), MidiTrack().Note(0, 960).End()});
    // Offsets in a file with a 14-byte header chunk: 4 is the header's length, 8 the format, 10
    // the number of tracks, 12 the division, and 18 the length of the first track, after its
    // four-letter type at 14. Each patch changes one field, so the rest of the file stays good and
    // can't be the reason for the refusal.
    const std::vector<std::pair<std::string, Bytes>> cases{
        {"Empty", {}},
        {"NotMidi", Bytes{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}},
        {"HeaderLengthRunsPastTheEnd", Patched(good, 4, {0, 0, 1, 0})},
        {"HeaderTooShort", Patched(good, 4, {0, 0, 0, 4})},
        {"TrackLengthRunsPastTheEnd", Patched(good, 18, {0, 0, 0, 99})},
        {"TrackLengthHuge", Patched(good, 18, {0xFF, 0xFF, 0xFF, 0xFF})},
        {"FormatTwo", Patched(good, 8, {0, 2})},
        {"FormatZeroWithTwoTracks", Patched(twoTracks, 8, {0, 0})},
        {"NoTracks", Patched(good, 10, {0, 0})},
        {"FewerTracksThanDeclared", Patched(good, 10, {0, 2})},
        {"DivisionZero", Patched(good, 12, {0, 0})},
        {"SmpteWithoutTicks", Patched(good, 12, {0xE7, 0x00})},
        {"SmpteUnknownFrameRate", Patched(good, 12, {0xE0, 0x28})},
        {"RunningStatusWithoutStatus", MidiFile(0, 480, {MidiTrack().Event(0, {60, 100}).End()})},
        {"DataByteWithTopBitSet",
         MidiFile(0, 480, {MidiTrack().Event(0, {0x90, 0x80, 100}).End()})},
        {"SystemCommonMessage", MidiFile(0, 480, {MidiTrack().Event(0, {0xF2, 0, 0}).End()})},
        {"EventCutByTheChunkEnd", MidiFile(0, 480, {MidiTrack().Event(0, {0x90, 60})})},
        {"MetaLengthRunsPastTheChunk",
         MidiFile(0, 480, {MidiTrack().Event(0, {0xFF, 0x01, 0x20, 'x'})})},
        {"DeltaOfFiveBytes",
         MidiFile(0, 480, {MidiTrack()
                               .Event(0, {0x90, 60, 100, 0x80, 0x80, 0x80, 0x80, 0x00, 62, 100})
                               .End()})},
        {"TempoOfTwoBytes",
         MidiFile(0, 480, {MidiTrack().Event(0, {0xFF, 0x51, 0x02, 1, 2}).End()})},
    };
    for (const auto& [name, file] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(platform::MeasureMidiLength(file).has_value());
    }
}

TEST(MeasureMidiLength, RejectsEveryTruncationOfAGoodFile)
{
    // The header declares two tracks, so even a cut exactly between them leaves a file with too
    // few.
    const Bytes good = MidiFile(1, 480, {MidiTrack().Tempo(0, 400000).End(),
                                         MidiTrack().Note(0, 480).Note(0, 480, 64).End()});
    ASSERT_TRUE(platform::MeasureMidiLength(good).has_value());
    // Starts at 0, the empty file, and stops one byte short of the whole, which is valid.
    for (std::size_t size = 0; size < good.size(); ++size) {
        SCOPED_TRACE(size);
        EXPECT_FALSE(platform::MeasureMidiLength({good.data(), size}).has_value());
    }
}

TEST(MeasureMidiLength, HugeTimesStopAtTheLongestTellableLength)
{
    // One tick is a whole quarter here and lasts 0xFFFFFF microseconds, about 16.8 s. Each event
    // waits 0x0FFFFFFF ticks, the longest delta of four bytes, or about 4.5e15 microseconds; 5000
    // of them come to about 2.25e19, past even a signed 64-bit count. The length must stop at the
    // limit instead of wrapping round.
    MidiTrack slow;
    slow.Tempo(0, 0xFFFFFF);
    for (int i = 0; i < 5000; ++i) {
        slow.Event(0x0FFFFFFF, {0xFF, 0x01, 0x00});
    }
    auto length = platform::MeasureMidiLength(MidiFile(0, 1, {slow.End()}));
    ASSERT_TRUE(length.has_value());
    EXPECT_EQ(*length, std::numeric_limits<std::int32_t>::max());
}

} // namespace
