/*
 * Walks the raw bytes of the sound and music files in the source tree and checks that the sizes
 * they declare agree with their real ones. The sound test reads fixed header offsets, while the
 * tune test hops from chunk to chunk by each declared length. Both assert a least file size before
 * indexing, since Little32 and Big32 do no bounds check of their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/audio/MeasureMidiLength.h"

namespace {

namespace fs = std::filesystem;

const fs::path kMedia = fs::path(DRAVIK_SOURCE_DIR) / "resources" / "MEDIA";

std::vector<std::uint8_t> ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t Little32(const std::vector<std::uint8_t>& b, std::size_t at)
{
    // The top byte is shifted as unsigned, since 0x80 or more would reach the sign bit of an int.
    // Bytes 24 08 00 00 give 0x0824.
    return static_cast<std::uint32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16) |
           static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint32_t Big32(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return static_cast<std::uint32_t>(b[at]) << 24 |
           static_cast<std::uint32_t>(b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3]);
}

bool TagAt(const std::vector<std::uint8_t>& b, std::size_t at, std::string_view tag)
{
    // The length test comes first, so a tag that would run past the end gives false and nothing is
    // read out of range.
    return at + tag.size() <= b.size() &&
           std::equal(tag.begin(), tag.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
}

// Plain PCM that any sound player takes: RIFF/WAVE, a format chunk, then the samples to the end.
TEST(MediaFiles, SoundEffectsArePcmWaveFiles)
{
    for (const char* name : {"00000001.WAV", "00000002.WAV", "01000002.WAV", "02000001.WAV",
                             "03000001.WAV"}) {
        SCOPED_TRACE(name);
        const auto b = ReadBytes(kMedia / name);
        ASSERT_GE(b.size(), 44u);
        EXPECT_TRUE(TagAt(b, 0, "RIFF"));
        // The RIFF size leaves out the tag and the size field themselves: a file of 1044 bytes
        // declares 1036 here and 1000 for its samples.
        EXPECT_EQ(Little32(b, 4), b.size() - 8);
        EXPECT_TRUE(TagAt(b, 8, "WAVE"));
        EXPECT_TRUE(TagAt(b, 12, "fmt "));
        EXPECT_EQ(b[20] | b[21] << 8, 1) << "not PCM";
        EXPECT_TRUE(TagAt(b, 36, "data"));
        EXPECT_EQ(Little32(b, 40), b.size() - 44);
        EXPECT_GT(b.size(), 44u + 200) << "hardly any sound";
    }
}

// Standard MIDI files whose track chunks fill the file exactly, each closed by an end of track.
TEST(MediaFiles, TunesAreWholeMidiFiles)
{
    for (const char* name : {"TITLE.MID", "GAME.MID", "END.MID"}) {
        SCOPED_TRACE(name);
        const auto b = ReadBytes(kMedia / name);
        ASSERT_GE(b.size(), 14u);
        EXPECT_TRUE(TagAt(b, 0, "MThd"));
        const int tracks = b[10] << 8 | b[11];
        std::size_t at = 14;
        for (int t = 0; t < tracks; ++t) {
            ASSERT_TRUE(TagAt(b, at, "MTrk")) << "track " << t;
            const std::size_t end = at + 8 + Big32(b, at + 4);
            // An overlong track must end the test here, because the next lines index back from its
            // end.
            ASSERT_LE(end, b.size());
            EXPECT_EQ(b[end - 3], 0xFF);
            EXPECT_EQ(b[end - 2], 0x2F);
            EXPECT_EQ(b[end - 1], 0x00);
            at = end;
        }
        EXPECT_EQ(at, b.size());
        EXPECT_GT(tracks, 1);
        // The program's own reader takes every event; a tune lasts seconds, not a blip.
        const auto length = platform::MeasureMidiLength(b);
        ASSERT_TRUE(length.has_value());
        EXPECT_GT(*length, 5000);
    }
}

} // namespace
