/*
 * Plays sounds and music with a driver name that gives no device, and checks that music commands
 * still succeed and the position follows the clock.
 */
#include "DiskRecording.h"

#include "platform/audio/ShortPathName.h"

#include "fixtures/MidiBytes.h"
#include "fixtures/TempFolder.h"
#include "fixtures/WavBytes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Without an audio device sounds are skipped, and music still keeps its time, unheard, so the
// program behaves the same.
TEST(NoDevice, NothingFailsAndMusicKeepsItsTime)
{
    fixtures::TempFolder folder;
    const std::string sound = folder.Write("MEDIA/00000001.WAV", fixtures::SquareWav(8000, 200));
    const std::string title = folder.Write("MEDIA/TITLE.MID", fixtures::MidiOfSeconds(2));
    audiotest::DiskRecording recording(folder, "no-such-driver");
    platform::MixerAudio& audio = recording.Audio();
    ASSERT_FALSE(audio.HasDevice());

    audio.Sounds().PlayFile(sound);
    // No file was written under this name, so a missing sound must also pass without failing the
    // test.
    audio.Sounds().PlayFile(folder.PathOf("MEDIA/NONE.WAV"));
    char answer[40] = "";
    platform::MusicDevice& music = audio.Music();
    EXPECT_EQ(music.SendCommand("open " + platform::ShortPathName(title)
                                    + " type sequencer alias bgm", nullptr, 0), 0);
    EXPECT_EQ(music.SendCommand("play bgm notify", nullptr, 0), 0);
    // The test moves the clock itself and waits for nothing: 700 ms into a 2-second track must
    // read as "700".
    recording.Clock().Advance(700);
    EXPECT_EQ(music.SendCommand("status bgm position", answer, sizeof answer), 0);
    EXPECT_STREQ(answer, "700");
    EXPECT_EQ(music.SendCommand("stop bgm", nullptr, 0), 0);
    EXPECT_EQ(music.SendCommand("close bgm", nullptr, 0), 0);
    // Closing gives up the alias, so a later command that names bgm must answer with an error
    // code.
    EXPECT_NE(music.SendCommand("status bgm length", answer, sizeof answer), 0);
}

} // namespace
