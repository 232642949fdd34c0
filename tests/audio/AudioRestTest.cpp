#include "DiskRecording.h"

#include "platform/audio/ShortPathName.h"

#include "fixtures/MidiBytes.h"
#include "fixtures/ProcessWatch.h"
#include "fixtures/TempFolder.h"
#include "fixtures/WavBytes.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using audiotest::DiskRecording;
using audiotest::Loudest;

constexpr int Heard = 300;

// Asks for the rest every 100 ms until the device closes, for at most the given time; whether
// it closed.
bool RestWithin(platform::MixerAudio& audio, int milliseconds)
{
    for (int waited = 0; waited <= milliseconds; waited += 100) {
        if (audio.RestIfSilent()) {
            return true;
        }
        DiskRecording::Wait(100);
    }
    return false;
}

std::string OpenCommand(const std::string& file)
{
    return "open " + platform::ShortPathName(file) + " type sequencer alias bgm";
}

// The device rests once a sound is over, and the sound after the rest plays whole, from the
// moment the device opens again (the file driver starts its recording anew then).
TEST(AudioRest, ASoundAfterTheRestPlaysWhole)
{
    fixtures::TempFolder folder;
    const std::string click = folder.Write("MEDIA/01000002.WAV", fixtures::SquareWav(10000, 300));
    DiskRecording recording(folder);
    platform::MixerAudio& audio = recording.Audio();
    const int threadsWithDevice = fixtures::ThreadsOf(::getpid());

    audio.Sounds().PlayFile(click);
    EXPECT_FALSE(audio.RestIfSilent()) << "a sound plays";
    DiskRecording::Wait(150);
    EXPECT_FALSE(audio.RestIfSilent()) << "a sound plays";
    ASSERT_TRUE(RestWithin(audio, 1000));
    EXPECT_FALSE(audio.IsDeviceOpen());
    EXPECT_EQ(fixtures::ThreadsOf(::getpid()), threadsWithDevice - 1) << "the audio thread has ended";

    audio.Sounds().PlayFile(click);
    EXPECT_TRUE(audio.IsDeviceOpen());
    DiskRecording::Wait(600);
    const auto samples = recording.Finish();

    EXPECT_EQ(Loudest(samples, 0, 100), 10000) << "the sound starts as the device opens";
    EXPECT_NEAR(audiotest::LoudMs(samples, 9000), 300, 30);
}

// Half a second of a note, two seconds without one, half a second of a note (960 ticks a second).
fixtures::Bytes TrackWithAPause()
{
    fixtures::MidiTrack track;
    track.Event(0, {0xC0, 19}).Note(0, 480).Note(1920, 480);
    return fixtures::MidiFile(0, 480, {track.End()});
}

// A track keeps the device while it plays, through a pause between its notes too; once it has
// ended the device rests, and the repeat (seek and play) opens it again and sounds the track
// from its start.
TEST(AudioRest, MusicKeepsTheDeviceWhileItPlaysAndRepeatsAfterTheRest)
{
    fixtures::TempFolder folder;
    const std::string title = folder.Write("MEDIA/TITLE.MID", TrackWithAPause());
    DiskRecording recording(folder);
    platform::MixerAudio& audio = recording.Audio();
    platform::MusicDevice& music = audio.Music();
    const auto send = [&](const std::string& command) { return music.SendCommand(command, nullptr, 0); };

    ASSERT_EQ(send(OpenCommand(title)), 0);
    ASSERT_EQ(send("seek bgm to start"), 0);
    ASSERT_EQ(send("play bgm notify"), 0);
    for (int i = 0; i < 26; ++i) {
        EXPECT_FALSE(audio.RestIfSilent()) << "at " << i * 100 << " ms the track plays";
        DiskRecording::Wait(100);
    }
    ASSERT_TRUE(RestWithin(audio, 3000)) << "the track has ended and its notes died away";

    ASSERT_EQ(send("seek bgm to start"), 0);
    ASSERT_EQ(send("play bgm notify"), 0);
    EXPECT_TRUE(audio.IsDeviceOpen());
    DiskRecording::Wait(500);
    const auto samples = recording.Finish();

    EXPECT_GT(Loudest(samples, 0, 400), Heard);
}

// The synthesiser loads its sound font for the first track and keeps it for every track after;
// it plays on the device's thread, with no pool of threads beside it.
TEST(AudioRest, TheSoundFontLoadsOnceForEveryTrackAndNoThreadsAreAdded)
{
    fixtures::TempFolder folder;
    const std::string soundFont = folder.PathOf("GM.sf2");
    std::filesystem::copy_file(std::filesystem::canonical(fixtures::SystemSoundFont), soundFont);
    // Read by the mixer, which names the sound font.
    setenv("SDL_SOUNDFONTS", soundFont.c_str(), 1);
    setenv("SDL_FORCE_SOUNDFONTS", "1", 1);
    fixtures::FileOpens opens(soundFont);
    ASSERT_TRUE(opens.IsWatching());
    const std::string title = folder.Write("MEDIA/TITLE.MID", fixtures::MidiOfSeconds(4));
    const std::string game = folder.Write("MEDIA/GAME.MID", fixtures::MidiOfSeconds(4, 0));
    DiskRecording recording(folder);
    platform::MusicDevice& music = recording.Audio().Music();
    const auto send = [&](const std::string& command) { return music.SendCommand(command, nullptr, 0); };
    const int threadsWithDevice = fixtures::ThreadsOf(::getpid());

    int mostThreads = 0;
    for (const std::string& track : {title, game, title, game}) {
        send("stop bgm");
        send("close bgm");
        ASSERT_EQ(send(OpenCommand(track)), 0);
        ASSERT_EQ(send("seek bgm to start"), 0);
        ASSERT_EQ(send("play bgm notify"), 0);
        DiskRecording::Wait(300);
        mostThreads = std::max(mostThreads, fixtures::ThreadsOf(::getpid()));
    }
    const auto samples = recording.Finish();
    unsetenv("SDL_SOUNDFONTS");
    unsetenv("SDL_FORCE_SOUNDFONTS");

    EXPECT_EQ(opens.Count(), 1);
    EXPECT_EQ(mostThreads, threadsWithDevice);
    EXPECT_GT(Loudest(samples, 1000), Heard) << "the later tracks sound too";
}

} // namespace
