#include "ProgramOnItsOwnDisplay.h"

#include <signal.h>

#include <cerrno>
#include <cstring>
#include <map>

namespace {

using platform::Rect;
using platform::Rgb;

// The setup dialog on a 1024 x 768 screen: 480 x 320 pixels outside, centred, with a one-pixel
// border; its controls stand in pixels from the top-left corner of its inside.
constexpr Rect Dialog{272, 224, 480, 320};
constexpr int InsideLeft = Dialog.Left + 1;
constexpr int InsideTop = Dialog.Top + 1;
constexpr platform::Color BorderColour = Rgb(64, 64, 64);
constexpr Rect FontNameLabel{InsideLeft + 236, InsideTop + 228, 126, 25};
constexpr int FontNameUpX = InsideLeft + 360 + 16;
constexpr int FontNameUpY = InsideTop + 220 + 8;
constexpr int AboutX = InsideLeft + 160 + 32;
constexpr int AboutY = InsideTop + 260 + 16;
// The 800 x 598 screens, centred on 1024 x 768.
constexpr int ScreenLeft = 112;
constexpr int ScreenTop = 85;

class WholeProgram : public ProgramOnItsOwnDisplay {
protected:
    // Starts the X server and the program, and waits for the dialog to show.
    pid_t StartAtTheSetupDialog()
    {
        if (!StartDisplay()) {
            return -1;
        }
        const pid_t dravik = StartProgram();
        EXPECT_TRUE(WaitForWindow()) << ProgramOutput();
        EXPECT_TRUE(WaitForScreen([](const platform::Surface& s) { return ShowsTheDialog(s); }, "setup-dialog"))
            << ProgramOutput();
        return dravik;
    }

    static bool ShowsTheDialog(const platform::Surface& screen)
    {
        static const platform::Surface background = BuiltInPicture("SETUP.BMP");
        // The dialog's title band and its left column hold no value label.
        return screen.At(Dialog.Left, Dialog.Top) == BorderColour &&
               screen.At(Dialog.Right() - 1, Dialog.Bottom() - 1) == BorderColour &&
               screen.At(Dialog.Left - 1, Dialog.Top - 1) == Black &&
               ShowsPictureAt(screen, background, InsideLeft, InsideTop, 478, 80) &&
               ShowsPictureAt(screen, background, InsideLeft, InsideTop, 220, 318);
    }

    // Whether the screen shows a built-in 800 x 600 picture as the centred window (its two
    // bottom rows are not shown).
    static bool ShowsScreen(const platform::Surface& screen, const char* picture)
    {
        const platform::Surface& shown = Pictures(picture);
        return ShowsPictureAt(screen, shown, ScreenLeft, ScreenTop, 800, 598);
    }
    static const platform::Surface& Pictures(const std::string& name)
    {
        static std::map<std::string, platform::Surface> decoded;
        auto found = decoded.find(name);
        if (found == decoded.end()) {
            found = decoded.emplace(name, BuiltInPicture(name)).first;
        }
        return found->second;
    }

    // White all round the title menu, which stands centred in front of it (x 112 to 911).
    static bool ShowsTheWhiteBackdrop(const platform::Surface& screen)
    {
        return screen.At(1023, 767) == White && screen.At(1023, 0) == White && screen.At(0, 767) == White &&
               screen.At(Dialog.Right() + 200, Dialog.Top) == White;
    }
};

TEST_F(WholeProgram, TheDialogShowsCentredAFontArrowChangesTheFontAndAKeyClosesIt)
{
    const pid_t dravik = StartAtTheSetupDialog();
    ASSERT_GT(dravik, 0);
    const platform::Surface before = Screenshot();

    ASSERT_TRUE(Click(FontNameUpX, FontNameUpY));
    EXPECT_TRUE(WaitForScreen(
        [&](const platform::Surface& s) { return !SameArea(s, before, FontNameLabel) && ShowsTheDialog(s); },
        "font-arrow-clicked"));

    ASSERT_TRUE(Key("space"));
    EXPECT_TRUE(WaitForScreen([](const platform::Surface& s) { return ShowsTheWhiteBackdrop(s); }, "backdrop"));
    const std::string settings = ReadProgramFile("DRAVIK.INI");
    for (const char* key : {"GameTime=180\n", "BGM=ON\n", "SFX=ON\n", "Font="}) {
        EXPECT_NE(settings.find(key), std::string::npos) << key << " in\n" << settings;
    }
    EXPECT_TRUE(IsRunning(dravik));
}

TEST_F(WholeProgram, TheTitleStandsOnWhiteTheTutorialTurnsAPageEscComesBackAndThreeEnds)
{
    const pid_t dravik = StartAtTheSetupDialog();
    ASSERT_GT(dravik, 0);
    ASSERT_TRUE(Key("space"));
    ASSERT_TRUE(WaitForScreen(
        [](const platform::Surface& s) { return ShowsTheWhiteBackdrop(s) && ShowsScreen(s, "TITLE.BMP"); },
        "title-menu"));

    ASSERT_TRUE(Key("Return"));
    ASSERT_TRUE(WaitForScreen([](const platform::Surface& s) { return ShowsScreen(s, "TUTOR0.BMP"); }, "tutorial"));
    ASSERT_TRUE(Key("space"));
    ASSERT_TRUE(
        WaitForScreen([](const platform::Surface& s) { return ShowsScreen(s, "TUTOR1.BMP"); }, "tutorial-page-turned"));
    ASSERT_TRUE(Key("Escape"));
    ASSERT_TRUE(WaitForScreen(
        [](const platform::Surface& s) { return ShowsTheWhiteBackdrop(s) && ShowsScreen(s, "TITLE.BMP"); },
        "title-again"));

    ASSERT_TRUE(Key("3"));
    EXPECT_EQ(WaitForExit(dravik), 0);
    EXPECT_TRUE(WindowsNamed().empty());
    const std::string settings = ReadProgramFile("DRAVIK.INI");
    EXPECT_EQ(settings.rfind("[Common]\nGameTime=180\nBGM=ON\nSFX=ON\nFont=", 0), 0u) << settings;
}

// The About box is the program's own, drawn over the dialog: centred on it and closed by its
// OK, after which the dialog takes clicks again.
TEST_F(WholeProgram, TheAboutBoxStandsCentredOverTheDialogAndItsOkClosesIt)
{
    const pid_t dravik = StartAtTheSetupDialog();
    ASSERT_GT(dravik, 0);
    ASSERT_TRUE(Click(AboutX, AboutY));
    ASSERT_TRUE(WaitForWindow(1, "Copyrights Information")) << "no About box";
    const platform::Surface shown = Screenshot("about-box");
    const Rect box = MessageBoxOn(shown);
    EXPECT_NEAR(box.Left + box.Width / 2, Dialog.Left + Dialog.Width / 2, 2);
    EXPECT_NEAR(box.Top + box.Height / 2, Dialog.Top + Dialog.Height / 2, 2);
    EXPECT_TRUE(ShowsIconIn(shown, "MSGINFO.BMP", box));
    // Its OK button stands centred at its bottom.
    ASSERT_TRUE(Click(box.Left + box.Width / 2, box.Bottom() - 24));
    ASSERT_TRUE(WaitForScreen([](const platform::Surface& s) { return ShowsTheDialog(s); }));
    EXPECT_TRUE(WindowsNamed("Copyrights Information").empty());
    EXPECT_TRUE(IsRunning(dravik));
}

// A signal ends the program the normal way at the dialog and at once while a box is up: status
// 0, nothing logged, the settings file as it was.
struct SignalCase {
    int Signal;
    bool DuringTheAboutBox;
};

class WholeProgramSignalled : public WholeProgram, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(WholeProgramSignalled, EndsTheProgramAtOnceWithTheSettingsAsTheyWere)
{
    const std::string settings = "[Common]\r\nGameTime=300\r\nBGM=OFF\r\n";
    WriteProgramFile("DRAVIK.INI", settings);
    const pid_t dravik = StartAtTheSetupDialog();
    ASSERT_GT(dravik, 0);
    if (GetParam().DuringTheAboutBox) {
        ASSERT_TRUE(Click(AboutX, AboutY));
        ASSERT_TRUE(WaitForWindow(1, "Copyrights Information")) << "no About box";
    }
    Signal(dravik, GetParam().Signal);
    EXPECT_EQ(WaitForExit(dravik, 3000), 0);
    EXPECT_TRUE(WindowsNamed("Copyrights Information").empty());
    EXPECT_TRUE(WindowsNamed().empty());
    EXPECT_EQ(ReadProgramFile("DRAVIK.INI"), settings);
    EXPECT_EQ(ProgramOutput(), "") << "nothing is logged, not even by the sound libraries";
}

INSTANTIATE_TEST_SUITE_P(Signals, WholeProgramSignalled,
                         ::testing::Values(SignalCase{SIGTERM, false}, SignalCase{SIGHUP, false},
                                           SignalCase{SIGTERM, true}, SignalCase{SIGINT, true},
                                           SignalCase{SIGHUP, true}),
                         [](const auto& test) {
                             return std::string(sigabbrev_np(test.param.Signal)) +
                                    (test.param.DuringTheAboutBox ? "DuringTheAboutBox" : "AtTheDialog");
                         });

// Killed outright while a box is up, the program leaves nothing behind: no process holds the
// display or the single-instance lock, and the next start shows the dialog.
TEST_F(WholeProgram, KilledWhileABoxIsUpItLeavesNothingAndTheNextStartShowsTheDialog)
{
    const pid_t dravik = StartAtTheSetupDialog();
    ASSERT_GT(dravik, 0);
    ASSERT_TRUE(Click(AboutX, AboutY));
    ASSERT_TRUE(WaitForWindow(1, "Copyrights Information")) << "no About box";
    Signal(dravik, SIGKILL);
    EXPECT_FALSE(WaitForExit(dravik).has_value()) << "ended by the signal";
    // The program was started in a process group of its own: nothing of it is left there.
    EXPECT_NE(::kill(-dravik, 0), 0);
    EXPECT_EQ(errno, ESRCH);
    EXPECT_TRUE(WindowsNamed("Copyrights Information").empty());
    EXPECT_TRUE(WindowsNamed().empty());

    const pid_t again = StartProgram();
    ASSERT_TRUE(WaitForWindow()) << ProgramOutput();
    EXPECT_TRUE(WaitForScreen([](const platform::Surface& s) { return ShowsTheDialog(s); }, "dialog-after-kill"));
    Key("space");
    EXPECT_TRUE(WaitForScreen([](const platform::Surface& s) { return ShowsTheWhiteBackdrop(s); }));
    EXPECT_TRUE(IsRunning(again));
}

TEST_F(WholeProgram, ASecondStartWhileTheFirstRunsShowsTheMessageCentredOnTheScreenAndEnds)
{
    const pid_t first = StartAtTheSetupDialog();
    ASSERT_GT(first, 0);
    const std::vector<std::string> before = WindowsNamed();
    ASSERT_EQ(before.size(), 1u);

    const pid_t second = StartProgram();
    ASSERT_TRUE(WaitForWindow(2)) << "no message box";
    std::string box;
    for (const std::string& id : WindowsNamed()) {
        if (id != before.front()) {
            box = id;
        }
    }
    ASSERT_FALSE(box.empty());
    // Its own OS window holds the box alone, centred on the screen, in front of the first
    // program's dialog.
    const Rect place = WindowPlace(box);
    EXPECT_NEAR(place.Left + place.Width / 2, 512, 1);
    EXPECT_NEAR(place.Top + place.Height / 2, 384, 1);
    EXPECT_LT(place.Width, 480);
    const platform::Surface shown = Screenshot("already-running-message");
    EXPECT_EQ(MessageBoxOn(shown), place);
    EXPECT_TRUE(ShowsIconIn(shown, "MSGEXCL.BMP", place));
    ASSERT_TRUE(RunOnDisplay("xdotool windowfocus --sync " + box + " key Return"));

    EXPECT_EQ(WaitForExit(second), 0);
    EXPECT_TRUE(IsRunning(first));
    EXPECT_FALSE(std::filesystem::exists(ProgramFile("DRAVIK.INI"))) << "nothing is written before the dialog closes";
    EXPECT_TRUE(WaitForScreen([](const platform::Surface& s) { return ShowsTheDialog(s); }));
}

TEST_F(WholeProgram, AScreenSmallerThan800By600ShowsTheMessageWhollyOnItAndEnds)
{
    ASSERT_TRUE(StartDisplay(800, 599));
    const pid_t dravik = StartProgram();
    ASSERT_TRUE(WaitForWindow(1, "Dravik")) << "no message";
    const std::vector<std::string> box = WindowsNamed();
    ASSERT_EQ(box.size(), 1u);
    const Rect place = WindowPlace(box.front());
    EXPECT_EQ(place.Intersect({0, 0, 800, 599}), place);
    EXPECT_NEAR(place.Left + place.Width / 2, 400, 1);
    const platform::Surface shown = Screenshot("screen-too-small");
    EXPECT_EQ(MessageBoxOn(shown), place);
    EXPECT_TRUE(ShowsIconIn(shown, "MSGEXCL.BMP", place));
    ASSERT_TRUE(Key("space"));
    EXPECT_EQ(WaitForExit(dravik), 0);
    EXPECT_FALSE(std::filesystem::exists(ProgramFile("DRAVIK.INI")));
}

// Fonts as fontconfig is told to see them: none at all, or Latin ones alone.
struct FontSetCase {
    const char* Name;
    std::vector<const char*> Folders;
    const char* Settings; // nullptr: no settings file
};

class WholeProgramWithoutChineseFont : public WholeProgram, public ::testing::WithParamInterface<FontSetCase> {};

TEST_P(WholeProgramWithoutChineseFont, SaysWhatToInstallAndEndsWithStatusTwoLeavingTheSettingsAlone)
{
    std::string config = "<?xml version=\"1.0\"?>\n<fontconfig>\n";
    for (const char* folder : GetParam().Folders) {
        config += std::string("  <dir>") + folder + "</dir>\n";
    }
    config += "  <cachedir>" + WorkFile("fontconfig-cache") + "</cachedir>\n</fontconfig>\n";
    std::ofstream(WorkFile("fonts.conf")) << config;
    AddToProgramEnvironment("FONTCONFIG_FILE=" + WorkFile("fonts.conf"));
    if (GetParam().Settings != nullptr) {
        WriteProgramFile("DRAVIK.INI", GetParam().Settings);
    }

    ASSERT_TRUE(StartDisplay());
    const pid_t dravik = StartProgram();
    ASSERT_TRUE(WaitForWindow(1, "Dravik")) << "no message " << ProgramOutput();
    const platform::Surface shown = Screenshot("no-chinese-font");
    const std::vector<std::string> box = WindowsNamed();
    ASSERT_EQ(box.size(), 1u) << "the message alone, no dialog";
    // The user reads why: its two lines stand in dark ink right of the icon, above the OK button,
    // whether an installed font draws them or, with none at all, the box's own.
    const Rect place = MessageBoxOn(shown);
    ASSERT_FALSE(place.IsEmpty());
    EXPECT_TRUE(ShowsIconIn(shown, "MSGEXCL.BMP", place));
    const int textLeft = place.Left + 1 + 14 + 32 + 12;
    const int textTop = place.Top + 1 + 22;
    const Rect text{textLeft, textTop, place.Right() - 15 - textLeft, place.Bottom() - 1 - 12 - 24 - textTop};
    const auto darkRows = [&](int from, int to) {
        int dark = 0;
        for (int y = from; y < to; ++y) {
            for (int x = text.Left; x < text.Right(); ++x) {
                const platform::Color pixel = shown.At(x, y);
                dark += ((pixel >> 16) & 0xFF) < 64 && ((pixel >> 8) & 0xFF) < 64 && (pixel & 0xFF) < 64 ? 1 : 0;
            }
        }
        return dark;
    };
    const int middle = text.Top + text.Height / 2;
    EXPECT_GT(darkRows(text.Top, middle), 300) << "the first line";
    EXPECT_GT(darkRows(middle, text.Bottom()), 300) << "the second line";
    ASSERT_TRUE(RunOnDisplay("xdotool windowfocus --sync " + box.front() + " key Return"));
    EXPECT_EQ(WaitForExit(dravik), 2);
    if (GetParam().Settings == nullptr) {
        EXPECT_FALSE(std::filesystem::exists(ProgramFile("DRAVIK.INI")));
    } else {
        EXPECT_EQ(ReadProgramFile("DRAVIK.INI"), GetParam().Settings);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, WholeProgramWithoutChineseFont,
    ::testing::Values(FontSetCase{"NoneAtAll", {}, nullptr},
                      FontSetCase{"LatinOnly",
                                  {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/liberation"},
                                  "[Common]\r\nGameTime=300\r\nFont=DejaVu Sans\r\n"}),
    [](const auto& c) { return std::string(c.param.Name); });

TEST_F(WholeProgram, WithoutADisplayItSaysWhyInOneLineAndEndsWithStatusOne)
{
    const pid_t dravik = StartProgram(false);
    ASSERT_GT(dravik, 0);
    EXPECT_EQ(WaitForExit(dravik), 1);
    const std::string output = ProgramOutput();
    EXPECT_EQ(output.rfind("dravik: ", 0), 0u) << output;
    EXPECT_EQ(output.find('\n'), output.size() - 1) << output;
}

} // namespace
