#include "ProgramOnItsOwnDisplay.h"
#include "TypingOnTheKeypad.h"

#include "screens/ArticleFiles.h"
#include "services/ArticleLoader.h"
#include "services/TextTable.h"

#include "platform/system/Utf8.h"
#include "platform/headless/VirtualClock.h"

#include <signal.h>

#include <cstdio>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace {

using platform::Rect;
using platform::Surface;

// The setup dialog on a 1024 x 768 screen: its inside starts one pixel within its border.
constexpr int DialogInsideLeft = 273;
constexpr int DialogInsideTop = 225;
// The middles of the down arrows of the game length and of the music switch.
constexpr int GameTimeDownX = DialogInsideLeft + 376;
constexpr int GameTimeDownY = DialogInsideTop + 124;
constexpr int MusicDownX = DialogInsideLeft + 376;
constexpr int MusicDownY = DialogInsideTop + 164;
// More presses than the 33 steps from 180 down to 15, which then stays.
constexpr int GameTimeDownPresses = 40;

constexpr Rect SquareOfKey9{ScreenLeft + 628 + 2 * 56, ScreenTop + 368, 32, 32};
// The mascot's embarrassed face, shown over the practice background's lower-left corner.
constexpr int FaceLeft = ScreenLeft;
constexpr int FaceTop = ScreenTop + 400;
constexpr int FaceHeight = 198;

constexpr int TutorialPages = 7;
constexpr int GameSeconds = 15;
constexpr int PageWaitMs = 20000;
constexpr int GameWaitMs = 40000;

// Each of these characters stands in one candidate list only, so its keys are the only way to it.
const std::u16string Article = u"今天我們看，";

std::string Repeated(const std::string& key, std::size_t times)
{
    std::string keys;
    for (std::size_t i = 0; i < times; ++i) {
        keys += (keys.empty() ? "" : " ") + key;
    }
    return keys;
}

// How many characters the practice article holds before its end marker, as the loader makes it
// from the one file of a folder.
std::size_t ArticleLength(const std::string& folder)
{
    services::TextTable texts;
    platform::VirtualClock clock;
    const std::u16string text = services::ArticleLoader(texts, clock).LoadArticle(folder);
    return text.find(services::ArticleLoader::EndMarker);
}

// A value of the settings file as written, section and all alike.
std::string SettingOf(const std::string& settings, const std::string& key)
{
    const std::size_t at = settings.find("\n" + key + "=");
    if (at == std::string::npos) {
        return {};
    }
    const std::size_t start = at + key.size() + 2;
    std::string value = settings.substr(start, settings.find('\n', start) - start);
    if (!value.empty() && value.back() == '\r') {
        value.pop_back();
    }
    return value;
}

class UserSession : public ProgramOnItsOwnDisplay {
protected:
    UserSession()
    {
        std::filesystem::remove_all(ProgramFile("DOCEX"));
        std::filesystem::remove_all(ProgramFile("DOCTEST"));
        WriteProgramFile("DOCEX/SHORT.B5", Utf16File(Article));
        WriteProgramFile("DOCTEST/SHORT.B5", Utf16File(Article));
    }

    ~UserSession() override
    {
        std::printf("resident memory by stage (kB):%s\n", memoryFigures_.c_str());
        RecordProperty("VmRSSkB", memoryFigures_);
    }

    static bool ShowsPicture(const Surface& screen, const Surface& picture, int height = 598)
    {
        return ShowsPictureAt(screen, picture, ScreenLeft, ScreenTop, 800, height);
    }

    // The program's resident memory now, in kB, noted under the stage's name.
    long NoteResidentMemory(pid_t pid, const std::string& stage)
    {
        std::ifstream status("/proc/" + std::to_string(pid) + "/status");
        std::string line;
        long kilobytes = -1;
        while (std::getline(status, line)) {
            if (line.rfind("VmRSS:", 0) == 0) {
                kilobytes = std::stol(line.substr(6));
            }
        }
        memoryFigures_ += " " + stage + "=" + std::to_string(kilobytes);
        return kilobytes;
    }

    // From a fresh start to the title menu: the dialog closed with a key, the settings as they
    // were.
    pid_t StartAtTheTitle()
    {
        if (!StartDisplay()) {
            return -1;
        }
        const pid_t dravik = StartProgram();
        EXPECT_TRUE(WaitForWindow()) << ProgramOutput();
        const Surface setup = BuiltInPicture("SETUP.BMP");
        EXPECT_TRUE(WaitForScreen([&](const Surface& s) { return ShowsPictureAt(s, setup, DialogInsideLeft, DialogInsideTop, 478, 80); }));
        EXPECT_TRUE(Key("space"));
        EXPECT_TRUE(WaitForScreen([&](const Surface& s) { return ShowsPicture(s, title_); }));
        return dravik;
    }

    const Surface title_ = BuiltInPicture("TITLE.BMP");

private:
    std::string memoryFigures_;
};

TEST_F(UserSession, FromTheDialogThroughTutorialPracticeAndAGameToTheEnd)
{
    ASSERT_TRUE(StartDisplay());
    const pid_t dravik = StartProgram();
    ASSERT_TRUE(WaitForWindow()) << ProgramOutput();

    // The dialog: the game length stepped down to its least, the music switched off.
    const Surface setup = BuiltInPicture("SETUP.BMP");
    ASSERT_TRUE(WaitForScreen(
        [&](const Surface& s) { return ShowsPictureAt(s, setup, DialogInsideLeft, DialogInsideTop, 478, 80); }));
    NoteResidentMemory(dravik, "dialog");
    ASSERT_TRUE(RunOnDisplay("xdotool mousemove " + std::to_string(GameTimeDownX) + " " + std::to_string(GameTimeDownY) +
                             " click --repeat " + std::to_string(GameTimeDownPresses) + " --delay 40 1"));
    ASSERT_TRUE(Click(MusicDownX, MusicDownY));
    Screenshot("setup-dialog");
    ASSERT_TRUE(Key("space"));

    ASSERT_TRUE(WaitForScreen([&](const Surface& s) { return ShowsPicture(s, title_); }, "title"));
    const std::string settings = ReadProgramFile("DRAVIK.INI");
    EXPECT_EQ(SettingOf(settings, "GameTime"), "15") << settings;
    EXPECT_EQ(SettingOf(settings, "BGM"), "OFF") << settings;
    EXPECT_EQ(SettingOf(settings, "SFX"), "ON") << settings;
    const std::u16string font = platform::FromUtf8(SettingOf(settings, "Font"));
    EXPECT_FALSE(font.empty()) << settings;
    NoteResidentMemory(dravik, "title");

    // The tutorial: Enter, then a key for every page; the key on the last page goes back.
    ASSERT_TRUE(Key("Return"));
    for (int page = 0; page < TutorialPages; ++page) {
        const Surface picture = BuiltInPicture("TUTOR" + std::to_string(page) + ".BMP");
        ASSERT_TRUE(WaitForScreen([&](const Surface& s) { return ShowsPicture(s, picture); },
                                  page == 0 ? "tutorial-first-page" : "", PageWaitMs))
            << "page " << page;
        ASSERT_TRUE(Key("space"));
    }
    ASSERT_TRUE(WaitForScreen([&](const Surface& s) { return ShowsPicture(s, title_); }, "", PageWaitMs));
    NoteResidentMemory(dravik, "tutorial");

    // Practice: two copies of the article typed on the keypad, one wrong digit on the way.
    ASSERT_TRUE(Key("1"));
    const Surface practise = BuiltInPicture("PRACTISE.BMP");
    const Surface box = BuiltInPicture("VANTUBOX.BMP");
    const Surface face = BuiltInPicture("FACE.BMP");
    const auto showsPractice = [&](const Surface& s) {
        return ShowsPicture(s, practise, 90) && ShowsPictureAt(s, box, VantuBoxLeft, VantuBoxTop, 180, 4, 1);
    };
    const auto showsFace = [&](const Surface& s) {
        return ShowsPictureAt(s, face, FaceLeft, FaceTop, 200, FaceHeight, 5);
    };
    ASSERT_TRUE(WaitForScreen(showsPractice));
    EXPECT_FALSE(showsFace(Screenshot()));
    NoteResidentMemory(dravik, "practice-open");
    const std::size_t length = ArticleLength(ProgramFile("DOCEX") + "/");
    ASSERT_GT(length, 2 * Article.size());
    for (std::size_t i = 0; i < 2 * Article.size(); ++i) {
        const std::string keys = KeysOf(Article[i % Article.size()]);
        if (i == 3) {
            // 們 starts with 9: a 1 is wrong, is not passed on, and the hint blinks the 9.
            ASSERT_EQ(keys[0], '9');
            ASSERT_TRUE(Key("KP_1"));
            EXPECT_TRUE(WaitForScreen(showsFace));
            EXPECT_TRUE(WaitForScreen([&](const Surface& s) { return AreaIs(s, SquareOfKey9, White) && showsFace(s); },
                                      "practice-hint"));
        }
        ASSERT_TRUE(Key(KeypadKeys(keys)));
    }
    EXPECT_TRUE(WaitForScreen([&](const Surface& s) { return showsPractice(s) && !showsFace(s); }, "practice"));
    NoteResidentMemory(dravik, "practice-typed");
    // The rest of the article skipped with space up to the end marker; the key there leaves.
    ASSERT_TRUE(RunOnDisplay("xdotool key --delay 2 " + Repeated("space", length - 2 * Article.size()), 120000));
    EXPECT_TRUE(WaitForScreen(showsPractice, "practice-at-the-end-marker"));
    ASSERT_TRUE(Key("KP_5"));
    ASSERT_TRUE(WaitForScreen([&](const Surface& s) { return ShowsPicture(s, title_); }));
    NoteResidentMemory(dravik, "practice-left");

    // The game: 今 and 天 right, 我 skipped, 們 and 看 right; four in fifteen seconds are 16 a
    // minute.
    ASSERT_TRUE(Key("2"));
    ASSERT_TRUE(WaitForScreen(
        [&](const Surface& s) { return ShowsPictureAt(s, box, VantuBoxLeft, VantuBoxTop, 180, 4, 1); }, "", GameWaitMs));
    for (const std::string& keys : {KeypadKeys(KeysOf(Article[0])), KeypadKeys(KeysOf(Article[1])), std::string("space"),
                                    KeypadKeys(KeysOf(Article[3])), KeypadKeys(KeysOf(Article[4]))}) {
        ASSERT_TRUE(Key(keys));
    }
    Screenshot("game");
    NoteResidentMemory(dravik, "game");
    const Surface resultPicture = BuiltInPicture("RESULT.BMP");
    ASSERT_TRUE(WaitForScreen([&](const Surface& s) { return ShowsPicture(s, resultPicture, 180); }, "result",
                              GameWaitMs + GameSeconds * 1000));
    const Surface expected = ResultScreenShowing(u"16", font);
    EXPECT_TRUE(WaitForScreen([&](const Surface& s) { return SameArea(s, expected, Screen); }));
    EXPECT_FALSE(SameArea(ResultScreenShowing(u"20", font), expected, Screen)) << "the comparison tells scores apart";
    NoteResidentMemory(dravik, "result");

    ASSERT_TRUE(Key("Return"));
    ASSERT_TRUE(WaitForScreen([&](const Surface& s) { return ShowsPicture(s, title_); }));
    NoteResidentMemory(dravik, "title-again");
    ASSERT_TRUE(Key("3"));
    EXPECT_EQ(WaitForExit(dravik), 0);
    EXPECT_EQ(ReadProgramFile("DRAVIK.INI"), settings);
}

// How the program is ended from outside, and on which screen.
enum class EndedBy {
    CloseAsked,       // WM_DELETE_WINDOW, as a window manager's close button asks
    WindowDestroyed,  // another client destroys the window outright
    Sigterm,
    Sighup,           // the terminal or the session closed
};

enum class EndedDuring {
    TheTitle,
    AGame,
    TheFarewellBox, // the tutorial's hidden message, a box of the program's own
};

struct Ending {
    const char* Name;
    EndedBy How;
    EndedDuring When;
};
void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.Name; }

class UserSessionEnding : public UserSession, public ::testing::WithParamInterface<Ending> {};

TEST_P(UserSessionEnding, EndsWithStatusZeroAndTheSettingsWhole)
{
    const Ending ending = GetParam();
    const pid_t dravik = StartAtTheTitle();
    ASSERT_GT(dravik, 0);
    const std::string settings = ReadProgramFile("DRAVIK.INI");
    ASSERT_NE(settings.find("[Common]"), std::string::npos);
    std::string windowTitle = "Dravik";
    if (ending.When == EndedDuring::AGame) {
        ASSERT_TRUE(Key("2"));
        const Surface box = BuiltInPicture("VANTUBOX.BMP");
        ASSERT_TRUE(WaitForScreen(
            [&](const Surface& s) { return ShowsPictureAt(s, box, VantuBoxLeft, VantuBoxTop, 180, 4, 1); }, "",
            GameWaitMs));
    } else if (ending.When == EndedDuring::TheFarewellBox) {
        ASSERT_TRUE(Key("Return"));
        const Surface page = BuiltInPicture("TUTOR0.BMP");
        ASSERT_TRUE(WaitForScreen([&](const Surface& s) { return ShowsPicture(s, page); }));
        // The press area over the mascot's name: x 689 to 720, y 537 to 544 of the page.
        ASSERT_TRUE(Click(ScreenLeft + 704, ScreenTop + 540));
        windowTitle = "The author ...";
        ASSERT_TRUE(WaitForWindow(1, windowTitle)) << "no farewell box";
    }
    const std::vector<std::string> windows = WindowsNamed(windowTitle);
    ASSERT_EQ(windows.size(), 1u);
    switch (ending.How) {
    case EndedBy::CloseAsked:
        ASSERT_TRUE(RunOnDisplay(std::string("/usr/bin/python3 ") + DRAVIK_SOURCE_DIR +
                                 "/tests/display/ask-window-to-close.py " + windows.front()));
        break;
    case EndedBy::WindowDestroyed:
        ASSERT_TRUE(RunOnDisplay("xdotool windowclose " + windows.front()));
        break;
    case EndedBy::Sigterm:
        Signal(dravik, SIGTERM);
        break;
    case EndedBy::Sighup:
        Signal(dravik, SIGHUP);
        break;
    }
    EXPECT_EQ(WaitForExit(dravik), 0) << ProgramOutput();
    EXPECT_TRUE(WindowsNamed().empty());
    EXPECT_TRUE(WindowsNamed(windowTitle).empty());
    EXPECT_EQ(ReadProgramFile("DRAVIK.INI"), settings);
}

INSTANTIATE_TEST_SUITE_P(FromOutside, UserSessionEnding,
                         ::testing::Values(Ending{"CloseAskedAtTheTitle", EndedBy::CloseAsked, EndedDuring::TheTitle},
                                           Ending{"CloseAskedDuringAGame", EndedBy::CloseAsked, EndedDuring::AGame},
                                           Ending{"CloseAskedDuringTheFarewellBox", EndedBy::CloseAsked,
                                                  EndedDuring::TheFarewellBox},
                                           Ending{"WindowDestroyedAtTheTitle", EndedBy::WindowDestroyed,
                                                  EndedDuring::TheTitle},
                                           Ending{"WindowDestroyedDuringAGame", EndedBy::WindowDestroyed,
                                                  EndedDuring::AGame},
                                           Ending{"WindowDestroyedDuringTheFarewellBox", EndedBy::WindowDestroyed,
                                                  EndedDuring::TheFarewellBox},
                                           Ending{"SigtermDuringAGame", EndedBy::Sigterm, EndedDuring::AGame},
                                           Ending{"SigtermDuringTheFarewellBox", EndedBy::Sigterm,
                                                  EndedDuring::TheFarewellBox},
                                           Ending{"SighupAtTheTitle", EndedBy::Sighup, EndedDuring::TheTitle},
                                           Ending{"SighupDuringAGame", EndedBy::Sighup, EndedDuring::AGame},
                                           Ending{"SighupDuringTheFarewellBox", EndedBy::Sighup,
                                                  EndedDuring::TheFarewellBox}),
                         [](const auto& test) { return std::string(test.param.Name); });

} // namespace
