#include "screens/MenuFixture.h"

#include "screens/FrmGame.h"
#include "screens/FrmResult.h"
#include "screens/FrmTitle.h"

#include "platform/toolkit/Bmp.h"
#include "platform/toolkit/KeyCodes.h"
#include "platform/text/FontconfigTextRenderer.h"
#include "resources/BuiltInFiles.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Commands = std::vector<std::string>;

constexpr platform::Color Cyan = platform::Rgb(192, 255, 255);
constexpr platform::Color Black = platform::Rgb(0, 0, 0);

// The smallest rectangle of a window's inside (its pixels) holding every pixel of one colour.
std::optional<platform::Rect> InkBounds(const platform::Surface& screen, const platform::Form& window,
                                        platform::Color colour)
{
    const platform::Rect inside = window.ClientRect();
    int left = inside.Width, top = inside.Height, right = -1, bottom = -1;
    for (int y = 0; y < inside.Height; ++y) {
        for (int x = 0; x < inside.Width; ++x) {
            if (screen.At(inside.Left + x, inside.Top + y) == colour) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return std::nullopt;
    }
    return platform::Rect{left, top, right - left + 1, bottom - top + 1};
}

int CountColour(const platform::Surface& surface, const platform::Rect& area, platform::Color colour)
{
    int count = 0;
    for (int y = area.Top; y < area.Bottom(); ++y) {
        for (int x = area.Left; x < area.Right(); ++x) {
            count += surface.At(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

// What the game screen does when a game ends: its music stopped, the score written into the
// result screen, which then shows while the game hides.
void ShowScoreAsTheGameWould(platform::Application& app, screens::ProgramWindows& windows,
                             const std::u16string& score)
{
    windows.Game().Show();
    windows.Title().Hide();
    windows.Module().Music.StopBgm();
    app.RunPending();
    screens::FrmResult& result = windows.Result();
    result.LblCPM.SetCaption(score);
    result.LblCPMBG.SetCaption(score);
    result.Show();
    windows.Game().Hide();
    app.RunPending();
}

class FrmResultTest : public MenuFixture {
protected:
    void ShowScore(const std::u16string& score) { ShowScoreAsTheGameWould(app, windows, score); }
};

struct ScoreCase {
    std::u16string Score;
    int Units;
};
void PrintTo(const ScoreCase& c, std::ostream* os) { *os << c.Units << " digits"; }

class FrmResultScoreTest : public FrmResultTest, public ::testing::WithParamInterface<ScoreCase> {};

// The block renderer paints each digit as a 10 x 14 block in a 12 x 16 cell: the light number
// stands centred in its label at (344, 200) over its black copy 4 pixels right and down.
TEST_P(FrmResultScoreTest, ShowsTheScoreInLightCyanOverItsShadow)
{
    ShowScore(GetParam().Score);
    const screens::FrmResult& result = windows.Result();
    ASSERT_TRUE(Shows(result));
    const auto light = InkBounds(app.Screen(), result, Cyan);
    const auto shadow = InkBounds(app.Screen(), result, Black);
    ASSERT_TRUE(light && shadow);
    const int inkWidth = GetParam().Units * BlockTextRenderer::CellWidth - 2;
    EXPECT_EQ(light->Width, inkWidth);
    EXPECT_EQ(light->Top, 201);
    EXPECT_EQ(light->Height, BlockTextRenderer::CellHeight - 2);
    // Centred on the label: 344 + 267 / 2.
    EXPECT_LE(std::abs(2 * light->Left + light->Width - (2 * 344 + 267)), 2);
    EXPECT_EQ(shadow->Left, light->Left + 4);
    EXPECT_EQ(shadow->Top, light->Top + 4);
    EXPECT_EQ(shadow->Right(), light->Right() + 4);
    EXPECT_EQ(shadow->Bottom(), light->Bottom() + 4);
    // The background shows around the number.
    const platform::Picture background = platform::LoadPicture(resources::BuiltInFile("RESULT.BMP"));
    EXPECT_EQ(WindowPixel(result, 344, 250), background->At(344, 250));
    EXPECT_EQ(WindowPixel(result, 100, 100), background->At(100, 100));
}

INSTANTIATE_TEST_SUITE_P(Scores, FrmResultScoreTest,
                         ::testing::Values(ScoreCase{u"00", 2}, ScoreCase{u"57", 2}, ScoreCase{u"123", 3}));

TEST_F(FrmResultTest, PlaysTheEndMusicOnceOnEachShowing)
{
    for (const std::u16string score : {u"41", u"73"}) {
        ShowScore(score);
        EXPECT_EQ(TracksOpened(), (Commands{"TITLE", "END"})) << "title music on return, then the end music";
        EXPECT_FALSE(windows.Setup().TmrMMBGM.Enabled()) << "played once, not repeated";
        video.PushChar('x');
        Run();
        ASSERT_TRUE(Shows(windows.Title()));
    }
}

TEST_F(FrmResultTest, IsSilentWithTheMusicOff)
{
    windows.Setup().LblBGM.SetCaption(u"OFF");
    music.Commands.clear();
    ShowScore(u"12");
    EXPECT_EQ(music.Commands, (Commands{"stop bgm", "close bgm"})) << "only the game's stop";
    EXPECT_TRUE(Shows(windows.Result()));
    video.PushChar('x');
    Run();
    EXPECT_TRUE(Shows(windows.Title()));
}

struct KeyCase {
    std::string Name;
    int Code;
    int Character;
    int Shift;
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.Name; }

class FrmResultKeyTest : public FrmResultTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(FrmResultKeyTest, AnyKeyGoesBackToTheTitle)
{
    ShowScore(u"64");
    TracksOpened();
    const KeyCase& c = GetParam();
    video.PushKey(c.Code, c.Character, c.Shift);
    Run();
    EXPECT_FALSE(windows.Result().Visible());
    EXPECT_TRUE(Shows(windows.Title()));
    EXPECT_EQ(TracksOpened(), Commands{"TITLE"});
    EXPECT_TRUE(windows.Setup().TmrMMBGM.Enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, FrmResultKeyTest,
    ::testing::Values(KeyCase{"Enter", platform::KeyCode::Return, 13, 0},
                      KeyCase{"Esc", platform::KeyCode::Escape, 27, 0},
                      KeyCase{"Letter", platform::KeyCode::LetterA, 'a', 0},
                      KeyCase{"KeypadDigit", platform::KeyCode::Numpad0 + 2, '2', 0},
                      KeyCase{"FunctionKey", platform::KeyCode::F1, 0, 0},
                      KeyCase{"ShiftAlone", platform::KeyCode::Shift, 0, platform::ShiftState::Shift},
                      KeyCase{"CtrlAlt", platform::KeyCode::Menu, 0,
                              platform::ShiftState::Ctrl | platform::ShiftState::Alt}),
    [](const ::testing::TestParamInfo<KeyCase>& p) { return p.param.Name; });

TEST_F(FrmResultTest, ClicksDoNothingAndThePointerIsTheHandEverywhere)
{
    ShowScore(u"35");
    const screens::FrmResult& result = windows.Result();
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {477, 300}, {799, 597}, {100, 500}}) {
        video.PushMouseMove(ScreenX(result, x), ScreenY(result, y));
        Run();
        EXPECT_EQ(video.Cursor(), platform::CursorShape::Hand) << x << "," << y;
        ClickOn(result, x, y);
        video.PushClick(ScreenX(result, x), ScreenY(result, y), platform::MouseButton::Right);
        Run();
        EXPECT_TRUE(Shows(result));
    }
}

// The window loads once, with the font of its first use: a font chosen later does not reach it,
// and a second score stands where the first stood.
TEST_F(FrmResultTest, TwoGamesInARowShowEachScoreInTheFontOfTheFirstUse)
{
    windows.Setup().LblFontName.SetCaption(u"First Font");
    ShowScore(u"41");
    const auto first = InkBounds(app.Screen(), windows.Result(), Cyan);
    video.PushChar('x');
    Run();
    windows.Setup().LblFontName.SetCaption(u"Second Font");
    ShowScore(u"73");
    const auto second = InkBounds(app.Screen(), windows.Result(), Cyan);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(*first, *second);
    EXPECT_EQ(windows.Result().LblCPM.Font(), (platform::Font{u"First Font", 144, true}));
    EXPECT_EQ(windows.Result().LblCPMBG.Font(), (platform::Font{u"First Font", 144, true}));
}

// The whole program with the installed fonts, on a screen of the given density.
struct ProgramWithInstalledFonts {
    ProgramWithInstalledFonts(const std::string& folderPath, platform::ScreenMetrics metrics)
        : video(metrics), windows(app, module, screens::StartupFacts{folderPath, false})
    {
        module.AppPath = folderPath;
        module.ScaleFactor = metrics.TwipsPerPixel / 15.0f;
        windows.Setup().LblFontName.SetCaption(u"Arial");
        windows.ClipArt();
        windows.Title().Show();
        app.RunPending();
    }

    void ShowScore(const std::u16string& score) { ShowScoreAsTheGameWould(app, windows, score); }
    std::optional<platform::Rect> ScoreInk() { return InkBounds(app.Screen(), windows.Result(), Cyan); }

    platform::HeadlessVideo video;
    platform::VirtualClock clock;
    platform::FontconfigTextRenderer text;
    platform::Application app{video, clock, text};
    platform::Random random;
    RecordingSoundPlayer sounds;
    RecordingMusicDevice music;
    services::SharedModule module{app, random, sounds, music, platform::LoadPictureFile};
    screens::ProgramWindows windows;
};

// The score in the installed fonts: "Arial" is Liberation Sans, whose three digits at 144 points
// are wider than the 267-pixel labels.
class FrmResultInstalledFontTest : public ::testing::TestWithParam<ScoreCase> {
protected:
    // The ink of a text drawn in full, with nothing cut.
    int InkOf(const std::u16string& caption, const platform::Font& font)
    {
        platform::Surface canvas(1200, 400, 0);
        text.DrawText(canvas, canvas.Bounds(), 100, 50, caption, font, Cyan, 15.0f);
        return CountColour(canvas, canvas.Bounds(), Cyan);
    }

    TemporaryFolder folder;
    ProgramWithInstalledFonts program{folder.Path(), {1024, 768, 15.0f}};
    platform::Application& app = program.app;
    platform::FontconfigTextRenderer& text = program.text;
    screens::ProgramWindows& windows = program.windows;
};

TEST_P(FrmResultInstalledFontTest, ShowsEveryDigitWhole)
{
    const std::u16string& score = GetParam().Score;
    ShowScoreAsTheGameWould(app, windows, score);
    const screens::FrmResult& result = windows.Result();
    const platform::Rect inside = result.ClientRect();
    const int expected = InkOf(score, result.LblCPM.Font());
    ASSERT_GT(expected, 0);
    EXPECT_EQ(CountColour(app.Screen(), inside, Cyan), expected);
    const auto light = InkBounds(app.Screen(), result, Cyan);
    const auto shadow = InkBounds(app.Screen(), result, Black);
    ASSERT_TRUE(light && shadow);
    EXPECT_EQ(shadow->Right(), light->Right() + 4);
    EXPECT_EQ(shadow->Bottom(), light->Bottom() + 4);
    // Centred where the labels are centred, inside the background's panel (x 308 to 646).
    EXPECT_LE(std::abs(2 * light->Left + light->Width - (2 * 344 + 267)), 4);
    EXPECT_GE(light->Left, 308);
    EXPECT_LE(shadow->Right(), 646);
    if (GetParam().Units == 2) {
        // Two digits fit: the labels stay as designed.
        EXPECT_EQ(result.LblCPM.PixelRect(), (platform::Rect{344, 200, 267, 240}));
        EXPECT_EQ(result.LblCPMBG.PixelRect(), (platform::Rect{348, 204, 267, 240}));
    }
}

INSTANTIATE_TEST_SUITE_P(Scores, FrmResultInstalledFontTest,
                         ::testing::Values(ScoreCase{u"88", 2}, ScoreCase{u"100", 3}, ScoreCase{u"888", 3}));

// After a three-digit score a two-digit one has the labels back as designed.
TEST_F(FrmResultInstalledFontTest, ATwoDigitScoreAfterAThreeDigitOneHasTheDesignedLabels)
{
    ShowScoreAsTheGameWould(app, windows, u"120");
    const platform::Rect wide = windows.Result().LblCPM.PixelRect();
    EXPECT_GT(wide.Width, 267);
    windows.Title().Show();
    windows.Result().Hide();
    app.RunPending();
    ShowScoreAsTheGameWould(app, windows, u"47");
    EXPECT_EQ(windows.Result().LblCPM.PixelRect(), (platform::Rect{344, 200, 267, 240}));
    EXPECT_EQ(CountColour(app.Screen(), windows.Result().ClientRect(), Cyan),
              InkOf(u"47", windows.Result().LblCPM.Font()));
}

// On a display of 12 twips to the pixel the window and its labels are scaled back to their
// designed pixels, and the score's font to its designed pixel size: a widened label stands in
// twips where it stands in pixels at 15.
TEST(FrmResultDensityTest, TheScoreStandsAlikeAtBothDensities)
{
    TemporaryFolder folder;
    ProgramWithInstalledFonts usual(folder.Path(), {1024, 768, 15.0f});
    ProgramWithInstalledFonts dense(folder.Path(), {1024, 768, 12.0f});
    for (const std::u16string score : {u"57", u"100"}) {
        usual.ShowScore(score);
        dense.ShowScore(score);
        const auto atUsual = usual.ScoreInk();
        const auto atDense = dense.ScoreInk();
        ASSERT_TRUE(atUsual && atDense);
        EXPECT_EQ(*atUsual, *atDense);
        EXPECT_EQ(dense.windows.Result().OuterRect(), (platform::Rect{112, 85, 800, 598}));
        for (ProgramWithInstalledFonts* program : {&usual, &dense}) {
            program->windows.Title().Show();
            program->windows.Result().Hide();
            program->app.RunPending();
        }
    }
}

} // namespace
