/*
 * Drives the program's title menu with simulated keys, mouse moves and clicks, then checks which
 * window is in front, what music and sound were asked for, and how the screen looked on the way. A
 * test queues input on a headless video backend, runs the program until the input is handled, and
 * reads the outcome from the program's state. The parameterised cases share one fixture that
 * reduces this state to a single choice. The dissolve test builds its own program instead, around
 * a video wrapper that sees frames before they are passed on. Input must be queued before the run
 * that is to handle it, and the music record emptied before a test that compares later commands.
 */
#include "screens/MenuFixture.h"

#include "screens/FrmClipArt.h"
#include "screens/FrmGame.h"
#include "screens/FrmPractise.h"
#include "screens/FrmTitle.h"
#include "screens/FrmTutorial.h"

#include "platform/toolkit/Bmp.h"
#include "platform/toolkit/KeyCodes.h"
#include "resources/BuiltInFiles.h"

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using platform::KeyCode::Digit0;
using platform::KeyCode::Numpad0;
using Commands = std::vector<std::string>;

// The outcomes the menu input is judged by. Nothing means that the menu is still in front, and it
// is also the answer for a tutorial that did not open on its first page.
enum class Choice { Nothing, Tutorial, Practise, Game, End };

// Turns a choice into a word so that a failed comparison prints, for example, "game" against
// "nothing" rather than the raw value of a scoped enum.
std::string Name(Choice choice)
{
    // There is no default label, so a compiler that checks enum switches can warn when a new
    // choice has no word here.
    switch (choice) {
    case Choice::Tutorial:
        return "tutorial";
    case Choice::Practise:
        return "practice";
    case Choice::Game:
        return "game";
    case Choice::End:
        return "end";
    case Choice::Nothing:
        break;
    }
    return "nothing";
}

// Adds the menu's own judgement to the shared fixture, from which it takes the windows, the video
// and the recorded music. The default metrics let the parameterised tests construct it without
// arguments, while a derived fixture can pass another display.
class FrmTitleTest : public MenuFixture {
protected:
    explicit FrmTitleTest(platform::ScreenMetrics metrics = {1024, 768, 15.0f}) : MenuFixture(metrics) {}

    // Bound to the window that the base class's program holds, so it is valid only because the
    // base is constructed first.
    screens::FrmTitle& title = windows.Title();

    // What the user sees after the input: the window in front, or the program gone.
    Choice ChoiceTaken()
    {
        // Tested before the windows, so an ended program counts as End whichever window is still
        // visible.
        if (app.HasEnded()) {
            return Choice::End;
        }
        if (Shows(windows.Tutorial())) {
            // Page 0 is the first page. If Enter's character also reached the tutorial and turned
            // the page, the result would be Nothing and the Enter case, which expects Tutorial,
            // would fail.
            return windows.Tutorial().PageNo == 0 ? Choice::Tutorial : Choice::Nothing;
        }
        if (Shows(windows.Practise())) {
            return Choice::Practise;
        }
        if (Shows(windows.Game())) {
            return Choice::Game;
        }
        // With no other window in front the menu itself has to be there, so an empty screen or an
        // unexpected window fails here instead of passing quietly as Nothing.
        EXPECT_TRUE(Shows(title));
        return Choice::Nothing;
    }
};

// Each case runs on a program of its own: a choice may end it.
template <class Case> class FrmTitleCaseTest : public FrmTitleTest, public ::testing::WithParamInterface<Case> {};

// One key press as the program receives it: the key code and the character are given separately
// because they can disagree. Main1 and Keypad1 both carry '1' but only the first chooses practice,
// and Shift1 carries '!' yet still does. Key also becomes part of the test's name, so it must be
// unique and hold only letters, digits or underscores.
struct KeyCase {
    std::string Key;
    int Code;
    int Character;
    int Shift;
    Choice Expected;
};
// GoogleTest finds this overload by its name and uses it to print the parameter; without it a
// failure would list the bytes of the struct.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.Key; }

using FrmTitleKeyTest = FrmTitleCaseTest<KeyCase>;

TEST_P(FrmTitleKeyTest, ChoosesByKeyCode)
{
    const KeyCase& c = GetParam();
    video.PushKey(c.Code, c.Character, c.Shift);
    Run();
    EXPECT_EQ(Name(ChoiceTaken()), Name(c.Expected));
}

// Both Enter keys give the code 13; the numeric keypad's digits have codes of their own. Enter's
// character must not reach the tutorial that it opens: that opens on its first page.
INSTANTIATE_TEST_SUITE_P(
    Keys, FrmTitleKeyTest,
    ::testing::Values(KeyCase{"Enter", platform::KeyCode::Return, 13, 0, Choice::Tutorial},
                      KeyCase{"Main1", Digit0 + 1, '1', 0, Choice::Practise},
                      KeyCase{"Shift1", Digit0 + 1, '!', platform::ShiftState::Shift, Choice::Practise},
                      KeyCase{"Main2", Digit0 + 2, '2', 0, Choice::Game},
                      KeyCase{"Shift2", Digit0 + 2, '@', platform::ShiftState::Shift, Choice::Game},
                      KeyCase{"Main3", Digit0 + 3, '3', 0, Choice::End},
                      KeyCase{"Shift3", Digit0 + 3, '#', platform::ShiftState::Shift, Choice::End},
                      KeyCase{"Esc", platform::KeyCode::Escape, 27, 0, Choice::End},
                      KeyCase{"Keypad1", Numpad0 + 1, '1', 0, Choice::Nothing},
                      KeyCase{"Keypad2", Numpad0 + 2, '2', 0, Choice::Nothing},
                      KeyCase{"Keypad3", Numpad0 + 3, '3', 0, Choice::Nothing},
                      KeyCase{"Main0", Digit0, '0', 0, Choice::Nothing},
                      KeyCase{"Main4", Digit0 + 4, '4', 0, Choice::Nothing},
                      KeyCase{"LetterA", platform::KeyCode::LetterA, 'a', 0, Choice::Nothing},
                      KeyCase{"Space", platform::KeyCode::Space, ' ', 0, Choice::Nothing},
                      KeyCase{"ShiftAlone", platform::KeyCode::Shift, 0, platform::ShiftState::Shift,
                              Choice::Nothing}),
    [](const ::testing::TestParamInfo<KeyCase>& p) { return p.param.Key; });

// A point in the title window's own pixels, not the screen's. The cases fix both edges of an area
// as inclusive: the tutorial takes x from 40 to 152 and y from 512 to 568, so 152 chooses it and
// 153 does not.
struct PointCase {
    std::string Where;
    int X;
    int Y;
    Choice Expected;
};
void PrintTo(const PointCase& c, std::ostream* os) { *os << c.Where; }

using FrmTitleClickTest = FrmTitleCaseTest<PointCase>;

TEST_P(FrmTitleClickTest, ChoosesByHotArea)
{
    const PointCase& c = GetParam();
    // The move gets a run of its own, so that the cursor is read while the menu is still in front;
    // the click that follows may hide the menu or end the program.
    video.PushMouseMove(ScreenX(title, c.X), ScreenY(title, c.Y));
    Run();
    // The pointing hand shows exactly over the hot areas.
    EXPECT_EQ(video.Cursor() == platform::CursorShape::Hand, c.Expected != Choice::Nothing);
    ClickOn(title, c.X, c.Y);
    Run();
    EXPECT_EQ(Name(ChoiceTaken()), Name(c.Expected));
}

// The corners of each hot area, and the points just outside them.
INSTANTIATE_TEST_SUITE_P(Points, FrmTitleClickTest,
                         ::testing::Values(PointCase{"TutorialTopLeft", 40, 512, Choice::Tutorial},
                                           PointCase{"TutorialBottomRight", 152, 568, Choice::Tutorial},
                                           PointCase{"LeftOfTutorial", 39, 540, Choice::Nothing},
                                           PointCase{"RightOfTutorial", 153, 540, Choice::Nothing},
                                           PointCase{"AboveTutorial", 100, 511, Choice::Nothing},
                                           PointCase{"BelowTutorial", 100, 569, Choice::Nothing},
                                           PointCase{"PractiseTopLeft", 240, 512, Choice::Practise},
                                           PointCase{"PractiseBottomRight", 352, 568, Choice::Practise},
                                           PointCase{"RightOfPractise", 353, 540, Choice::Nothing},
                                           PointCase{"GameTopLeft", 440, 512, Choice::Game},
                                           PointCase{"GameBottomRight", 560, 568, Choice::Game},
                                           PointCase{"RightOfGame", 561, 540, Choice::Nothing},
                                           PointCase{"EndTopLeft", 640, 512, Choice::End},
                                           PointCase{"EndBottomRight", 752, 568, Choice::End},
                                           PointCase{"RightOfEnd", 753, 540, Choice::Nothing},
                                           PointCase{"ProgramName", 400, 200, Choice::Nothing}),
                         [](const ::testing::TestParamInfo<PointCase>& p) { return p.param.Where; });

// On a display of 12 twips to the pixel the window's Load scales the window and its hot areas
// back to their designed pixels.
class FrmTitleDenseTest : public FrmTitleTest {
protected:
    // At 15 twips to the pixel 800 pixels are 12000 twips, and at 12 the same twips would cover
    // 1000 pixels. The tests below therefore fail if the size or the hot areas are left unscaled.
    FrmTitleDenseTest() : FrmTitleTest({1024, 768, 12.0f}) {}
};

TEST_F(FrmTitleDenseTest, HotAreasStandAtTheirDesignedPixels)
{
    // The window is centred at its designed size: (1024 - 800) / 2 = 112 and (768 - 598) / 2 = 85.
    EXPECT_EQ(title.OuterRect(), (platform::Rect{112, 85, 800, 598}));
    // All these cases share one program, so none may choose End, after which no later click would
    // be handled. None chooses the game either, as the loop puts away only the tutorial and
    // practice.
    const PointCase cases[] = {{"TutorialTopLeft", 40, 512, Choice::Tutorial},
                               {"TutorialBottomRight", 152, 568, Choice::Tutorial},
                               {"LeftOfTutorial", 39, 512, Choice::Nothing},
                               {"RightOfTutorial", 153, 568, Choice::Nothing},
                               {"BelowTutorial", 152, 569, Choice::Nothing},
                               {"PractiseBottomRight", 352, 568, Choice::Practise},
                               {"RightOfPractise", 353, 568, Choice::Nothing}};
    for (const PointCase& c : cases) {
        // Names the case in a failure message, since the loop runs inside a single test.
        SCOPED_TRACE(c.Where);
        ClickOn(title, c.X, c.Y);
        Run();
        EXPECT_EQ(Name(ChoiceTaken()), Name(c.Expected));
        // Back to the menu, as the tutorial and practice go back.
        title.Show();
        windows.Tutorial().Hide();
        windows.Practise().Hide();
        // The change of windows has to be worked through before the next click, which is aimed at
        // the title.
        Run();
    }
}

TEST_F(FrmTitleTest, ShowsTheTitlePictureAndStartsTheTitleMusicWithRepeat)
{
    const platform::Picture picture = platform::LoadPicture(resources::BuiltInFile("TITLE.BMP"));
    EXPECT_TRUE(WindowShowsPicture(title, *picture));
    // Centred on the 1024 x 768 screen.
    EXPECT_EQ(title.OuterRect(), (platform::Rect{112, 85, 800, 598}));
    // The whole list is compared, so opening a second track or the same one twice would fail too.
    EXPECT_EQ(TracksOpened(), Commands{"TITLE"});
    EXPECT_TRUE(windows.Setup().TmrMMBGM.Enabled());
}

TEST_F(FrmTitleTest, TitleMusicPlaysOnThroughTutorialAndPracticeAndRestartsOnReturn)
{
    // Called only to take the opening of the title track at start off the record; the checks below
    // that no command was sent depend on it.
    TracksOpened();
    ClickOn(title, 60, 530); // the tutorial
    Run();
    // An assertion that stops the test, because the Esc character below is meant for the tutorial
    // and would mean something else to another window.
    ASSERT_TRUE(Shows(windows.Tutorial()));
    EXPECT_TRUE(music.Commands.empty()) << "the title music plays on";
    video.PushChar(27);
    Run();
    ASSERT_TRUE(Shows(title));
    // Exactly one new opening is expected on the way back, which shows that the music restarts
    // rather than merely continuing. Reading the list here also clears it for the practice half.
    EXPECT_EQ(TracksOpened(), Commands{"TITLE"});

    ClickOn(title, 260, 530); // practice
    Run();
    ASSERT_TRUE(Shows(windows.Practise()));
    EXPECT_TRUE(music.Commands.empty()) << "the title music plays on";
    // Practice goes back as it does on Esc.
    windows.Title().Show();
    windows.Practise().Hide();
    Run();
    EXPECT_EQ(TracksOpened(), Commands{"TITLE"});
    EXPECT_TRUE(windows.Setup().TmrMMBGM.Enabled());
}

TEST_F(FrmTitleTest, EndStopsTheMusicAndEndsAtOnce)
{
    // Drops the commands of the start, so that the comparison below sees only what End sends.
    music.Commands.clear();
    ClickOn(title, 700, 540);
    video.PushKey(Digit0 + 1, '1'); // never handled: the program has ended
    Run();
    EXPECT_TRUE(app.HasEnded());
    // Order matters in this comparison: the track is stopped, then closed, and nothing is sent
    // after that.
    EXPECT_EQ(music.Commands, (Commands{"stop bgm", "close bgm"}));
    EXPECT_FALSE(windows.Setup().TmrMMBGM.Enabled());
    // The queued 1 would have opened practice, as the Main1 case shows, so a hidden practice
    // window proves that the key was not handled.
    EXPECT_FALSE(windows.Practise().Visible());
}

// The two settings as the captions of the setup window's labels, with the one result that depends
// on them. Only Sfx decides SoundPlays: music off with sound on still expects the sound.
struct GameChoiceCase {
    std::string Name;
    std::u16string Bgm;
    std::u16string Sfx;
    bool SoundPlays;
};
void PrintTo(const GameChoiceCase& c, std::ostream* os) { *os << c.Name; }

using FrmTitleGameTest = FrmTitleCaseTest<GameChoiceCase>;

// The music stops whatever its setting; the sound follows its own; the timing is the same.
TEST_P(FrmTitleGameTest, StopsTheMusicPlaysTheSoundAndShowsTheGameAfterTwoSeconds)
{
    const GameChoiceCase& c = GetParam();
    windows.Setup().LblBGM.SetCaption(c.Bgm);
    windows.Setup().LblSFX.SetCaption(c.Sfx);
    music.Commands.clear();
    const std::int64_t start = clock.MonotonicMs();
    ClickOn(title, 500, 540);
    // Keys and clicks made during the two seconds are not the title's: none of them ends the
    // program or opens the tutorial.
    video.PushKey(Digit0 + 3, '3');
    video.PushKey(platform::KeyCode::Escape, 27);
    video.PushKey(platform::KeyCode::Return, 13);
    ClickOn(title, 60, 530);
    Run();
    const std::int64_t took = clock.MonotonicMs() - start;
    // The lower bound proves the full wait and the upper one allows less than 100 ms on top: 2000
    // to 2099 pass, 1999 and 2100 fail.
    EXPECT_GE(took, 2000);
    EXPECT_LT(took, 2100);
    EXPECT_FALSE(app.HasEnded());
    EXPECT_TRUE(Shows(windows.Game()));
    EXPECT_FALSE(title.Visible());
    EXPECT_FALSE(windows.Tutorial().Visible());
    EXPECT_EQ(music.Commands, (Commands{"stop bgm", "close bgm"}));
    EXPECT_FALSE(windows.Setup().TmrMMBGM.Enabled());
    // Comparing the whole list also proves that the sound is played once, and with sound off that
    // nothing is played at all.
    const std::vector<std::string> expectedSounds =
        c.SoundPlays ? std::vector<std::string>{folder.File("MEDIA/00000001.WAV")} : std::vector<std::string>{};
    EXPECT_EQ(sounds.Played, expectedSounds);
}

INSTANTIATE_TEST_SUITE_P(Settings, FrmTitleGameTest,
                         ::testing::Values(GameChoiceCase{"MusicAndSoundOn", u"ON", u"ON", true},
                                           GameChoiceCase{"MusicOff", u"OFF", u"ON", true},
                                           GameChoiceCase{"SoundOff", u"ON", u"OFF", false}),
                         [](const ::testing::TestParamInfo<GameChoiceCase>& p) { return p.param.Name; });

// After a game the menu shows its own picture again, not the game background of the dissolve.
TEST_F(FrmTitleTest, ShowsTheTitlePictureAgainAfterAGame)
{
    // Inside the game's hot area, which spans x 440 to 560 and y 512 to 568.
    ClickOn(title, 500, 540);
    Run();
    ASSERT_TRUE(Shows(windows.Game()));
    // The result screen goes back to the title.
    title.Show();
    windows.Game().Hide();
    Run();
    ASSERT_TRUE(Shows(title));
    EXPECT_TRUE(WindowShowsPicture(title, *platform::LoadPicture(resources::BuiltInFile("TITLE.BMP"))));
}

// A screen that tells the test of every frame presented, and the time it was presented at.
class FrameWatchingVideo final : public platform::VideoBackend {
public:
    FrameWatchingVideo(platform::HeadlessVideo& inner, platform::Clock& clock) : inner_(inner), clock_(clock) {}

    platform::ScreenMetrics Metrics() override { return inner_.Metrics(); }
    void Present(const platform::Surface& screen, const platform::Rect& visibleArea) override
    {
        // The handler is optional: frames are presented while the fixture is being built, before a
        // test has set one, and calling an empty std::function would throw.
        if (OnFrame) {
            // The handler sees the frame before the inner backend gets it, with the clock read at
            // that moment.
            OnFrame(screen, clock_.MonotonicMs());
        }
        inner_.Present(screen, visibleArea);
    }
    bool WaitForInput(platform::InputEvent& event, int timeoutMs) override
    {
        return inner_.WaitForInput(event, timeoutMs);
    }
    void SetCursor(platform::CursorShape shape) override { inner_.SetCursor(shape); }
    void SetHandCursorPicture(const platform::Picture& picture, int x, int y) override
    {
        inner_.SetHandCursorPicture(picture, x, y);
    }
    void SetIcon(const platform::Picture& picture) override { inner_.SetIcon(picture); }
    void MessageBoxOpened(const platform::MessageBoxFacts& box) override { inner_.MessageBoxOpened(box); }
    void MessageBoxClosed() override { inner_.MessageBoxClosed(); }

    // Receives the whole screen and the time in milliseconds. A test sets it once the program is
    // up, and it stays empty until then.
    std::function<void(const platform::Surface&, std::int64_t)> OnFrame;

private:
    // Both are references, so the wrapped backend and the clock must outlive this object.
    platform::HeadlessVideo& inner_;
    platform::Clock& clock_;
};

// The whole program on a screen whose frames the test watches.
class FrmTitleDissolveTest : public ::testing::Test {
protected:
    FrmTitleDissolveTest()
    {
        // The folder and the scale are set before the first window is asked for.
        module.AppPath = folder.Path();
        module.ScaleFactor = 1.0f;
        windows.Setup();
        windows.ClipArt();
        windows.Title().Show();
        // Brings the title up before the test body starts, so the frames recorded later begin with
        // a finished menu.
        app.RunPending();
    }

    // How the blocks of the dissolve's grid look in a frame: title, white or game background, at
    // the middle of each block where the three differ.
    struct BlockCount {
        int Title = 0;
        int White = 0;
        int Game = 0;
        int Other = 0;
    };
    // Samples one pixel at the middle of each block, at 13, 39, 65 and so on, and sorts it by
    // exact colour. In an 800 x 598 client area that gives 31 columns and 23 rows, at most 713
    // points. Which points are skipped depends on the two pictures alone, so the counts of
    // different frames can be compared.
    BlockCount LookAtBlocks(const platform::Surface& screen)
    {
        constexpr int BlockSide = 26; // 840 / 32 and 628 / 24 for an 800 x 598 window
        const platform::Rect inside = windows.Title().ClientRect();
        BlockCount count;
        for (int y = BlockSide / 2; y < inside.Height; y += BlockSide) {
            for (int x = BlockSide / 2; x < inside.Width; x += BlockSide) {
                const platform::Color t = titlePicture->At(x, y);
                const platform::Color g = gamePicture->At(x, y);
                // A point tells the stages apart only if its three colours differ. Where the title
                // picture is itself white, for instance, a white pixel could be title or dissolve.
                if (t == White || g == White || t == g) {
                    continue;
                }
                // The pictures are addressed from the window's corner but the frame is the whole
                // screen, so the window's position is added.
                const platform::Color shown = screen.At(inside.Left + x, inside.Top + y);
                // Other collects a colour that belongs to none of the three stages, such as a
                // blend; the test requires it to stay 0.
                ++(shown == t ? count.Title : shown == White ? count.White : shown == g ? count.Game : count.Other);
            }
        }
        return count;
    }

    static constexpr platform::Color White = platform::Rgb(255, 255, 255);

    // The order of these members is their order of construction: each object is declared after
    // those it is built from, and destruction runs the other way.
    TemporaryFolder folder;
    platform::HeadlessVideo headless;
    platform::VirtualClock clock;
    // The program draws to and reads from this wrapper, while a test pushes its clicks into
    // headless; they arrive because waiting for input is forwarded there.
    FrameWatchingVideo video{headless, clock};
    BlockTextRenderer text;
    platform::Application app{video, clock, text};
    platform::Random random;
    RecordingSoundPlayer sounds;
    RecordingMusicDevice music;
    services::SharedModule module{app, random, sounds, music, platform::LoadPictureFile};
    screens::ProgramWindows windows{app, module, screens::StartupFacts{folder.Path(), false}};
    platform::Picture titlePicture = platform::LoadPicture(resources::BuiltInFile("TITLE.BMP"));
    platform::Picture gamePicture = platform::LoadPicture(resources::BuiltInFile("GAME.BMP"));
};

TEST_F(FrmTitleDissolveTest, TitleDissolvesIntoWhiteThenWhiteIntoTheGameBackground)
{
    struct Frame {
        std::int64_t At;
        BlockCount Blocks;
    };
    std::vector<Frame> frames;
    // Records a frame only while the title is visible, so the game window's own drawing cannot
    // pass for the end of the dissolve.
    video.OnFrame = [&](const platform::Surface& screen, std::int64_t at) {
        if (windows.Title().Visible()) {
            frames.push_back({at, LookAtBlocks(screen)});
        }
    };
    const platform::Rect inside = windows.Title().ClientRect();
    const std::int64_t start = clock.MonotonicMs();
    headless.PushClick(inside.Left + 500, inside.Top + 540);
    app.RunPending();
    ASSERT_TRUE(windows.Game().Visible());

    // Single frames cannot show a gradual change, so these flags remember whether a mixed frame
    // was seen in each dissolve. A sudden switch from title to white would leave the first one
    // false.
    bool titleIntoWhite = false;
    bool whiteIntoGame = false;
    for (const Frame& frame : frames) {
        const BlockCount& b = frame.Blocks;
        // Puts the milliseconds since the click into a failure message, which tells which stage
        // the frame belongs to.
        SCOPED_TRACE(frame.At - start);
        EXPECT_EQ(b.Other, 0);
        if (frame.At - start < 500) {
            EXPECT_EQ(b.White + b.Game, 0) << "the title stays for half a second";
        }
        // The first dissolve leaves no game block, the second no title block.
        EXPECT_TRUE(b.Title == 0 || b.Game == 0);
        titleIntoWhite = titleIntoWhite || (b.Title > 0 && b.White > 0);
        whiteIntoGame = whiteIntoGame || (b.White > 0 && b.Game > 0);
    }
    EXPECT_TRUE(titleIntoWhite);
    EXPECT_TRUE(whiteIntoGame);
    // Must stop the test when nothing was recorded, since back() on an empty vector is undefined.
    ASSERT_FALSE(frames.empty());
    // Needed beside the next check, which would also hold if no block had been counted.
    EXPECT_GT(frames.back().Blocks.Game, 0);
    EXPECT_EQ(frames.back().Blocks.Title + frames.back().Blocks.White, 0) << "the game background, whole";
}

} // namespace
