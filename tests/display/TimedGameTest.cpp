#include "ProgramOnItsOwnDisplay.h"

#include "screens/FrmResult.h"
#include "screens/FrmSetup.h"
#include "screens/ProgramWindows.h"
#include "services/ServicesFixture.h"
#include "services/SharedModule.h"

#include "engine/CandidateData.h"
#include "platform/toolkit/Application.h"
#include "platform/system/Random.h"
#include "platform/headless/HeadlessVideo.h"
#include "platform/headless/VirtualClock.h"
#include "platform/text/FontconfigTextRenderer.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using platform::Rect;
using platform::Surface;

// The 800 x 598 screens, centred on a 1024 x 768 screen.
constexpr int ScreenLeft = 112;
constexpr int ScreenTop = 85;
constexpr Rect Screen{ScreenLeft, ScreenTop, 800, 598};
// The keypad box, drawn when typing opens.
constexpr int VantuBoxLeft = ScreenLeft + 610;
constexpr int VantuBoxTop = ScreenTop + 350;
const std::u16string ScoreFont = u"AR PL UMing TW";
const std::u16string Article = u"今天下雨，我們在家裡看書。";

// The keys of a character as the keypad types it: its key code, a "0" for every page before its
// own, then the key of its place on the page ("0" alone opens the punctuation list).
std::string KeysOf(char16_t character)
{
    for (const engine::CandidateRow& row : engine::BuiltInCandidateRows) {
        const std::size_t at = row.Candidates.find(character);
        if (at == std::u16string_view::npos) {
            continue;
        }
        std::string keys = row.KeyCode == "000" ? "0" : std::string(row.KeyCode);
        keys += std::string(at / 9, '0');
        keys += static_cast<char>('1' + at % 9);
        return keys;
    }
    ADD_FAILURE() << "no key code for " << static_cast<int>(character);
    return {};
}

// The same keys on the numeric keypad, by their X names.
std::string KeypadKeys(const std::string& digits)
{
    std::string names;
    for (const char digit : digits) {
        names += std::string(names.empty() ? "" : " ") + "KP_" + digit;
    }
    return names;
}

std::string Utf16File(const std::u16string& text)
{
    std::string bytes = "\xFF\xFE";
    for (const char16_t unit : text) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

// The result screen with a score, composed by the headless backend with the real fonts: the
// SDL display composes the same pixels.
Surface ResultScreenShowing(const std::u16string& score)
{
    platform::HeadlessVideo video({1024, 768, 15.0f});
    platform::VirtualClock clock;
    platform::FontconfigTextRenderer text;
    platform::Application app(video, clock, text);
    platform::Random random;
    RecordingSoundPlayer sounds;
    RecordingMusicDevice music;
    services::SharedModule module(app, random, sounds, music, platform::LoadPictureFile);
    module.AppPath = "/nonexistent/";
    module.ScaleFactor = 1.0f;
    screens::ProgramWindows windows(app, module, screens::StartupFacts{"/nonexistent/", false});
    windows.Setup().LblFontName.SetCaption(ScoreFont);
    screens::FrmResult& result = windows.Result();
    result.Load();
    result.LblCPM.SetCaption(score);
    result.LblCPMBG.SetCaption(score);
    result.Show();
    app.RunPending();
    return app.Screen().Clone();
}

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
    const Surface expected = ResultScreenShowing(u"20");
    EXPECT_TRUE(SameArea(shown, expected, Screen));
    // The comparison tells scores apart.
    EXPECT_FALSE(SameArea(ResultScreenShowing(u"16"), expected, Screen));

    ASSERT_TRUE(Key("Return"));
    EXPECT_TRUE(WaitForScreen([&](const Surface& s) { return ShowsPicture(s, title); }, "back-at-the-title"));
    ASSERT_TRUE(Key("3"));
    EXPECT_EQ(WaitForExit(dravik), 0);
}

} // namespace
