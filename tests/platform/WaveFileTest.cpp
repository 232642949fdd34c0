/*
 * Runs platform::IsWholeWaveFile over a table of WAV images, each made by altering a fresh square
 * wave, and compares its verdict with the expected one. The edits go by fixed byte offsets into a
 * 44-byte header, so they hold only while the chunks stand where they were first written. Cases
 * that add or remove bytes leave the RIFF size stale, which the check has to tolerate.
 */
#include "platform/audio/WaveFile.h"

#include "fixtures/WavBytes.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using fixtures::Bytes;

constexpr std::size_t RiffSizeField = 4;
constexpr std::size_t FormatSizeField = 16;
constexpr std::size_t RateField = 24;
constexpr std::size_t BitsField = 34;
constexpr std::size_t DataSizeField = 40;

void SetU32(Bytes& bytes, std::size_t offset, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        // Overwrites in place, low byte first: 8000 (0x1F40) becomes 40 1F 00 00. The four bytes
        // must already exist, as indexing does not grow the array.
        bytes[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// A chunk of an identifier and its bytes, inserted between the format and the data chunks.
void InsertChunk(Bytes& wav, const char* id, const Bytes& body, bool padded)
{
    Bytes chunk(id, id + 4);
    fixtures::AppendLittleEndian(chunk, static_cast<std::uint32_t>(body.size()), 4);
    chunk.insert(chunk.end(), body.begin(), body.end());
    // The pad byte is not counted in the size: a padded body of 3 bytes keeps size 3 but takes up
    // 12 bytes with its header.
    if (padded && body.size() % 2 != 0) {
        chunk.push_back(0);
    }
    // The data chunk starts at offset 36 and moves back by the inserted length. Afterwards offset
    // 40 holds the new chunk's size, and DataSizeField no longer points at the data chunk's.
    wav.insert(wav.begin() + 36, chunk.begin(), chunk.end());
}

} // namespace

TEST(WaveFile, TakesOnlyFilesWhoseChunksLieWithinThem)
{
    struct Case {
        const char* Name;
        std::function<void(Bytes&)> Change;
        // Also false for files whose chunks fit but whose rate is zero or would make them grow too
        // much in the mixer.
        bool Whole;
    };
    const Case cases[] = {
        {"as written", [](Bytes&) {}, true},
        {"a list chunk of odd size with its pad byte", [](Bytes& wav) { InsertChunk(wav, "LIST", {1, 2, 3}, true); },
         true},
        {"odd last chunk without its pad byte",
         [](Bytes& wav) {
             wav.pop_back();
             // Without this the size would still count the removed byte, which is the separate
             // case of a data chunk longer than the file.
             SetU32(wav, DataSizeField, static_cast<std::uint32_t>(wav.size() - 44));
         },
         true},
        {"a few stray bytes at the end", [](Bytes& wav) { wav.insert(wav.end(), {0, 0, 0}); }, true},
        {"RIFF size that says nothing", [](Bytes& wav) { SetU32(wav, RiffSizeField, 0); }, true},
        {"data chunk that claims 4 GB", [](Bytes& wav) { SetU32(wav, DataSizeField, 0xFFFFFFFF); }, false},
        {"data chunk one byte longer than the file", [](Bytes& wav) { wav.pop_back(); }, false},
        {"format chunk that claims 2 GB", [](Bytes& wav) { SetU32(wav, FormatSizeField, 0x80000000); }, false},
        {"a list chunk missing its bytes", [](Bytes& wav) { InsertChunk(wav, "LIST", {}, false); SetU32(wav, 40, 100000); },
         false},
        {"8-bit at 8000 Hz", [](Bytes& wav) { SetU32(wav, RateField, 8000); wav[BitsField] = 8; }, true},
        {"one frame a second: 44100 times its size in the mixer", [](Bytes& wav) { SetU32(wav, RateField, 1); },
         false},
        {"8-bit at 1000 Hz: 176 times its size", [](Bytes& wav) { SetU32(wav, RateField, 1000); wav[BitsField] = 8; },
         true},
        {"8-bit at 600 Hz: 294 times its size", [](Bytes& wav) { SetU32(wav, RateField, 600); wav[BitsField] = 8; },
         false},
        {"no frames a second", [](Bytes& wav) { SetU32(wav, RateField, 0); }, false},
        {"format chunk too short for its fields",
         [](Bytes& wav) {
             SetU32(wav, FormatSizeField, 8);
             // Removes the 8 bytes that the shortened format chunk no longer covers, so the data
             // chunk follows it directly and the missing fields are the only fault.
             wav.erase(wav.begin() + 28, wav.begin() + 36);
         },
         false},
        {"no format chunk", [](Bytes& wav) { wav[12] = 'x'; }, false},
        {"no data chunk", [](Bytes& wav) { wav[36] = 'x'; }, false},
        {"stray bytes after the data", [](Bytes& wav) { wav.insert(wav.end(), {'J', 'U', 'N', 'K', 0xFF, 0xFF, 0xFF}); },
         true},
        {"cut inside the header", [](Bytes& wav) { wav.resize(11); }, false},
        {"no WAVE form", [](Bytes& wav) { wav[8] = 'A'; }, false},
        {"no RIFF", [](Bytes& wav) { wav[0] = 'X'; }, false},
    };
    for (const Case& c : cases) {
        Bytes wav = fixtures::SquareWav(1000, 50);
        c.Change(wav);
        EXPECT_EQ(platform::IsWholeWaveFile(wav), c.Whole) << c.Name;
    }
}
