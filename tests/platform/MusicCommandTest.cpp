/*
 * Checks the text commands for the music device: ParseMusicCommand turns a line into a verb, a
 * device name and, for open, a file name, or gives nothing when the line isn't exactly one of the
 * known forms. ShortPathName prepares a path for the open command, and the parser must give back
 * the very same path.
 */
#include "platform/audio/MusicCommand.h"
#include "platform/audio/ShortPathName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::MusicCommand;
using platform::ParseMusicCommand;
using Verb = MusicCommand::Verb;

TEST(ParseMusicCommand, ReadsEachCommandOfTheDevice)
{
    struct Case {
        std::string text;
        Verb verb;
        std::string device;
        std::string file;
    };
    // Quotes let a file name hold blanks, and extra blanks around words don't count. Play gives
    // the same verb with or without notify. Verbs other than open leave the file empty.
    const std::vector<Case> cases{
        {"open /m/TITLE.MID type sequencer alias bgm", Verb::Open, "bgm", "/m/TITLE.MID"},
        {"open \"/my music/A.MID\" type sequencer alias bgm", Verb::Open, "bgm", "/my music/A.MID"},
        {"seek bgm to start", Verb::SeekToStart, "bgm", ""},
        {"play bgm notify", Verb::Play, "bgm", ""},
        {"play bgm", Verb::Play, "bgm", ""},
        {"stop bgm", Verb::Stop, "bgm", ""},
        {"close bgm", Verb::Close, "bgm", ""},
        {"set bgm time format milliseconds", Verb::SetMilliseconds, "bgm", ""},
        {"status bgm length", Verb::StatusLength, "bgm", ""},
        {"status bgm position", Verb::StatusPosition, "bgm", ""},
        {"  stop   bgm  ", Verb::Stop, "bgm", ""},
        {"status other position", Verb::StatusPosition, "other", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto command = ParseMusicCommand(c.text);
        ASSERT_TRUE(command.has_value());
        EXPECT_EQ(command->verb, c.verb);
        EXPECT_EQ(command->device, c.device);
        EXPECT_EQ(command->file, c.file);
    }
}

TEST(ParseMusicCommand, RefusesAnythingElse)
{
    // Near misses of valid commands: missing or surplus words, an unsupported type or setting,
    // capitals, an empty file name, a blank outside quotes, and quotes that are unclosed or touch
    // other text.
    for (const char* text : {"", "   ", "stop", "pause bgm", "resume bgm", "status bgm mode",
                             "status bgm", "set bgm time format frames", "seek bgm to end",
                             "play bgm from 0", "stop bgm now", "close all bgm",
                             "open  type sequencer alias bgm", "open /a.MID type sequencer alias",
                             "open /a.MID type waveaudio alias bgm",
                             "open /a b.MID type sequencer alias bgm",
                             "open \"/a.MID type sequencer alias bgm",
                             "open \"/a\"b type sequencer alias bgm",
                             "open /a\"b\" type sequencer alias bgm",
                             "open \"/a.MID\\", "STOP BGM"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseMusicCommand(text).has_value());
    }
}

// Whatever the folder names hold, the short path stands in the open command as one file name.
TEST(ShortPathName, SurvivesTheOpenCommandUnchanged)
{
    // The hard paths hold quotes, backslashes, tabs, or a blank before a slash. One even contains
    // a quote followed by the words of an open command, which must stay part of the file name and
    // not set the alias.
    for (const std::string path :
         {"/home/user/Dravik/MEDIA/TITLE.MID", "/home/my user/My Music/MEDIA/GAME.MID",
          "/tmp/a\"b/END.MID", "/tmp/back\\slash\\/x.MID",
          "/tmp/x\" type sequencer alias evil \"/y.MID", "/tmp/tab\there/x.MID",
          "/tmp/ends with blank /x.MID", "/tmp/\xe9\x9f\xb3\xe6\xa8\x82/x.MID"}) {
        SCOPED_TRACE(path);
        auto command = ParseMusicCommand("open " + platform::ShortPathName(path)
                                         + " type sequencer alias bgm");
        ASSERT_TRUE(command.has_value());
        EXPECT_EQ(command->verb, Verb::Open);
        EXPECT_EQ(command->file, path);
        EXPECT_EQ(command->device, "bgm");
    }
}

} // namespace
