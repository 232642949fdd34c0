/*
 * Sends text commands to the music device while its output is recorded, then checks how loud each
 * stretch of the recording is. A clock reading after each command that starts or ends sound marks
 * the border between two stretches, and the samples are examined only after Finish.
 */
#include "DiskRecording.h"

#include "platform/audio/ShortPathName.h"

#include "fixtures/MidiBytes.h"
#include "fixtures/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using audiotest::DiskRecording;
using audiotest::Loudest;

// Milliseconds skipped after each border, and a third of it (50) before the next. A 600 ms wait so
// leaves about 400 ms to examine.
constexpr int Margin = 150;
constexpr int Heard = 300;

// The synthesiser sounds the track; "stop" silences it, "seek" and "play" start it again.
TEST(MusicPlayback, TrackIsHeardWhilePlayingOnly)
{
    fixtures::TempFolder folder;
    // Four seconds outlast each 600 ms wait, so silence comes from the command and not from the
    // track's end.
    const std::string title = folder.Write("My Music/MEDIA/TITLE.MID", fixtures::MidiOfSeconds(4));
    DiskRecording recording(folder);
    platform::MusicDevice& music = recording.Audio().Music();
    const auto send = [&](const std::string& command) {
        return music.SendCommand(command, nullptr, 0);
    };

    ASSERT_EQ(send("open " + platform::ShortPathName(title) + " type sequencer alias bgm"), 0);
    ASSERT_EQ(send("seek bgm to start"), 0);
    ASSERT_EQ(send("play bgm notify"), 0);
    const std::int64_t played = recording.NowMs();
    DiskRecording::Wait(600);
    ASSERT_EQ(send("stop bgm"), 0);
    const std::int64_t stopped = recording.NowMs();
    DiskRecording::Wait(600);
    ASSERT_EQ(send("seek bgm to start"), 0);
    ASSERT_EQ(send("play bgm notify"), 0);
    const std::int64_t replayed = recording.NowMs();
    DiskRecording::Wait(600);
    ASSERT_EQ(send("close bgm"), 0);
    const std::int64_t closed = recording.NowMs();
    DiskRecording::Wait(600);
    const auto samples = recording.Finish();

    EXPECT_GT(Loudest(samples, played + Margin, stopped - Margin / 3), Heard);
    EXPECT_EQ(Loudest(samples, stopped + Margin, replayed - Margin / 3), 0);
    EXPECT_GT(Loudest(samples, replayed + Margin, closed - Margin / 3), Heard);
    EXPECT_EQ(Loudest(samples, closed + Margin), 0);
}

} // namespace
