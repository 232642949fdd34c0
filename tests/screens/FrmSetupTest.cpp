/*
 * Runs the program's start-up and its setup dialog on a headless screen and checks what a user
 * would meet: message boxes, captions, pixels, and the settings file on disk. The installed fonts,
 * the settings file and the media pictures are read while the program starts, so a test sets them
 * up before it calls Start. After that, clicks and keys are queued on the video and take effect in
 * Run, and the outcome is read from the dialog's captions, the recorded messages or DRAVIK.INI.
 * The tests fall into start-up checks, settings, fonts, steps, appearance, closing and media
 * pictures, with parameter tables where one rule has several cases.
 */
#include "screens/ScreensFixture.h"

#include "screens/FrmResult.h"
#include "screens/FrmTitle.h"

#include "platform/toolkit/KeyCodes.h"
#include "resources/BuiltInFiles.h"

#include "fixtures/AsUnprivilegedUser.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using platform::Rect;

// The light magenta of the dialog's values; pixels are compared with it exactly, so it has to
// match the label colour to the last bit.
constexpr platform::Color ValueColour = platform::Rgb(0xFF, 0x80, 0xFF);
// The three start-up messages are compared whole, punctuation and line breaks included, so
// rewording one in the program means rewording it here.
const std::u16string AlreadyRunning = u"Dravik is already running";
const std::u16string ScreenTooSmall =
    u"Dravik requires minimum screen size of 800 x 600, please change it in Screen's property before running Dravik";
const std::u16string NoChineseFont = u"Dravik needs a font with traditional Chinese characters.\r\n"
                                     u"Please install one (the Debian package fonts-arphic-uming) before running Dravik.";

// Base of the fixtures below. It adds the dialog's start, access to its settings file, and presses
// aimed at labels instead of at raw coordinates.
class SetupDialog : public ScreensFixture {
protected:
    // The defaults make this a default constructor, which TEST_F needs; derived fixtures pass
    // another screen or a running first instance, both of which must be known before the program's
    // windows are built.
    explicit SetupDialog(platform::ScreenMetrics metrics = {1024, 768, 15.0f}, bool previousInstance = false)
        : ScreensFixture(metrics, previousInstance)
    {
    }

    screens::FrmSetup& Dialog() { return windows.Setup(); }

    // The program's start: the setup window loads and shows.
    void Start()
    {
        Dialog().Show();
        Run();
    }

    // Contents go in and come out unchanged, line endings included, so a test can compare the
    // whole file to show that nothing was written.
    void WriteSettings(const std::string& contents) { folder.Write("DRAVIK.INI", contents); }
    std::string Settings() const { return folder.Read("DRAVIK.INI"); }

    // Where a control of the dialog stands on the screen.
    Rect OnScreen(const platform::Control& control) const
    {
        // PixelRect counts from the window's inside, while the mouse and the screen's pixels count
        // from the screen's corner. With the inside at (272, 224), a label at (256, 260) stands at
        // (528, 484).
        const Rect inside = control.Owner().ClientRect();
        return control.PixelRect().Offset(inside.Left, inside.Top);
    }
    void Press(const platform::Control& control)
    {
        const Rect place = OnScreen(control);
        // Aims at the middle of the label. Integer halves stay inside it: a 65 x 33 label is hit
        // 32 pixels right and 16 down from its corner.
        video.PushClick(place.Left + place.Width / 2, place.Top + place.Height / 2);
        Run();
    }
    void DoublePress(const platform::Control& control)
    {
        const Rect place = OnScreen(control);
        // A double click is queued as one action of its own, not as two calls of Press, because
        // the step arrows and the switches answer it differently.
        video.PushDoubleClick(place.Left + place.Width / 2, place.Top + place.Height / 2);
        Run();
    }

    // Both halves are needed: a window that shows says nothing about whether the program has been
    // told to end.
    bool DialogIsUp() { return Dialog().Visible() && !app.HasEnded(); }
};

// --- Start-up checks -------------------------------------------------------------------------

struct ScreenCase {
    int Width;
    int Height;
    // Twips are 1/1440 inch, so 15 to the pixel means 96 dots per inch and 12 means 120.
    float TwipsPerPixel;
    bool Passes;
};

class SetupScreenSize : public SetupDialog, public ::testing::WithParamInterface<ScreenCase> {
protected:
    // GetParam is static and the test framework sets the parameter before it builds the fixture,
    // so it can already be read here, while the base class is being constructed.
    SetupScreenSize() : SetupDialog({GetParam().Width, GetParam().Height, GetParam().TwipsPerPixel}) {}
};

// The limit counts in pixels, not twips: 800 pixels are 12000 twips at 15 to the pixel but 9600 at
// 12, and both must pass.
TEST_P(SetupScreenSize, PassesFrom800By600AtEveryDensityAndElseEndsWithTheMessage)
{
    // 300 differs from the default of 180, so the caption later tells whether the file was read:
    // 300 when the dialog comes up, 180 when the program ends first.
    WriteSettings("[Common]\nGameTime=300\n");
    Start();
    if (GetParam().Passes) {
        EXPECT_TRUE(video.Messages().empty());
        ASSERT_TRUE(DialogIsUp());
        EXPECT_EQ(Dialog().LblGameTime.Caption(), u"300");
        // The dialog keeps its designed 480 x 320 pixels at every density, centred.
        const Rect outer = Dialog().OuterRect();
        EXPECT_EQ(outer.Width, 480);
        EXPECT_EQ(outer.Height, 320);
        // On 800 x 600 the corner falls at (160, 140), on 1024 x 768 at (272, 224). The tolerance
        // of one pixel leaves room for rounding between twips and pixels.
        EXPECT_NEAR(outer.Left, (GetParam().Width - 480) / 2, 1);
        EXPECT_NEAR(outer.Top, (GetParam().Height - 320) / 2, 1);
        const Rect ok = Dialog().LblOK.PixelRect();
        // The label's place is counted inside the dialog, so the same four numbers hold for each
        // screen size and density that passes.
        EXPECT_EQ(ok.Left, 256);
        EXPECT_EQ(ok.Top, 260);
        EXPECT_EQ(ok.Width, 65);
        EXPECT_EQ(ok.Height, 33);
        return;
    }
    // Stops the test when there is no message, since the lines below index the first one.
    ASSERT_EQ(video.Messages().size(), 1u);
    EXPECT_EQ(video.Messages()[0].Text, ScreenTooSmall);
    EXPECT_EQ(video.Messages()[0].Title, u"Dravik");
    EXPECT_EQ(video.Messages()[0].Icon, platform::MessageIcon::Exclamation);
    EXPECT_TRUE(app.HasEnded());
    EXPECT_FALSE(Dialog().Visible());
    EXPECT_EQ(Dialog().LblGameTime.Caption(), u"180") << "no setting is read";
    EXPECT_TRUE(app.VisibleForms().empty());
}

// The failing screens miss the limit by a single pixel, once in width and once in height, at both
// densities; 800 x 600 itself passes.
INSTANTIATE_TEST_SUITE_P(Screens, SetupScreenSize,
                         ::testing::Values(ScreenCase{800, 600, 15.0f, true}, ScreenCase{800, 600, 12.0f, true},
                                           ScreenCase{799, 600, 15.0f, false}, ScreenCase{799, 600, 12.0f, false},
                                           ScreenCase{800, 599, 15.0f, false}, ScreenCase{800, 599, 12.0f, false},
                                           ScreenCase{1024, 768, 12.0f, true}));

class SetupSecondInstance : public SetupDialog {
protected:
    // The second argument reports that another copy of the program is already running.
    SetupSecondInstance() : SetupDialog({1024, 768, 15.0f}, true) {}
};

TEST_F(SetupSecondInstance, ShowsTheMessageAndEndsWithoutReadingWritingOrShowing)
{
    // Both saved values differ from the defaults 180 and ON, so a caption would give away that the
    // file had been read.
    const std::string saved = "[Common]\nGameTime=300\nBGM=OFF\n";
    WriteSettings(saved);
    Start();
    ASSERT_EQ(video.Messages().size(), 1u);
    EXPECT_EQ(video.Messages()[0].Text, AlreadyRunning);
    EXPECT_EQ(video.Messages()[0].Title, u"Dravik");
    EXPECT_EQ(video.Messages()[0].Icon, platform::MessageIcon::Exclamation);
    EXPECT_TRUE(app.HasEnded());
    EXPECT_TRUE(app.VisibleForms().empty());
    EXPECT_EQ(Dialog().LblGameTime.Caption(), u"180");
    EXPECT_EQ(Dialog().LblBGM.Caption(), u"ON");
    // Closing the dialog would add the missing SFX and Font lines, so an unchanged text shows that
    // the closing path did not run.
    EXPECT_EQ(Settings(), saved);
    // Asks whether the title window was made at all, which is stricter than asking whether it is
    // visible.
    EXPECT_FALSE(windows.HasTitle());
}

struct NoChineseFontCase {
    // Becomes part of the test's name, so it may hold only letters and digits and must differ from
    // case to case.
    const char* Name;
    const char* File; // nullptr: no settings file
};

class SetupWithoutChineseFont : public SetupDialog, public ::testing::WithParamInterface<NoChineseFontCase> {};

TEST_P(SetupWithoutChineseFont, SaysSoAndEndsWithStatusTwoLeavingTheSettingsFileAlone)
{
    // Whether a font covers the Chinese text is answered apart from the list of names. The list is
    // filled here, so the message cannot be due to a machine without fonts.
    text.ChineseFontInstalled = false;
    text.InstalledFonts = {u"DejaVu Sans", u"Liberation Serif"};
    if (GetParam().File != nullptr) {
        WriteSettings(GetParam().File);
    }
    Start();
    ASSERT_EQ(video.Messages().size(), 1u);
    EXPECT_EQ(video.Messages()[0].Text, NoChineseFont);
    EXPECT_EQ(video.Messages()[0].Title, u"Dravik");
    EXPECT_EQ(video.Messages()[0].Icon, platform::MessageIcon::Exclamation);
    EXPECT_TRUE(app.HasEnded());
    // Status 2 sets this ending apart from that of a second instance, which shows a message too
    // but leaves the status at 0.
    EXPECT_EQ(app.ExitStatus(), 2);
    EXPECT_TRUE(app.VisibleForms().empty());
    EXPECT_EQ(Dialog().LblGameTime.Caption(), u"180") << "no setting is read";
    EXPECT_EQ(Dialog().LblFontName.Caption(), u"") << "no font is chosen";
    EXPECT_FALSE(windows.HasTitle());
    // The characters asked for are those of the default article, the text every screen can show.
    EXPECT_EQ(text.AskedToCover, module.Texts.GetLangStr(21));
    // Keys typed after the message reach no dialog: nothing is written.
    video.PushKey(platform::KeyCode::Return, 13);
    Run();
    // The two cases need different proof: without a file none may appear, and with one its text
    // must stay as it was.
    if (GetParam().File == nullptr) {
        EXPECT_FALSE(folder.Exists("DRAVIK.INI"));
    } else {
        // Settings returns a std::string, so this compares the text and not the pointer, down to
        // the \r\n line ends.
        EXPECT_EQ(Settings(), GetParam().File);
    }
}

INSTANTIATE_TEST_SUITE_P(Start, SetupWithoutChineseFont,
                         ::testing::Values(NoChineseFontCase{"WithoutASettingsFile", nullptr},
                                           NoChineseFontCase{"WithSettings",
                                                             "[Common]\r\nGameTime=300\r\nFont=Andika\r\n"}),
                         [](const auto& c) { return std::string(c.param.Name); });

// Both reasons to stop hold at once. The check for a running copy comes first and ends the start,
// so there is one message, and the status is 0 instead of 2.
TEST_F(SetupSecondInstance, IsToldBeforeAMissingChineseFont)
{
    text.ChineseFontInstalled = false;
    Start();
    ASSERT_EQ(video.Messages().size(), 1u);
    EXPECT_EQ(video.Messages()[0].Text, AlreadyRunning);
    EXPECT_EQ(app.ExitStatus(), 0);
}

// Counterpart of the status 2 case. It relies on the test renderer reporting a Chinese font unless
// a test turns that off.
TEST_F(SetupDialog, WithAChineseFontEndsWithNoStatusOfItsOwn)
{
    Start();
    ASSERT_TRUE(DialogIsUp());
    EXPECT_TRUE(video.Messages().empty());
    EXPECT_EQ(app.ExitStatus(), 0);
}

// --- Settings --------------------------------------------------------------------------------

struct SettingsCase {
    const char* Name;
    const char* File; // nullptr: no settings file
    // The expected values are captions, not numbers, because a setting can keep its text as saved:
    // "20sec" and "17.5" are shown as they stand.
    std::u16string GameTime;
    std::u16string Bgm;
    std::u16string Sfx;
};

class SetupSettings : public SetupDialog, public ::testing::WithParamInterface<SettingsCase> {};

// A game length of four hundred digits, beyond what a double holds.
const std::string BeyondADouble = "[Common]\nGameTime=1" + std::string(400, '0') + "\n";

// A missing or blank value gives the default, while a value that is there but unusable is pulled
// to a limit. That is why a missing length shows 180 and "long" shows 15.
TEST_P(SetupSettings, AreShownWithTheirDefaultsAndLimits)
{
    if (GetParam().File != nullptr) {
        WriteSettings(GetParam().File);
    }
    Start();
    ASSERT_TRUE(DialogIsUp());
    EXPECT_EQ(Dialog().LblGameTime.Caption(), GetParam().GameTime);
    EXPECT_EQ(Dialog().LblBGM.Caption(), GetParam().Bgm);
    EXPECT_EQ(Dialog().LblSFX.Caption(), GetParam().Sfx);
    EXPECT_EQ(module.GameTimeCaption(), GetParam().GameTime) << "the captions are the live settings";
    if (GetParam().File == nullptr) {
        EXPECT_FALSE(folder.Exists("DRAVIK.INI")) << "reading creates no file";
    }
}

// Lengths are judged by their leading number against 15 to 600: 5 becomes 15, 1000 becomes 600,
// and "20sec" counts as 20 and passes. Switches keep the case they were saved in. The over-long
// case holds a pointer into BeyondADouble, which therefore has to stay a constant that outlives
// the tests.
INSTANTIATE_TEST_SUITE_P(
    Files, SetupSettings,
    ::testing::Values(
        SettingsCase{"Missing", nullptr, u"180", u"ON", u"ON"},
        SettingsCase{"Empty", "", u"180", u"ON", u"ON"},
        SettingsCase{"EmptyValues", "[Common]\nGameTime=\nBGM=\nSFX=   \n", u"180", u"ON", u"ON"},
        SettingsCase{"AsSaved", "[Common]\nGameTime=300\nBGM=OFF\nSFX=OFF\n", u"300", u"OFF", u"OFF"},
        SettingsCase{"BlanksAround", "[Common]\nGameTime =  45  \n", u"45", u"ON", u"ON"},
        SettingsCase{"TooShort", "[Common]\nGameTime=5\n", u"15", u"ON", u"ON"},
        SettingsCase{"TooLong", "[Common]\nGameTime=1000\n", u"600", u"ON", u"ON"},
        SettingsCase{"TooLongForADouble", BeyondADouble.c_str(), u"600", u"ON", u"ON"},
        SettingsCase{"NoNumber", "[Common]\nGameTime=long\n", u"15", u"ON", u"ON"},
        SettingsCase{"NumberAndLetters", "[Common]\nGameTime=20sec\n", u"20sec", u"ON", u"ON"},
        SettingsCase{"Fraction", "[Common]\nGameTime=17.5\n", u"17.5", u"ON", u"ON"},
        SettingsCase{"NegativeIsTooShort", "[Common]\nGameTime=-300\n", u"15", u"ON", u"ON"},
        SettingsCase{"LowerCaseSwitches", "[Common]\nBGM=on\nSFX=Off\n", u"180", u"on", u"Off"},
        SettingsCase{"OtherSectionOnly", "[Other]\nGameTime=300\nBGM=OFF\n", u"180", u"ON", u"ON"},
        SettingsCase{"SectionInAnyCase", "[common]\ngametime=300\n", u"300", u"ON", u"ON"},
        SettingsCase{"Binary", "\x01\xff\xfe[Common\nGame\xc3\x28=\x80\x80\nBGM\x01=OFF\n", u"180", u"ON", u"ON"}),
    [](const auto& c) { return std::string(c.param.Name); });

// The file is edited line by line and not rewritten. GameTime changes in its place from 17.5 to
// 22.5, SFX keeps its line, and BGM and Font, which were missing, go in at the end of [Common],
// before the blank line. The GameTime in [Before] and the Font in [After] belong to other sections
// and must survive.
TEST_F(SetupDialog, ClosingWritesTheFourKeysAndKeepsEveryOtherLine)
{
    WriteSettings("; kept\n[Before]\nGameTime=1\n\n[Common]\nExtra=kept\nSFX=OFF\nGameTime=17.5\n\n[After]\nFont=kept\n");
    Start();
    Press(Dialog().LblGameTimeUp);
    Press(Dialog().LblOK);
    EXPECT_EQ(Settings(), "; kept\n[Before]\nGameTime=1\n\n[Common]\nExtra=kept\nSFX=OFF\nGameTime=22.5\nBGM=ON\nFont=\n\n"
                          "[After]\nFont=kept\n");
}

TEST_F(SetupDialog, ClosingWithoutASettingsFileCreatesItWithTheFourKeys)
{
    // No font is saved and SYSTEM is not installed, so the first name with Chinese characters is
    // chosen and written, although Arial and DejaVu Sans sort before it.
    text.InstalledFonts = {u"Arial", u"文鼎ＰＬ細上海宋", u"DejaVu Sans"};
    Start();
    Press(Dialog().LblOK);
    EXPECT_EQ(Settings(), "[Common]\nGameTime=180\nBGM=ON\nSFX=ON\nFont=文鼎ＰＬ細上海宋\n");
}

TEST_F(SetupDialog, ASettingsFileThatCannotBeWrittenIsPassedOverAndTheChoicesHoldForTheRun)
{
    // Root ignores file permissions, so the body runs as another user; otherwise the write would
    // succeed and the test would prove nothing.
    fixtures::AsUnprivilegedUser(folder.Path(), [&] {
        if (WritesIgnorePermissions(folder)) {
            // The skip returns from the lambda, so it has to come before the permissions are
            // changed and the dialog is started.
            GTEST_SKIP() << "this user writes where permissions forbid it";
        }
        const std::string saved = "[Common]\nGameTime=300\n";
        WriteSettings(saved);
        // The file and the folder both lose write permission. With the folder still writable, the
        // file could be replaced by a new one of the same name. The folder keeps read and execute
        // so that the settings can still be opened.
        std::filesystem::permissions(folder.File("DRAVIK.INI"), std::filesystem::perms::owner_read);
        std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        Start();
        Press(Dialog().LblGameTimeUp);
        Press(Dialog().LblOK);
        // Gives the folder its permissions back, since nothing in it can be deleted while it is
        // write-protected.
        std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all);
        EXPECT_EQ(Settings(), saved);
        EXPECT_TRUE(video.Messages().empty());
        EXPECT_TRUE(windows.Title().Visible());
        // The step from 300 to 305 lives on in the caption although the file still says 300.
        EXPECT_EQ(module.GameTimeCaption(), u"305");
    });
}

// --- Fonts -----------------------------------------------------------------------------------

TEST_F(SetupDialog, ListsTheFontsSortedByCodeUnitsWithoutVerticalOnesAndTheirNul)
{
    // The explicit length 5 keeps the trailing NUL in the name; built from the literal alone, the
    // string would end at "Beta". Arial is there twice and stays twice, and the two names
    // beginning with @ are dropped, which leaves seven of nine.
    text.InstalledFonts = {u"Zeta", u"@Vertical", u"arial", u"Arial", u"新細明體", u"Arial",
                           u"標楷體", std::u16string(u"Beta\0", 5), u"@新細明體"};
    Start();
    // Order by UTF-16 code unit puts capitals before small letters, so Zeta precedes arial, and 新
    // (U+65B0) precedes 標 (U+6A19).
    const std::vector<std::u16string> sorted{u"Arial", u"Arial", u"Beta", u"Zeta", u"arial", u"新細明體", u"標楷體"};
    // Must stop the test on a mismatch, because the loop reads as many names as are expected here.
    ASSERT_EQ(Dialog().FontNameCount, static_cast<std::int16_t>(sorted.size()));
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        EXPECT_EQ(Dialog().FontNames[i], sorted[i]) << i;
    }
}

struct FontCase {
    const char* Name;
    std::vector<std::u16string> Installed;
    const char* Saved; // the Font line's value, nullptr for none
    // Checked on the label and again through the module, which the other screens ask for the font
    // name.
    std::u16string Chosen;
};

class SetupFontChoice : public SetupDialog, public ::testing::WithParamInterface<FontCase> {};

// Without a Font line the name looked for is SYSTEM. The fallbacks go by the sorted list, not by
// the order of installation: when "Gone Sans" is missing, 新細明體 wins over 標楷體, which stands first
// in SomeFonts.
TEST_P(SetupFontChoice, IsTheSavedFontElseTheFirstChineseElseTheFirst)
{
    text.InstalledFonts = GetParam().Installed;
    if (GetParam().Saved != nullptr) {
        WriteSettings(std::string("[Common]\nFont=") + GetParam().Saved + "\n");
    }
    Start();
    EXPECT_EQ(Dialog().LblFontName.Caption(), GetParam().Chosen);
    EXPECT_EQ(module.FontNameCaption(), GetParam().Chosen);
}

// Unsorted, with Arial beside arial, so a choice by position or without regard to case would give
// a different name.
const std::vector<std::u16string> SomeFonts{u"標楷體", u"Arial", u"DejaVu Sans", u"arial", u"新細明體", u"SYSTEM"};

// In the full-width case the sorted order is Arial, Ébène, ＰＬ Ming. Were É taken for the start of
// a Chinese name, Ébène would be chosen before ＰＬ Ming.
INSTANTIATE_TEST_SUITE_P(
    Fonts, SetupFontChoice,
    ::testing::Values(FontCase{"SavedAndInstalled", SomeFonts, "DejaVu Sans", u"DejaVu Sans"},
                      FontCase{"SavedChinese", SomeFonts, "標楷體", u"標楷體"},
                      FontCase{"CaseCounts", SomeFonts, "arial", u"arial"},
                      FontCase{"NoLongerInstalled", SomeFonts, "Gone Sans", u"新細明體"},
                      FontCase{"DefaultWhenInstalled", SomeFonts, nullptr, u"SYSTEM"},
                      FontCase{"DefaultNotInstalled", {u"Arial", u"標楷體"}, nullptr, u"標楷體"},
                      FontCase{"NoChineseName", {u"Zeta", u"Arial", u"Beta"}, "Gone", u"Arial"},
                      // Full-width forms and Big5 symbols begin with two bytes; Latin-1 letters do not.
                      FontCase{"FullWidthName", {u"Ébène", u"ＰＬ Ming", u"Arial"}, nullptr, u"ＰＬ Ming"},
                      FontCase{"NoFontAtAll", {}, "Arial", u""}),
    [](const auto& c) { return std::string(c.param.Name); });

TEST_F(SetupDialog, FontArrowsStepThroughTheSortedListWithoutWrappingAndCountBothPressesOfADoubleClick)
{
    // Sorted, these are Alpha, Bravo, Charlie, Delta, Echo. The first double click goes from Bravo
    // over Charlie to Delta; the second reaches Echo with its first press and has nowhere to go
    // with its second.
    text.InstalledFonts = {u"Charlie", u"Alpha", u"Delta", u"Bravo", u"Echo"};
    WriteSettings("[Common]\nFont=Alpha\n");
    Start();
    Press(Dialog().LblFontNameUp);
    EXPECT_EQ(Dialog().LblFontName.Caption(), u"Alpha") << "up at the first does nothing";
    Press(Dialog().LblFontNameDn);
    EXPECT_EQ(Dialog().LblFontName.Caption(), u"Bravo");
    DoublePress(Dialog().LblFontNameDn);
    EXPECT_EQ(Dialog().LblFontName.Caption(), u"Delta");
    DoublePress(Dialog().LblFontNameDn);
    EXPECT_EQ(Dialog().LblFontName.Caption(), u"Echo") << "down at the last does nothing";
    Press(Dialog().LblFontNameUp);
    EXPECT_EQ(Dialog().LblFontName.Caption(), u"Delta");
}

// With a count of 0 there is no entry to step to, so both arrows have to leave the list alone.
// Closing still writes the Font line.
TEST_F(SetupDialog, NoFontAtAllLeavesTheNameEmptyAndTheArrowsDoNothing)
{
    Start();
    Press(Dialog().LblFontNameDn);
    Press(Dialog().LblFontNameUp);
    EXPECT_EQ(Dialog().LblFontName.Caption(), u"");
    EXPECT_EQ(Dialog().FontNameCount, 0);
    Press(Dialog().LblOK);
    EXPECT_NE(Settings().find("Font=\n"), std::string::npos);
}

TEST_F(SetupDialog, FontNamesBeyondTheListsRoomAreLeftOut)
{
    // The names run from "Font A00" to "Font K99": a letter for the hundreds, then two digits.
    // They are made in sorted order, so position and name agree; index 1024 gives K, 2 and 4, that
    // is "Font K24".
    for (int i = 0; i < 1100; ++i) {
        text.InstalledFonts.push_back(u"Font " + std::u16string(1, static_cast<char16_t>(u'A' + i / 100)) +
                                      std::u16string(1, static_cast<char16_t>(u'0' + i / 10 % 10)) +
                                      std::u16string(1, static_cast<char16_t>(u'0' + i % 10)));
    }
    // Past the room: never listed, so never chosen.
    text.InstalledFonts[1050] = u"新細明體";
    Start();
    ASSERT_TRUE(DialogIsUp());
    EXPECT_EQ(Dialog().FontNameCount, screens::FrmSetup::FontNamesCapacity);
    // The Chinese name would have been preferred had it been listed, so the first name shows that
    // it was left out.
    EXPECT_EQ(Dialog().LblFontName.Caption(), u"Font A00");
    for (int i = 0; i < 1100; ++i) {
        // Calls the label's handler directly instead of queueing clicks. The last entry is 1024
        // steps from the first, so the remaining 76 of the 1100 presses also test that the end
        // holds.
        Dialog().LblFontNameDn.MouseDown(1, 0, 0, 0);
    }
    EXPECT_EQ(Dialog().LblFontName.Caption(), u"Font K24") << "the 1025th name is the last";
}

// --- Switches and steps ----------------------------------------------------------------------

TEST_F(SetupDialog, EitherArrowOfASwitchTogglesItAndADoubleClickTogglesOnce)
{
    // The lower-case "on" is not equal to "ON", so the first press turns it to ON instead of OFF.
    // Later presses alternate.
    WriteSettings("[Common]\nBGM=on\nSFX=OFF\n");
    Start();
    Press(Dialog().LblBGMDn);
    EXPECT_EQ(Dialog().LblBGM.Caption(), u"ON") << "anything but ON becomes ON";
    Press(Dialog().LblBGMUp);
    EXPECT_EQ(Dialog().LblBGM.Caption(), u"OFF");
    Press(Dialog().LblSFXUp);
    EXPECT_EQ(Dialog().LblSFX.Caption(), u"ON");
    Press(Dialog().LblSFXDn);
    EXPECT_EQ(Dialog().LblSFX.Caption(), u"OFF");
    // A switch counts a double click once, from OFF to ON. Counted twice, as the step arrows do,
    // it would end where it began.
    DoublePress(Dialog().LblSFXDn);
    EXPECT_EQ(Dialog().LblSFX.Caption(), u"ON");
    DoublePress(Dialog().LblBGMUp);
    EXPECT_EQ(Dialog().LblBGM.Caption(), u"ON");
    EXPECT_TRUE(sounds.Played.empty());
    EXPECT_TRUE(music.Commands.empty()) << "nothing is heard while the dialog is up";
}

struct StepCase {
    const char* Name;
    const char* Saved;
    // Picks the arrow: true for up, false for down.
    bool Up;
    bool Double;
    std::u16string Shown;
};

class SetupGameTimeStep : public SetupDialog, public ::testing::WithParamInterface<StepCase> {};

// Starts from the saved text, so a case covers reading the value as well as stepping it.
TEST_P(SetupGameTimeStep, MovesByFiveSecondsWithinTheLimits)
{
    WriteSettings(std::string("[Common]\nGameTime=") + GetParam().Saved + "\n");
    Start();
    // A reference to the dialog's own label, since the place to click is worked out from the label
    // and the window that owns it.
    const platform::Label& area = GetParam().Up ? Dialog().LblGameTimeUp : Dialog().LblGameTimeDn;
    if (GetParam().Double) {
        DoublePress(area);
    } else {
        Press(area);
    }
    EXPECT_EQ(Dialog().LblGameTime.Caption(), GetParam().Shown);
}

// The sum is limited after the step: 597 + 5 = 602 becomes 600, and 17 - 5 = 12 becomes 15. Values
// are not rounded to multiples of five, so 17 goes to 22. Letters are lost with the first step,
// "20sec" to 25, and 17.3 must come out as 22.3 without a tail of binary digits.
INSTANTIATE_TEST_SUITE_P(Steps, SetupGameTimeStep,
                         ::testing::Values(StepCase{"Up", "180", true, false, u"185"},
                                           StepCase{"UpToTheTop", "597", true, false, u"600"},
                                           StepCase{"UpAtTheTop", "600", true, false, u"600"},
                                           StepCase{"UpKeepsTheRemainder", "17", true, false, u"22"},
                                           StepCase{"UpFromANumberWithLetters", "20sec", true, false, u"25"},
                                           StepCase{"UpFromAFraction", "17.5", true, false, u"22.5"},
                                           StepCase{"UpFromATenth", "17.3", true, false, u"22.3"},
                                           StepCase{"DoubleUp", "180", true, true, u"190"},
                                           StepCase{"Down", "180", false, false, u"175"},
                                           StepCase{"DownToTheBottom", "20", false, false, u"15"},
                                           StepCase{"DownPastTheBottom", "17", false, false, u"15"},
                                           StepCase{"DownAtTheBottom", "15", false, false, u"15"},
                                           StepCase{"DoubleDown", "180", false, true, u"170"},
                                           StepCase{"DownFromAFraction", "600", false, false, u"595"}),
                         [](const auto& c) { return std::string(c.param.Name); });

TEST_F(SetupDialog, AnyMouseButtonStepsTheGameLength)
{
    Start();
    const Rect up = OnScreen(Dialog().LblGameTimeUp);
    video.PushClick(up.Left + 2, up.Top + 2, platform::MouseButton::Right);
    // Right and Bottom lie just past the label, so two pixels back is still inside. The clicks use
    // two buttons near opposite corners, and both count: 180 + 5 + 5 = 190.
    video.PushClick(up.Right() - 2, up.Bottom() - 2, platform::MouseButton::Middle);
    Run();
    EXPECT_EQ(Dialog().LblGameTime.Caption(), u"190");
}

// --- What the dialog shows -------------------------------------------------------------------

TEST_F(SetupDialog, ShowsItsPictureCentredWithTheValuesInLightMagentaAndTheHandOverTheHotAreas)
{
    Start();
    const Rect outer = Dialog().OuterRect();
    // Centred on 1024 x 768: (1024 - 480) / 2 = 272 and (768 - 320) / 2 = 224.
    EXPECT_EQ(outer.Left, 272);
    EXPECT_EQ(outer.Top, 224);
    const auto background = platform::DecodeBmp(resources::BuiltInFile("SETUP.BMP"));
    ASSERT_TRUE(background);
    const Rect inside = Dialog().ClientRect();
    for (const auto& [x, y] : {std::pair{5, 5}, std::pair{100, 50}, std::pair{40, 300}}) {
        EXPECT_EQ(Pixel(inside.Left + x, inside.Top + y), background->At(x, y)) << x << "," << y;
    }
    const Rect gameTime = OnScreen(Dialog().LblGameTime);
    bool coloured = false;
    // Scans one row, 8 pixels below the label's top, and is content with a single pixel of the
    // colour. It shows that the value is drawn there, not how its digits look.
    for (int x = gameTime.Left; x < gameTime.Right(); ++x) {
        coloured = coloured || Pixel(x, gameTime.Top + 8) == ValueColour;
    }
    EXPECT_TRUE(coloured);
    EXPECT_EQ(Dialog().LblGameTime.Font(), (platform::Font{u"Arial", 24.0f, true}));
    EXPECT_EQ(Dialog().LblFontName.Font(), (platform::Font{u"Arial", 12.0f, false}));

    const Rect ok = OnScreen(Dialog().LblOK);
    video.PushMouseMove(ok.Left + 3, ok.Top + 3);
    Run();
    EXPECT_EQ(video.Cursor(), platform::CursorShape::Hand);
    // Moving back to bare background must bring the arrow back; a check over the label alone would
    // pass with a hand everywhere.
    video.PushMouseMove(inside.Left + 5, inside.Top + 5);
    Run();
    EXPECT_EQ(video.Cursor(), platform::CursorShape::Arrow);
}

TEST_F(SetupDialog, TheAboutBoxNamesTheProgramAndTheMusicOnTwoLinesAndTheDialogStays)
{
    Start();
    Press(Dialog().LblAbout);
    ASSERT_EQ(video.Messages().size(), 1u);
    const auto& box = video.Messages()[0];
    EXPECT_EQ(box.Title, u"Copyrights Information");
    EXPECT_EQ(box.Icon, platform::MessageIcon::Information);
    const std::size_t lineBreak = box.Text.find(u"\r\n");
    ASSERT_NE(lineBreak, std::u16string::npos);
    // The search resumes 2 characters on, past the break just found, so a further hit would mean a
    // third line.
    EXPECT_EQ(box.Text.find(u"\r\n", lineBreak + 2), std::u16string::npos);
    EXPECT_NE(box.Text.substr(0, lineBreak).find(u"Version 1.24"), std::u16string::npos);
    EXPECT_NE(box.Text.substr(lineBreak).find(u"music"), std::u16string::npos);
    EXPECT_TRUE(DialogIsUp());
    EXPECT_FALSE(folder.Exists("DRAVIK.INI"));
}

// The dialog waits while the About box is up: the arrows clicked and the keys typed meanwhile
// are dropped, not acted on once the box is closed.
TEST_F(SetupDialog, ArrowsClickedAndKeysTypedWhileTheAboutBoxIsUpChangeNothingAfterItsOk)
{
    Start();
    // This first box is opened to learn where its OK button lies. The second one stays up until it
    // is answered, so the click on its button has to be queued beforehand.
    Press(Dialog().LblAbout);
    ASSERT_EQ(video.Messages().size(), 1u);
    const Rect ok = video.Messages()[0].OkButton;
    const Rect dialog = Dialog().OuterRect();
    // An intersection equal to the button itself means that it lies wholly on the screen and can
    // be clicked.
    EXPECT_EQ(ok.Intersect(app.Screen().Bounds()), ok);
    const Rect box = video.Messages()[0].Area;
    EXPECT_NEAR(box.Left + box.Width / 2, dialog.Left + dialog.Width / 2, 1) << "centred over the dialog";
    EXPECT_NEAR(box.Top + box.Height / 2, dialog.Top + dialog.Height / 2, 1);
    const std::u16string font = Dialog().LblFontName.Caption();

    // Press would run the program after a single click; here the whole series has to be queued
    // first, so just the point is computed.
    const auto centre = [&](const platform::Control& control) {
        const Rect place = OnScreen(control);
        return std::pair{place.Left + place.Width / 2, place.Top + place.Height / 2};
    };
    const Rect about = OnScreen(Dialog().LblAbout);
    // Opens the box again. What is queued from here to the click on its OK arrives while it is up.
    video.PushClick(about.Left + 5, about.Top + 5);
    // Had these been kept and acted on later, the length would read 195 instead of 180.
    for (int i = 0; i < 3; ++i) {
        video.PushClick(centre(Dialog().LblGameTimeUp).first, centre(Dialog().LblGameTimeUp).second);
    }
    video.PushDoubleClick(centre(Dialog().LblFontNameDn).first, centre(Dialog().LblFontNameDn).second);
    video.PushClick(centre(Dialog().LblBGMUp).first, centre(Dialog().LblBGMUp).second);
    // Either this click on the dialog's OK or the typed keys below would close the dialog and
    // write the settings file, which the checks after Run rule out.
    video.PushClick(centre(Dialog().LblOK).first, centre(Dialog().LblOK).second);
    video.PushChar('a');
    video.PushKey(platform::KeyCode::Numpad0 + 5, '5');
    // Comes last, and relies on the second box standing where the first one stood.
    video.PushClick(ok.Left + ok.Width / 2, ok.Top + ok.Height / 2);
    Run();

    EXPECT_EQ(video.Messages().size(), 2u);
    // The one counted here is the first box, for which no answer had been queued.
    EXPECT_EQ(video.BoxesClosedForTheTest(), 1) << "the second box was closed by its OK";
    EXPECT_TRUE(DialogIsUp());
    EXPECT_EQ(Dialog().LblGameTime.Caption(), u"180");
    EXPECT_EQ(Dialog().LblBGM.Caption(), u"ON");
    EXPECT_EQ(Dialog().LblFontName.Caption(), font);
    EXPECT_FALSE(folder.Exists("DRAVIK.INI"));

    // After the box the arrows count again.
    Press(Dialog().LblGameTimeUp);
    // 185 and not 200: the earlier three clicks are gone for good, not merely delayed.
    EXPECT_EQ(Dialog().LblGameTime.Caption(), u"185");
}

// --- Closing ---------------------------------------------------------------------------------

struct CloseCase {
    const char* Name;
    int KeyCode;
    int Character; // 0: the key types nothing
    bool Closes;
};

class SetupClosingKey : public SetupDialog, public ::testing::WithParamInterface<CloseCase> {};

// What decides is the character a key brings, not its key code: Backspace types character 8 and
// closes the dialog, while the Down arrow types nothing and leaves it up.
TEST_P(SetupClosingKey, EveryKeyThatTypesACharacterClosesTheDialog)
{
    Start();
    video.PushKey(GetParam().KeyCode, GetParam().Character);
    Run();
    if (!GetParam().Closes) {
        EXPECT_TRUE(DialogIsUp());
        EXPECT_FALSE(folder.Exists("DRAVIK.INI"));
        // Closing puts up the backdrop as well, so its absence confirms that no part of the
        // closing was carried out.
        EXPECT_FALSE(windows.ClipArt().Visible());
        return;
    }
    EXPECT_FALSE(Dialog().Visible());
    EXPECT_TRUE(Dialog().IsLoaded()) << "the dialog stays loaded";
    EXPECT_TRUE(folder.Exists("DRAVIK.INI"));
    EXPECT_TRUE(windows.ClipArt().Visible());
    EXPECT_TRUE(windows.Title().Visible());
    // The backdrop is visible too, but the title must be the active window, since that is where
    // the next key belongs.
    EXPECT_EQ(app.ActiveForm(), &windows.Title());
}

INSTANTIATE_TEST_SUITE_P(Keys, SetupClosingKey,
                         ::testing::Values(CloseCase{"Enter", platform::KeyCode::Return, 13, true},
                                           CloseCase{"Esc", platform::KeyCode::Escape, 27, true},
                                           CloseCase{"Space", platform::KeyCode::Space, 32, true},
                                           CloseCase{"Letter", platform::KeyCode::LetterA, 'a', true},
                                           CloseCase{"KeypadDigit", platform::KeyCode::Numpad0 + 5, '5', true},
                                           CloseCase{"Backspace", platform::KeyCode::Back, 8, true},
                                           CloseCase{"Arrow", platform::KeyCode::Down, 0, false},
                                           CloseCase{"FunctionKey", platform::KeyCode::F1, 0, false},
                                           CloseCase{"ShiftAlone", platform::KeyCode::Shift, 0, false}),
                         [](const auto& c) { return std::string(c.param.Name); });

TEST_F(SetupDialog, ClosingPutsUpTheWhiteBackdropOverTheWholeScreenBehindTheTitleMenu)
{
    Start();
    Press(Dialog().LblOK);
    const Rect backdrop = windows.ClipArt().OuterRect();
    EXPECT_EQ(backdrop.Left, 0);
    EXPECT_EQ(backdrop.Top, 0);
    EXPECT_EQ(backdrop.Width, 1024);
    EXPECT_EQ(backdrop.Height, 768);
    // White all round the centred title menu (112 to 911 across, 85 to 682 down).
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{111, 400}, std::pair{912, 400}, std::pair{500, 84},
                               std::pair{500, 683}, std::pair{1023, 767}}) {
        EXPECT_EQ(Pixel(x, y), platform::Rgb(255, 255, 255)) << x << "," << y;
    }
    // The first pixel of the title menu's corner. Together with the white at (111, 400) and (500,
    // 84) it fixes where the menu begins.
    EXPECT_NE(Pixel(112, 85), platform::Rgb(255, 255, 255));
    const std::vector<platform::Form*> shown = app.VisibleForms();
    ASSERT_EQ(shown.size(), 2u);
    // The order counts: the backdrop comes first and the title after it, matching the title's
    // pixels seen above the white.
    EXPECT_EQ(shown[0], &windows.ClipArt());
    EXPECT_EQ(shown[1], &windows.Title());
}

// --- Media pictures --------------------------------------------------------------------------

// A plain 24-bit picture of the given size and colour, as a .BMP file.
std::string BmpFile(int width, int height, platform::Color colour)
{
    // BMP rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes and get 16, while 8
    // pixels take 24 and need no padding.
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    // 54 is the 14-byte file header plus the 40-byte information header. An 8 x 6 picture comes to
    // 54 + 24 * 6 = 198 bytes.
    const int size = 54 + rowBytes * height;
    // Zeros are already right for the fields not set below, among them the compression field,
    // where 0 means uncompressed, and for the row padding.
    std::string bytes(static_cast<std::size_t>(size), '\0');
    // Writes the low byte first, as the format demands, whatever the byte order of the machine.
    const auto put = [&bytes](int at, int value, int count) {
        for (int i = 0; i < count; ++i) {
            bytes[static_cast<std::size_t>(at + i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
        }
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put(2, size, 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, width, 4);
    // A positive height means that the rows are stored from the bottom up. With a single colour
    // the order makes no difference here.
    put(22, height, 4);
    put(26, 1, 2);
    put(28, 24, 2);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int at = 54 + y * rowBytes + x * 3;
            // The format stores a pixel as blue, green, red.
            bytes[static_cast<std::size_t>(at)] = static_cast<char>(platform::BlueOf(colour));
            bytes[static_cast<std::size_t>(at + 1)] = static_cast<char>(platform::GreenOf(colour));
            bytes[static_cast<std::size_t>(at + 2)] = static_cast<char>(platform::RedOf(colour));
        }
    }
    return bytes;
}

TEST_F(SetupDialog, WithoutMediaPicturesOnlyThePictureStoreIsMadeAndTheFlagsAreFalse)
{
    Start();
    EXPECT_FALSE(windows.HasTitle());
    EXPECT_FALSE(windows.HasResult());
    // The flags are numbered from 1, like the picture files 00000001.BMP to 00000004.BMP.
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(module.PictureLoaded[n], services::FlagFalse) << n;
    }
    EXPECT_FALSE(windows.ClipArt().Visible());
}

TEST_F(SetupDialog, MediaPicturesReplaceTheBackgroundsAndLoadTheirWindowsBeforeTheDialogShows)
{
    const platform::Color title = platform::Rgb(10, 20, 30);
    const platform::Color practise = platform::Rgb(40, 50, 60);
    // File 1 is the title's background, 2 the practice picture, 3 the game picture, and 4 belongs
    // to the result screen. Title and practice get different colours so that a mix-up would show.
    folder.Write("MEDIA/00000001.BMP", BmpFile(8, 6, title));
    folder.Write("MEDIA/00000002.BMP", BmpFile(8, 6, practise));
    // The file is there but cannot be decoded. It must count as not loaded and must not keep
    // picture 4 from being taken.
    folder.Write("MEDIA/00000003.BMP", "not a picture");
    folder.Write("MEDIA/00000004.BMP", BmpFile(4, 4, title));
    Start();
    EXPECT_EQ(module.PictureLoaded[1], services::FlagTrue);
    EXPECT_EQ(module.PictureLoaded[2], services::FlagTrue);
    EXPECT_EQ(module.PictureLoaded[3], services::FlagFalse);
    EXPECT_EQ(module.PictureLoaded[4], services::FlagTrue);
    ASSERT_TRUE(windows.HasTitle());
    EXPECT_TRUE(windows.Title().IsLoaded());
    // The title window is loaded to receive its picture but stays hidden until the dialog closes.
    EXPECT_FALSE(windows.Title().Visible());
    ASSERT_TRUE(windows.Title().Picture());
    EXPECT_EQ(windows.Title().Picture()->At(0, 0), title);
    ASSERT_TRUE(windows.HasResult());
    EXPECT_TRUE(windows.Result().IsLoaded());
    EXPECT_EQ(windows.ClipArt().ImgPractise.Picture()->At(0, 0), practise);
    EXPECT_EQ(windows.ClipArt().ImgGame.Picture()->Width(), 800) << "a broken picture leaves the built-in one";
    EXPECT_TRUE(DialogIsUp());
    // Loading the other windows first must not take the keyboard away from the dialog.
    EXPECT_EQ(app.ActiveForm(), &Dialog());
}

} // namespace

namespace {

// The result screen takes the font when it loads: at start-up when its media picture is there
// (before the dialog can change the font), else at its first use after the dialog has closed.
class SetupResultFont : public SetupDialog, public ::testing::WithParamInterface<bool> {};

TEST_P(SetupResultFont, IsTheStartUpFontWithTheResultPictureAndElseTheDialogsChoice)
{
    const bool withPicture = GetParam();
    text.InstalledFonts = {u"Alpha", u"Bravo"};
    WriteSettings("[Common]\nFont=Alpha\n");
    if (withPicture) {
        // Picture 4 makes the result screen load during Start, while the font is still Alpha.
        folder.Write("MEDIA/00000004.BMP", BmpFile(4, 4, platform::Rgb(1, 2, 3)));
    }
    Start();
    ASSERT_EQ(Dialog().LblFontName.Caption(), u"Alpha");
    EXPECT_EQ(windows.HasResult(), withPicture);
    // Alpha to Bravo is the change that separates the two cases: a result screen already loaded
    // keeps Alpha, one loaded afterwards takes Bravo.
    Press(Dialog().LblFontNameDn);
    ASSERT_EQ(Dialog().LblFontName.Caption(), u"Bravo");
    Press(Dialog().LblOK);
    // The first game writes its score into the result screen: it loads then, if not before.
    windows.Result().Load();
    const std::u16string expected = withPicture ? u"Alpha" : u"Bravo";
    // The number and its shadow are separate labels, and both must have the same font or the
    // shadow would not match the digits.
    EXPECT_EQ(windows.Result().LblCPM.Font().Name, expected);
    EXPECT_EQ(windows.Result().LblCPMBG.Font().Name, expected);
}

// Bool supplies false and true, so the test runs once without the result picture and once with it.
INSTANTIATE_TEST_SUITE_P(ResultPicture, SetupResultFont, ::testing::Bool(),
                         [](const auto& c) { return std::string(c.param ? "Present" : "Missing"); });

} // namespace
