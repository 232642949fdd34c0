/*
 * Records real playback of square waves and judges it by peak level and by how long it stays loud.
 * Each sound has its own level, so the samples tell which one was heard.
 */
#include "DiskRecording.h"

#include "fixtures/TempFolder.h"
#include "fixtures/WavBytes.h"

#include <gtest/gtest.h>

namespace {

using audiotest::DiskRecording;
using fixtures::SquareWav;

TEST(SoundPlayer, PlaysTheWholeSoundOnce)
{
    fixtures::TempFolder folder;
    const std::string click = folder.Write("MEDIA/01000002.WAV", SquareWav(10000, 300));
    DiskRecording recording(folder);
    ASSERT_TRUE(recording.Audio().HasDevice());

    recording.Audio().Sounds().PlayFile(click);
    DiskRecording::Wait(700);
    const auto samples = recording.Finish();

    EXPECT_EQ(audiotest::Loudest(samples, 0), 10000);
    // The threshold lies just under the wave's 10000 peak; a sound cut short or played twice would
    // miss 300 ms by more than 30.
    EXPECT_NEAR(audiotest::LoudMs(samples, 9000), 300, 30);
}

TEST(SoundPlayer, ANewSoundCutsTheOnePlaying)
{
    fixtures::TempFolder folder;
    const std::string longSound = folder.Write("MEDIA/02000001.WAV", SquareWav(8000, 3000));
    const std::string shortSound = folder.Write("MEDIA/03000001.WAV", SquareWav(16000, 200));
    DiskRecording recording(folder);

    recording.Audio().Sounds().PlayFile(longSound);
    DiskRecording::Wait(300);
    recording.Audio().Sounds().PlayFile(shortSound);
    const std::int64_t cutMs = recording.NowMs();
    DiskRecording::Wait(800);
    const auto samples = recording.Finish();

    EXPECT_EQ(audiotest::Loudest(samples, 0, cutMs - 100), 8000);
    // Played together, the two would add up beyond either.
    EXPECT_EQ(audiotest::Loudest(samples, 0), 16000);
    // 12000 lies between the two levels, so only the short sound counts here.
    EXPECT_NEAR(audiotest::LoudMs(samples, 12000), 200, 30);
    // The short sound is over by now, while the 3000 ms one would still be heard had it not been
    // cut.
    EXPECT_EQ(audiotest::Loudest(samples, cutMs + 400), 0);
}

} // namespace
