#include "ServicesFixture.h"

#include "services/BackgroundMusic.h"
#include "services/SoundEffects.h"

#include "platform/toolkit/Form.h"
#include "platform/toolkit/Timer.h"
#include "platform/audio/ShortPathName.h"

#include <string>
#include <vector>

using services::BackgroundMusic;
using services::SoundEffects;
using Commands = std::vector<std::string>;

namespace {

class SoundAndMusicTest : public ServicesFixture {
protected:
    SoundAndMusicTest()
    {
        values.AppPath = folder.Path();
        folder.Write("MEDIA/02000001.WAV", "RIFF");
        folder.Write("MEDIA/TITLE.MID", "MThd");
        folder.Write("MEDIA/END.MID", "MThd");
        setup.Design(480, 320);
        repeat.SetInterval(1000);
        // Without this handler the ticks would lead nowhere and an ended track would stay silent.
        repeat.Tick = [this] { music.RepeatBgmStep(); };
        music.SetRepeatTimer(&repeat);
    }

    // The expected path is shortened with the platform's own function, so the comparison holds
    // wherever the temporary folder lies.
    std::string Open(const std::string& name) const
    {
        return "open " + platform::ShortPathName(folder.File("MEDIA/" + name)) + " type sequencer alias bgm";
    }
    // The track plays (position between start and end) or has ended.
    void TrackAt(int position, int length = 60000)
    {
        // The keys must match the last two strings of Status to the letter, since the answers are
        // looked up by command.
        device.Answers["status bgm length"] = std::to_string(length);
        device.Answers["status bgm position"] = std::to_string(position);
    }

    TemporaryFolder folder;
    RecordingSoundPlayer player;
    RecordingMusicDevice device;
    SoundEffects sfx{values, player};
    BackgroundMusic music{values, device};
    platform::Form setup{app, platform::ScaleMode::Twips};
    // Members are destroyed in reverse order, so the timer, whose tick calls music, goes before
    // music and before the form it sits on.
    platform::Timer repeat{setup};
};

// Sent before a found file is opened, because the alias bgm can name only one open track at a
// time; StopBgm sends the same pair.
const Commands Named = {"stop bgm", "close bgm"};
// Ends a PlayBgm call whenever the switch is on, even if no file was opened, and is what the
// repeat step sends for an ended track.
const Commands Restart = {"seek bgm to start", "play bgm notify"};
const Commands Status = {"set bgm time format milliseconds", "status bgm length", "status bgm position"};

Commands Join(std::initializer_list<Commands> parts)
{
    Commands all;
    for (const Commands& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

} // namespace

TEST_F(SoundAndMusicTest, SoundEffectPlaysOnlyWhileTheSwitchIsExactlyOnAndTheFileIsThere)
{
    struct Case {
        std::u16string Switch;
        const char* Name;
        bool Plays;
    };
    const Case cases[] = {
        {u"ON", "02000001", true}, {u"OFF", "02000001", false}, {u"on", "02000001", false},
        {u"", "02000001", false},  {u"ON", "03000001", false},
    };
    for (const Case& c : cases) {
        player.Played.clear();
        live.Sfx = c.Switch;
        sfx.PlaySfx(c.Name);
        EXPECT_EQ(player.Played, c.Plays ? std::vector<std::string>{folder.File("MEDIA/02000001.WAV")}
                                         : std::vector<std::string>{})
            << c.Name;
    }
    // A name that differs in letter case from the file on disk still finds it.
    folder.Write("MEDIA/01000002.wav", "RIFF");
    player.Played.clear();
    live.Sfx = u"ON";
    sfx.PlaySfx("01000002");
    EXPECT_EQ(player.Played, std::vector<std::string>{folder.File("MEDIA/01000002.wav")});
}

TEST_F(SoundAndMusicTest, EachMusicCallSendsExactlyItsCommands)
{
    struct Case {
        const char* Name;
        std::u16string Switch;
        std::function<void()> Call;
        Commands Expected;
    };
    // Each call is stored as a lambda so that it runs only after the loop has set its switch. A
    // missing or empty name skips stop, close and open, so a track that is already open simply
    // starts over.
    const Case cases[] = {
        {"named file", u"ON", [&] { music.PlayBgm("TITLE", true); }, Join({Named, {Open("TITLE.MID")}, Restart})},
        {"missing file", u"ON", [&] { music.PlayBgm("GAME", true); }, Restart},
        {"empty name", u"ON", [&] { music.PlayBgm("", false); }, Restart},
        {"switch off", u"OFF", [&] { music.PlayBgm("TITLE", true); }, {}},
        {"switch in lower case", u"on", [&] { music.PlayBgm("TITLE", true); }, {}},
        {"stop", u"ON", [&] { music.StopBgm(); }, Named},
        {"stop with the switch off", u"OFF", [&] { music.StopBgm(); }, Named},
        {"status", u"ON", [&] { music.IsBgmPlaying(); }, Status},
    };
    for (const Case& c : cases) {
        device.Commands.clear();
        live.Bgm = c.Switch;
        c.Call();
        EXPECT_EQ(device.Commands, c.Expected) << c.Name;
    }
}

TEST_F(SoundAndMusicTest, ShortPathThatDoesNotFitItsBufferLeavesTheOpenCommandWithoutAPath)
{
    // Three names of 150 letters with their slashes give 453 characters, before the temporary
    // folder and file name are added. The file does exist, so PlayBgm still sends its full
    // sequence, with two spaces where the path would be.
    const std::string deep = std::string(150, 'a') + "/" + std::string(150, 'b') + "/" + std::string(150, 'c') + "/";
    folder.Write(deep + "MEDIA/TITLE.MID", "MThd");
    values.AppPath = folder.File(deep);
    music.PlayBgm("TITLE", false);
    EXPECT_EQ(device.Commands, Join({Named, {"open  type sequencer alias bgm"}, Restart}));
}

TEST_F(SoundAndMusicTest, TrackIsPlayingOnlyBetweenItsStartAndItsEnd)
{
    struct Case {
        const char* Length;
        const char* Position;
        bool Playing;
    };
    // Playing means 0 < position < length after reading the leading digits: "1200ms" counts as
    // 1200, inside 60000, while "abc" and "x12" both become 0 and fail.
    const Case cases[] = {
        {"", "", false},           // no track open: both answers empty
        {"60000", "0", false},     // open, not started
        {"60000", "60000", false}, // at its end
        {"60000", "1", true},
        {"60000", "59999", true},
        {"60000", "1200ms", true}, // the digits at the start count
        {"abc", "x12", false},     // no digits give 0
    };
    for (const Case& c : cases) {
        device.Answers["status bgm length"] = c.Length;
        device.Answers["status bgm position"] = c.Position;
        EXPECT_EQ(music.IsBgmPlaying(), c.Playing) << c.Length << " " << c.Position;
    }
}

TEST_F(SoundAndMusicTest, TrackWithRepeatPlaysAgainWithinOneSecondOfItsEnd)
{
    music.PlayBgm("TITLE", true);
    EXPECT_TRUE(repeat.Enabled());
    TrackAt(30000);
    device.Commands.clear();
    // One timer interval, hence exactly one tick.
    Advance(1000);
    EXPECT_EQ(device.Commands, Status); // still playing: nothing more

    TrackAt(60000); // the end
    device.Commands.clear();
    Advance(1000);
    EXPECT_EQ(device.Commands, Join({Status, Restart}));

    // A closed switch at a tick sends nothing and leaves the timer running.
    live.Bgm = u"OFF";
    device.Commands.clear();
    Advance(1000);
    EXPECT_EQ(device.Commands, Commands{});
    EXPECT_TRUE(repeat.Enabled());
}

TEST_F(SoundAndMusicTest, RepeatTimerRunsFromAPlayWithRepeatToTheNextStop)
{
    music.PlayBgm("TITLE", false);
    EXPECT_FALSE(repeat.Enabled());
    live.Bgm = u"OFF";
    music.PlayBgm("TITLE", true);
    EXPECT_FALSE(repeat.Enabled()); // a closed switch does not touch the timer
    live.Bgm = u"ON";
    music.PlayBgm("TITLE", true);
    EXPECT_TRUE(repeat.Enabled());
    // Passing false does not switch a running repeat off, so END would be repeated too. To play a
    // track just once after a repeated one, call StopBgm first.
    music.PlayBgm("END", false);
    EXPECT_TRUE(repeat.Enabled()); // left as it was
    music.StopBgm();
    EXPECT_FALSE(repeat.Enabled());

    // "END" once after a stop: it plays to its end and stays silent.
    music.PlayBgm("END", false);
    TrackAt(60000);
    device.Commands.clear();
    Advance(5000);
    EXPECT_EQ(device.Commands, Commands{});
}

TEST_F(SoundAndMusicTest, WithoutAnyMusicFileTheRepeatKeepsRestartingAClosedDevice)
{
    music.PlayBgm("GAME", true);
    EXPECT_TRUE(repeat.Enabled());
    device.Commands.clear();
    // Two ticks. The device has no answers set, so length and position both read as 0, which
    // counts as not playing, and each tick sends the restart again.
    Advance(2000);
    EXPECT_EQ(device.Commands, Join({Status, Restart, Status, Restart}));
}
