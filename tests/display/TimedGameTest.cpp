#include "ProgramOnItsOwnDisplay.h"
#include "TypingOnTheKeypad.h"

#include "screens/ArticleFiles.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using platform::Rect;
using platform::Surface;

const std::u16string ScoreFont = u"AR PL UMing TW";
const std::u16string Article = u"今天下雨，我們在家裡看書。";

class TimedGame : public ProgramOnItsOwnDisplay {
protected:
    static bool ShowsPicture(const Surface& screen, const Surface& picture, int height = 598)
    {
        return ShowsPictureAt(screen, picture, ScreenLeft, ScreenTop, 800, height);
    }
};

TEST_F(TimedGame, AFifteenSecondGameTypedOnTheKeypadScoresWhatWasTypedRight)
{
    WriteProgramFile("DRAVIK.INI", "[Common]\r\nGameTime=15\r\nBGM=ON\r\nSFX=ON\r\nFont=AR PL UMing TW\r\n");
    std::filesystem::remove_all(ProgramFile("DOCTEST"));
    WriteProgramFile("DOCTEST/RAIN.B5", Utf16File(Article));
    ASSERT_TRUE(StartDisplay());
    const pid_t dravik = StartProgram();
    ASSERT_TRUE(WaitForWindow()) << ProgramOutput();
    const Surface setup = BuiltInPicture("SETUP.BMP");
    ASSERT_TRUE(WaitForScreen([&](const Surface& s) { return ShowsPictureAt(s, setup, 273, 225, 478, 80); }));

    ASSERT_TRUE(Key("space"));
    const Surface title = BuiltInPicture("TITLE.BMP");
    ASSERT_TRUE(WaitForScreen([&](const Surface& s) { return ShowsPicture(s, title); }, "title"));
    EXPECT_NE(ReadProgramFile("DRAVIK.INI").find("Font=AR PL UMing TW"), std::string::npos);

    // The game: the dissolves, the two messages, then typing opens with the keypad box.
    ASSERT_TRUE(Key("2"));
    const Surface box = BuiltInPicture("VANTUBOX.BMP");
    ASSERT_TRUE(WaitForScreen([&](const Surface& s) { return ShowsPictureAt(s, box, VantuBoxLeft, VantuBoxTop, 180, 4, 1); },
                              "typing-open", 15000));

    // 今 and 天 right; 下 skipped; 下's keys where 雨 stands (wrong: no mark lost, none was
    // there); 雨, "，" and 我 right; a backspace and 我 right again, still counted once.
    const std::string keys[] = {
        KeypadKeys(KeysOf(Article[0])), KeypadKeys(KeysOf(Article[1])), "space",
        KeypadKeys(KeysOf(Article[2])), KeypadKeys(KeysOf(Article[3])), KeypadKeys(KeysOf(Article[4])),
        KeypadKeys(KeysOf(Article[5])), "BackSpace", KeypadKeys(KeysOf(Article[5])),
    };
    for (const std::string& key : keys) {
        ASSERT_TRUE(Key(key));
    }
    Screenshot("typed");

    // Five characters in 15 seconds: 20 a minute.
    const Surface result = BuiltInPicture("RESULT.BMP");
    ASSERT_TRUE(WaitForScreen([&](const Surface& s) { return ShowsPicture(s, result, 180); }, "result", 30000));
    const Surface shown = Screenshot();
    const Surface expected = ResultScreenShowing(u"20", ScoreFont);
    EXPECT_TRUE(SameArea(shown, expected, Screen));
    // The comparison tells scores apart.
    EXPECT_FALSE(SameArea(ResultScreenShowing(u"16", ScoreFont), expected, Screen));

    ASSERT_TRUE(Key("Return"));
    EXPECT_TRUE(WaitForScreen([&](const Surface& s) { return ShowsPicture(s, title); }, "back-at-the-title"));
    ASSERT_TRUE(Key("3"));
    EXPECT_EQ(WaitForExit(dravik), 0);
}

} // namespace
