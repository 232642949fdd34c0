/*
 * Gives damaged, empty and absent media to the mixer and judges the outcome from the samples
 * written to disk. A table pairs each case's name with a function that builds the input in a given
 * folder and returns its path. One test runs the whole table, expecting silence and refused music
 * commands; the other plays the table's first entry over a sound that is already running.
 */
#include "DiskRecording.h"

#include "platform/audio/ShortPathName.h"

#include "fixtures/MidiBytes.h"
#include "fixtures/TempFolder.h"
#include "fixtures/WavBytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using audiotest::DiskRecording;
using fixtures::Bytes;
using fixtures::TempFolder;

struct BrokenInput {
    std::string name;
    std::function<std::string(TempFolder&)> make; // gives the path to play
};

std::vector<BrokenInput> BrokenInputs()
{
    return {
        {"truncated wave",
         [](TempFolder& folder) {
             Bytes wav = fixtures::SquareWav(10000, 500);
             wav.resize(wav.size() / 2);
             return folder.Write("MEDIA/CUT.WAV", wav);
         }},
        {"wave header only",
         [](TempFolder& folder) {
             Bytes wav = fixtures::SquareWav(10000, 500);
             // Thirty bytes end inside the format fields of the usual 44-byte header, before its
             // data chunk begins.
             wav.resize(30);
             return folder.Write("MEDIA/HEAD.WAV", wav);
         }},
        {"wave whose data chunk claims 4 GB",
         [](TempFolder& folder) {
             Bytes wav = fixtures::SquareWav(10000, 500);
             // In a 44-byte header these four bytes are the data size; all 0xFF reads as
             // 4294967295.
             for (std::size_t i = 40; i < 44; ++i) {
                 wav[i] = 0xFF;
             }
             return folder.Write("MEDIA/HUGE.WAV", wav);
         }},
        {"midi with a lying chunk length",
         [](TempFolder& folder) {
             Bytes midi = fixtures::MidiOfSeconds(2);
             midi[20] = 0x7F; // the track claims some 32 MB
             return folder.Write("MEDIA/LYING.MID", midi);
         }},
        {"empty file", [](TempFolder& folder) { return folder.Write("MEDIA/EMPTY", {}); }},
        {"directory", [](TempFolder& folder) { return folder.MakeFolder("MEDIA/DIR"); }},
        {"missing file", [](TempFolder& folder) { return folder.PathOf("MEDIA/NONE"); }},
    };
}

// Each broken file given both to the sound player and to the music device: no sound, no crash,
// and the music device refuses it.
TEST(BrokenInput, EndsSilently)
{
    for (const BrokenInput& input : BrokenInputs()) {
        SCOPED_TRACE(input.name);
        TempFolder folder;
        const std::string path = input.make(folder);
        DiskRecording recording(folder);
        platform::MusicDevice& music = recording.Audio().Music();

        recording.Audio().Sounds().PlayFile(path);
        EXPECT_NE(music.SendCommand("open " + platform::ShortPathName(path)
                                        + " type sequencer alias bgm", nullptr, 0), 0);
        // The open was refused, so the alias names nothing and the commands that use it must fail
        // too.
        EXPECT_NE(music.SendCommand("seek bgm to start", nullptr, 0), 0);
        EXPECT_NE(music.SendCommand("play bgm notify", nullptr, 0), 0);
        DiskRecording::Wait(250);
        // This destroys the mixer, so the music reference above must not be used afterwards.
        const auto samples = recording.Finish();

        // Guards the next check: an empty recording would also have a loudest sample of 0.
        EXPECT_GT(audiotest::LengthMs(samples), 100);
        EXPECT_EQ(audiotest::Loudest(samples, 0), 0);
    }
}

TEST(BrokenInput, LeavesThePlayingSoundAlone)
{
    TempFolder folder;
    const std::string sound = folder.Write("MEDIA/02000001.WAV", fixtures::SquareWav(8000, 1000));
    const std::string broken = BrokenInputs().front().make(folder);
    DiskRecording recording(folder);

    recording.Audio().Sounds().PlayFile(sound);
    DiskRecording::Wait(300);
    recording.Audio().Sounds().PlayFile(broken);
    DiskRecording::Wait(1000);
    const auto samples = recording.Finish();

    // The waits total 1300 ms, enough for the whole 1000 ms sound; had the second call cut it off,
    // only about 300 ms would be loud.
    EXPECT_NEAR(audiotest::LoudMs(samples, 8000), 1000, 30);
}

} // namespace
