/*
 * Drives a SequencerDevice through its text commands and checks result, answer and position. The
 * fixture writes a two-second MIDI track to a temporary folder and gives the device a fake clock
 * and a silent output, so time passes as the tests advance the clock. Tests bring the device into
 * a state with Enter, send commands with Send and read the position through the status query, as a
 * caller would. A result of 0 means success. A device must be opened before other commands work,
 * and closed before another open.
 */
#include "platform/audio/SequencerDevice.h"
#include "platform/audio/ShortPathName.h"
#include "platform/audio/SilentMusicOutput.h"

#include "fixtures/FakeClock.h"
#include "fixtures/MidiBytes.h"
#include "fixtures/TempFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using fixtures::MidiFile;
using fixtures::MidiTrack;

// Length of the fixture's track in milliseconds; it must match the two seconds asked of
// MidiOfSeconds.
constexpr std::int64_t TrackMs = 2000;

// States a test can start from. Ended is a track that ran past its end without being stopped, so
// it's still open.
enum class DeviceState { Open, Playing, Ended, Closed };

const char* NameOf(DeviceState state)
{
    switch (state) {
    case DeviceState::Open: return "open";
    case DeviceState::Playing: return "playing";
    case DeviceState::Ended: return "ended";
    case DeviceState::Closed: return "closed";
    }
    return "";
}

struct Reply {
    int result;
    std::string answer;
};

class SequencerDeviceTest : public ::testing::Test {
protected:
    // Members are built in the order they're declared, so folder_ is ready when track_ is written,
    // and clock_ and output_ exist before the device that is given them.
    SequencerDeviceTest()
        : track_(folder_.Write("My Music/TITLE.MID", fixtures::MidiOfSeconds(2))),
          device_(std::in_place, clock_, output_)
    {
    }

    // Starts again with a new device, as the program has at start-up.
    void Restart() { device_.emplace(clock_, output_); }

    std::string OpenCommand(const std::string& path) const
    {
        return "open " + platform::ShortPathName(path) + " type sequencer alias bgm";
    }

    Reply Send(const std::string& command)
    {
        // The filler shows whether the device writes an answer: commands without one, and failing
        // ones, must leave an empty string here, not the old text.
        char answer[40] = "stale";
        const int result = device_->SendCommand(command, answer, sizeof answer);
        return {result, answer};
    }

    // The position as the status query tells it, or nothing when the query fails.
    std::optional<std::string> Position()
    {
        Reply reply = Send("status bgm position");
        return reply.result == 0 ? std::optional(reply.answer) : std::nullopt;
    }

    // Expects a closed device, so a test that enters several states calls Restart first. The
    // ASSERTs leave only this function when they fail, not the calling test.
    void Enter(DeviceState state)
    {
        if (state == DeviceState::Closed) {
            return;
        }
        ASSERT_EQ(Send(OpenCommand(track_)).result, 0);
        if (state == DeviceState::Playing || state == DeviceState::Ended) {
            ASSERT_EQ(Send("seek bgm to start").result, 0);
            ASSERT_EQ(Send("play bgm notify").result, 0);
            // Playing stands at 500 ms of 2000. Ended has had 2500 ms, 500 more than the track
            // lasts.
            clock_.Advance(state == DeviceState::Playing ? 500 : TrackMs + 500);
        }
    }

    fixtures::TempFolder folder_;
    std::string track_;
    fixtures::FakeClock clock_;
    platform::SilentMusicOutput output_;
    // Held in an optional so that Restart can replace it; emplace destroys the old device before
    // building the new one on the same clock and output.
    std::optional<platform::SequencerDevice> device_;
};

// Each command on each state: its result, its answer, and the position 100 ms later (nothing
// when the device is closed then), which tells whether the track plays on.
TEST_F(SequencerDeviceTest, CommandTable)
{
    struct Row {
        DeviceState state;
        std::string command;
        bool succeeds;
        std::string answer;
        std::optional<std::string> positionAfter;
    };
    using S = DeviceState;
    const std::string reopen = OpenCommand(track_);
    // Seek also halts playing, so the position is still 0 after 100 ms, while play on a playing
    // track lets it run on from 500 to 600. At the end play doesn't start over: the position stays
    // at 2000 until a seek. A second open under the same name fails and leaves the current track
    // as it was.
    const std::vector<Row> rows{
        {S::Open, "seek bgm to start", true, "", "0"},
        {S::Open, "play bgm notify", true, "", "100"},
        {S::Open, "stop bgm", true, "", "0"},
        {S::Open, "close bgm", true, "", std::nullopt},
        {S::Open, "set bgm time format milliseconds", true, "", "0"},
        {S::Open, "status bgm length", true, "2000", "0"},
        {S::Open, "status bgm position", true, "0", "0"},
        {S::Open, reopen, false, "", "0"},

        {S::Playing, "seek bgm to start", true, "", "0"},
        {S::Playing, "play bgm notify", true, "", "600"},
        {S::Playing, "stop bgm", true, "", "500"},
        {S::Playing, "close bgm", true, "", std::nullopt},
        {S::Playing, "set bgm time format milliseconds", true, "", "600"},
        {S::Playing, "status bgm length", true, "2000", "600"},
        {S::Playing, "status bgm position", true, "500", "600"},
        {S::Playing, reopen, false, "", "600"},

        {S::Ended, "seek bgm to start", true, "", "0"},
        {S::Ended, "play bgm notify", true, "", "2000"},
        {S::Ended, "stop bgm", true, "", "2000"},
        {S::Ended, "close bgm", true, "", std::nullopt},
        {S::Ended, "set bgm time format milliseconds", true, "", "2000"},
        {S::Ended, "status bgm length", true, "2000", "2000"},
        {S::Ended, "status bgm position", true, "2000", "2000"},
        {S::Ended, reopen, false, "", "2000"},

        {S::Closed, "seek bgm to start", false, "", std::nullopt},
        {S::Closed, "play bgm notify", false, "", std::nullopt},
        {S::Closed, "stop bgm", false, "", std::nullopt},
        {S::Closed, "close bgm", false, "", std::nullopt},
        {S::Closed, "set bgm time format milliseconds", false, "", std::nullopt},
        {S::Closed, "status bgm length", false, "", std::nullopt},
        {S::Closed, "status bgm position", false, "", std::nullopt},
        {S::Closed, reopen, true, "", "0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(NameOf(row.state)) + ": " + row.command);
        Restart();
        Enter(row.state);
        const Reply reply = Send(row.command);
        EXPECT_EQ(reply.result == 0, row.succeeds);
        EXPECT_EQ(reply.answer, row.answer);
        clock_.Advance(100);
        EXPECT_EQ(Position(), row.positionAfter);
    }
}

TEST_F(SequencerDeviceTest, RefusesUnknownCommandsAndOtherNamesOnAnOpenTrack)
{
    Enter(DeviceState::Playing);
    for (const char* command : {"pause bgm", "status bgm mode", "set bgm time format frames",
                                "", "play music", "status music length", "close music"}) {
        SCOPED_TRACE(command);
        const Reply reply = Send(command);
        EXPECT_NE(reply.result, 0);
        EXPECT_EQ(reply.answer, "");
    }
    // The clock hasn't moved since Enter, so 500 shows that no refused command rewound or closed
    // the track.
    EXPECT_EQ(Position(), "500");
}

TEST_F(SequencerDeviceTest, PositionRunsOnlyWhilePlaying)
{
    Enter(DeviceState::Open);
    Send("play bgm notify");
    clock_.Advance(300);
    Send("stop bgm");
    clock_.Advance(1000);
    EXPECT_EQ(Position(), "300");
    Send("play bgm notify"); // goes on from where it stopped
    clock_.Advance(200);
    EXPECT_EQ(Position(), "500");
    clock_.Advance(5000);
    EXPECT_EQ(Position(), "2000");
    // The way the music repeats: back to the start and on again.
    Send("seek bgm to start");
    Send("play bgm notify");
    clock_.Advance(100);
    EXPECT_EQ(Position(), "100");
}

// Length and position on the device for tracks of one tempo, a tempo change and two tracks:
// halfway through, the position is half the length; past the end, it is the length.
TEST_F(SequencerDeviceTest, LengthAndPositionFollowTheTempo)
{
    // All three last 3000 ms: 4 quarters of 750 ms; one quarter at the default 500 ms plus 800 /
    // 480 quarters of 1500 ms, which is 500 + 2500; and 3 quarters of 1000 ms, with the tempo in
    // the first track and the notes in the second.
    const std::vector<std::pair<std::string, fixtures::Bytes>> tracks{
        {"one tempo", MidiFile(0, 480, {MidiTrack().Tempo(0, 750000).Note(0, 1920).End()})},
        {"tempo change", MidiFile(0, 480, {MidiTrack().Note(0, 480).Tempo(0, 1500000).Note(0, 800)
                                               .End()})},
        {"format 1, two tracks", MidiFile(1, 240, {MidiTrack().Tempo(0, 1000000).End(),
                                                   MidiTrack().Note(0, 720).End()})},
    };
    for (const auto& [name, bytes] : tracks) {
        SCOPED_TRACE(name);
        Restart();
        ASSERT_EQ(Send(OpenCommand(folder_.Write("TRACK.MID", bytes))).result, 0);
        EXPECT_EQ(Send("status bgm length").answer, "3000");
        Send("play bgm notify");
        clock_.Advance(1500);
        EXPECT_EQ(Position(), "1500");
        clock_.Advance(1501);
        EXPECT_EQ(Position(), "3000");
        clock_.Advance(10000);
        EXPECT_EQ(Position(), "3000");
        Send("close bgm");
    }
}

TEST_F(SequencerDeviceTest, ClosingLetsAnotherTrackOpen)
{
    const std::string game = folder_.Write("GAME.MID",
        MidiFile(1, 480, {MidiTrack().Tempo(0, 250000).End(), MidiTrack().Note(0, 1920).End()}));
    Enter(DeviceState::Playing);
    ASSERT_EQ(Send("stop bgm").result, 0);
    ASSERT_EQ(Send("close bgm").result, 0);
    ASSERT_EQ(Send(OpenCommand(game)).result, 0);
    EXPECT_EQ(Send("status bgm length").answer, "1000");
    // The new track starts at 0 and keeps nothing of the 500 ms played on the first.
    EXPECT_EQ(Position(), "0");
}

TEST_F(SequencerDeviceTest, AnswerIsCutToTheBufferAndThenCountsAsAnError)
{
    Enter(DeviceState::Open);
    // Room for two characters and the terminator, so the four digits of 2000 are cut to 20.
    char answer[3] = {'x', 'x', 'x'};
    EXPECT_NE(device_->SendCommand("status bgm length", answer, sizeof answer), 0);
    EXPECT_STREQ(answer, "20");
    EXPECT_NE(device_->SendCommand("status bgm length", answer, 0), 0);
    EXPECT_STREQ(answer, "20"); // a buffer of no size is not written
    // With no buffer at all the caller wants only the result, so nothing counts as cut.
    EXPECT_EQ(device_->SendCommand("status bgm length", nullptr, 0), 0);
    char exact[5];
    EXPECT_EQ(device_->SendCommand("status bgm length", exact, sizeof exact), 0);
    EXPECT_STREQ(exact, "2000");
}

TEST_F(SequencerDeviceTest, OpenFailsOnFilesThatAreNoMidiTrack)
{
    fixtures::Bytes lyingLength = fixtures::MidiOfSeconds(1);
    // Byte 21 is the lowest of the four bytes of the first track's length at offset 18; adding 40
    // makes it disagree with the data that follows.
    lyingLength[21] = static_cast<std::uint8_t>(lyingLength[21] + 40);
    const std::vector<std::pair<std::string, std::string>> cases{
        {"missing", folder_.PathOf("NONE.MID")},
        {"empty", folder_.Write("EMPTY.MID", {})},
        {"directory", folder_.MakeFolder("DIR.MID")},
        {"lying chunk length", folder_.Write("LYING.MID", lyingLength)},
        {"format 2", folder_.Write("F2.MID", MidiFile(2, 480, {MidiTrack().End()}))},
        {"wave file",
         folder_.Write("WAVE.MID", {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'})},
    };
    for (const auto& [name, path] : cases) {
        SCOPED_TRACE(name);
        Restart();
        EXPECT_NE(Send(OpenCommand(path)).result, 0);
        // A failed open leaves no half-open track: the status query and play must fail as on a
        // closed device.
        EXPECT_EQ(Position(), std::nullopt);
        EXPECT_NE(Send("play bgm notify").result, 0);
    }
}

// An output that cannot sound the file (no synthesiser, say) leaves the device closed.
TEST_F(SequencerDeviceTest, OpenFailsWhenTheOutputCannotLoad)
{
    struct RefusingOutput final : platform::MusicOutput {
        bool Load(std::vector<std::uint8_t>) override { return false; }
        void StartFromBeginning() override {}
        void Pause() override {}
        void Resume() override {}
        void Halt() override {}
        void Unload() override {}
    } refusing;
    // A device of its own, as the fixture's is tied to the silent output.
    platform::SequencerDevice device(clock_, refusing);
    EXPECT_NE(device.SendCommand(OpenCommand(track_), nullptr, 0), 0);
    EXPECT_NE(device.SendCommand("status bgm length", nullptr, 0), 0);
}

} // namespace
