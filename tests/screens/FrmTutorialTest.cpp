/*
 * Drives the tutorial window on a headless screen: input is queued on the video, Run lets the
 * program handle it, and the page reached is found by comparing the screen with the built-in
 * pictures, not by asking the window. SetUp opens the tutorial from the title menu, so a test body
 * starts on page 0. One parameterised suite varies the input that turns a page, another the point
 * pressed in and around the hidden message area. The remaining tests cover Esc, keys without a
 * character, double clicks, queued keys, turn times and a denser display.
 */
#include "screens/MenuFixture.h"

#include "screens/FrmTitle.h"
#include "screens/FrmTutorial.h"

#include "platform/toolkit/Bmp.h"
#include "platform/toolkit/KeyCodes.h"
#include "resources/BuiltInFiles.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Commands = std::vector<std::string>;

class FrmTutorialTest : public MenuFixture {
protected:
    explicit FrmTutorialTest(platform::ScreenMetrics metrics = {1024, 768, 15.0f}) : MenuFixture(metrics) {}

    void SetUp() override
    {
        // Has to come first: it shows the title menu that OpenTutorial clicks on.
        MenuFixture::SetUp();
        for (int page = 0; page < screens::FrmTutorial::PageCount; ++page) {
            // The index in pages is the page number, which is what lets PageShown return its loop
            // counter.
            pages.push_back(platform::LoadPicture(resources::BuiltInFile("TUTOR" + std::to_string(page) + ".BMP")));
        }
        OpenTutorial();
    }

    // Needs the title on the screen. A failed ASSERT leaves only this helper, but when SetUp
    // called it, GoogleTest then skips the test body.
    void OpenTutorial()
    {
        ClickOn(windows.Title(), 60, 530);
        Run();
        ASSERT_TRUE(Shows(windows.Tutorial()));
    }

    // The page on the screen, or -1 when none is shown whole.
    int PageShown()
    {
        if (!Shows(windows.Tutorial())) {
            return -1;
        }
        for (int page = 0; page < screens::FrmTutorial::PageCount; ++page) {
            if (WindowShowsPicture(windows.Tutorial(), *pages[static_cast<std::size_t>(page)])) {
                return page;
            }
        }
        return -1;
    }

    // One Run is enough for the whole turn, so PageShown can be asked straight afterwards.
    void PressOnPage(int x, int y, int button = platform::MouseButton::Left)
    {
        ClickOn(windows.Tutorial(), x, y, button);
        Run();
    }

    std::vector<platform::Picture> pages;
};

// Turn only queues the input; the test calls Run. The form is passed for the mouse cases, which
// need the window's place on the screen.
struct TurnCase {
    std::string Name;
    std::function<void(platform::HeadlessVideo&, const platform::Form&)> Turn;
};
// GoogleTest finds this by argument-dependent lookup and prints the name in failures instead of
// the object's bytes.
void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.Name; }

class FrmTutorialTurnTest : public FrmTutorialTest, public ::testing::WithParamInterface<TurnCase> {};

// Seven pages one after the other; on the last one the same input goes back to the title.
TEST_P(FrmTutorialTurnTest, TurnsThroughTheSevenPagesThenGoesBack)
{
    // Kept from before the last turn, because the window object outlives its unload and is still
    // asked for its state at the end.
    screens::FrmTutorial& tutorial = windows.Tutorial();
    for (int page = 0; page < screens::FrmTutorial::PageCount; ++page) {
        ASSERT_EQ(PageShown(), page);
        GetParam().Turn(video, tutorial);
        Run();
    }
    EXPECT_TRUE(Shows(windows.Title()));
    EXPECT_FALSE(tutorial.Visible());
    EXPECT_FALSE(tutorial.IsLoaded());
    // No turn may open the hidden message, which matters most for the press right beside its area.
    EXPECT_TRUE(video.Messages().empty());
}

// A free function, since the case lambdas have no fixture whose ClickOn they could call.
void Press(platform::HeadlessVideo& video, const platform::Form& window, int x, int y, int button)
{
    video.PushClick(window.ClientRect().Left + x, window.ClientRect().Top + y, button);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, FrmTutorialTurnTest,
    ::testing::Values(
        TurnCase{"Letter", [](platform::HeadlessVideo& v, const platform::Form&) { v.PushChar('a'); }},
        TurnCase{"KeypadDigit",
                 [](platform::HeadlessVideo& v, const platform::Form&) {
                     v.PushKey(platform::KeyCode::Numpad0 + 5, '5');
                 }},
        TurnCase{"Space", [](platform::HeadlessVideo& v, const platform::Form&) { v.PushChar(' '); }},
        TurnCase{"Enter",
                 [](platform::HeadlessVideo& v, const platform::Form&) { v.PushKey(platform::KeyCode::Return, 13); }},
        TurnCase{"LeftButton",
                 [](platform::HeadlessVideo& v, const platform::Form& w) {
                     Press(v, w, 400, 300, platform::MouseButton::Left);
                 }},
        TurnCase{"RightButton",
                 [](platform::HeadlessVideo& v, const platform::Form& w) {
                     Press(v, w, 10, 590, platform::MouseButton::Right);
                 }},
        TurnCase{"MiddleButton",
                 [](platform::HeadlessVideo& v, const platform::Form& w) {
                     // The far corner: 799 is the last column of a page 800 pixels wide.
                     Press(v, w, 799, 0, platform::MouseButton::Middle);
                 }},
        // The name area means nothing on the other pages; on the first it is left out by a
        // press just beside it.
        TurnCase{"BesideTheName",
                 [](platform::HeadlessVideo& v, const platform::Form& w) {
                     // One pixel left of the message area, which starts at X 689, and at a height
                     // inside it, so even the first page turns.
                     Press(v, w, 688, 540, platform::MouseButton::Left);
                 }}),
    [](const ::testing::TestParamInfo<TurnCase>& p) { return p.param.Name; });

TEST_F(FrmTutorialTest, PressOnTheNameAreaOfALaterPageTurnsIt)
{
    PressOnPage(400, 300);
    ASSERT_EQ(PageShown(), 1);
    // This point would bring up the message on page 0; on page 1 it is an ordinary press.
    PressOnPage(700, 540);
    EXPECT_EQ(PageShown(), 2);
    EXPECT_TRUE(video.Messages().empty());
}

TEST_F(FrmTutorialTest, EscGoesBackToTheTitleAtOnceFromAnyPage)
{
    for (const int pagesTurned : {0, 3}) {
        SCOPED_TRACE(pagesTurned);
        for (int i = 0; i < pagesTurned; ++i) {
            video.PushChar('x');
        }
        Run();
        ASSERT_EQ(PageShown(), pagesTurned);
        // Called only to empty the music log, so that the later look finds just what Esc started.
        TracksOpened();
        const std::int64_t start = clock.MonotonicMs();
        video.PushKey(platform::KeyCode::Escape, 27);
        Run();
        // Measured on the program's clock; a stripe turn would need at least 600 ms.
        EXPECT_LT(clock.MonotonicMs() - start, 20) << "no transition";
        EXPECT_TRUE(Shows(windows.Title()));
        EXPECT_EQ(TracksOpened(), Commands{"TITLE"}) << "the title music starts again";
        OpenTutorial();
    }
}

TEST_F(FrmTutorialTest, KeysThatTypeNothingDoNotTurn)
{
    for (const int code : {platform::KeyCode::Left, platform::KeyCode::F1, platform::KeyCode::Shift,
                           platform::KeyCode::Delete}) {
        // The 0 says that the key carries no character, unlike the letter and digit keys that turn
        // a page.
        video.PushKey(code, 0);
    }
    Run();
    EXPECT_EQ(PageShown(), 0);
}

TEST_F(FrmTutorialTest, DoubleClickTurnsOnePage)
{
    // The second press arrives as a double click and must not count as another turn, which would
    // show page 2.
    video.PushDoubleClick(ScreenX(windows.Tutorial(), 400), ScreenY(windows.Tutorial(), 300));
    Run();
    EXPECT_EQ(PageShown(), 1);
}

// All three keys are queued before Run, so the second and third wait while the first page turns;
// losing one would end on page 1 or 2.
TEST_F(FrmTutorialTest, KeysTypedDuringATurnAreHandledAfterItInTurn)
{
    video.PushChar('a');
    video.PushChar('b');
    video.PushChar('c');
    Run();
    EXPECT_EQ(PageShown(), 3);
}

// A stripe turn takes six steps of at least a tenth of a second; random blocks pause only for
// the clock to move on. Either way the page is whole at the end.
TEST_F(FrmTutorialTest, EachTurnTakesItsStepsOnTheClock)
{
    std::vector<std::int64_t> durations;
    // Six turns, from page 0 to page 6. The input that leaves the last page is not timed.
    for (int page = 1; page < screens::FrmTutorial::PageCount; ++page) {
        const std::int64_t start = clock.MonotonicMs();
        video.PushChar('n');
        Run();
        durations.push_back(clock.MonotonicMs() - start);
        ASSERT_EQ(PageShown(), page);
    }
    bool sawStripes = false;
    for (const std::int64_t took : durations) {
        // Six steps of 100 ms make 600, with less than 100 ms to spare; a time from 100 to 599
        // would fit neither kind of turn.
        EXPECT_TRUE(took < 100 || (took >= 600 && took < 700)) << took;
        sawStripes = sawStripes || took >= 600;
    }
    // Without this, turns that skip the stripe steps altogether would pass the check above.
    EXPECT_TRUE(sawStripes);
}

struct NamePressCase {
    std::string Name;
    int X;
    int Y;
    bool ShowsMessage;
};
void PrintTo(const NamePressCase& c, std::ostream* os) { *os << c.Name; }

class FrmTutorialNameTest : public FrmTutorialTest, public ::testing::WithParamInterface<NamePressCase> {};

// The hidden message: presses at X 689 to 720, Y 537 to 544 of the first page; its border turns.
TEST_P(FrmTutorialNameTest, PressOnTheMascotsNameShowsTheMessageInsteadOfTurning)
{
    const NamePressCase& c = GetParam();
    // The right button can follow on the same page because a message leaves page 0 in place.
    // Outside the area one press is enough: a second would turn on to page 2.
    for (const int button : {platform::MouseButton::Left, platform::MouseButton::Right}) {
        PressOnPage(c.X, c.Y, button);
        if (!c.ShowsMessage) {
            break;
        }
    }
    if (c.ShowsMessage) {
        // One message for each of the two buttons.
        ASSERT_EQ(video.Messages().size(), 2u);
        const platform::HeadlessVideo::ShownMessage& shown = video.Messages().front();
        EXPECT_EQ(shown.Title, u"The author ...");
        EXPECT_EQ(shown.Text, u"is sad to say GOOD BYE to PIMOKO ... :~");
        EXPECT_EQ(shown.Icon, platform::MessageIcon::Information);
        EXPECT_EQ(PageShown(), 0);
    } else {
        EXPECT_TRUE(video.Messages().empty());
        EXPECT_EQ(PageShown(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Presses, FrmTutorialNameTest,
                         ::testing::Values(NamePressCase{"TopLeft", 689, 537, true},
                                           NamePressCase{"BottomRight", 720, 544, true},
                                           NamePressCase{"Middle", 704, 540, true},
                                           NamePressCase{"LeftBorder", 688, 540, false},
                                           NamePressCase{"RightBorder", 721, 540, false},
                                           NamePressCase{"TopBorder", 704, 536, false},
                                           NamePressCase{"BottomBorder", 704, 545, false}),
                         [](const ::testing::TestParamInfo<NamePressCase>& p) { return p.param.Name; });

// On a display of 12 twips to the pixel the window's Load scales it back to 800 x 598 pixels:
// a tutorial opened again is made anew, so it is not scaled twice.
class FrmTutorialDenseTest : public FrmTutorialTest {
protected:
    // 800 pixels designed at 15 twips are 12000 twips, or 1000 pixels at 12. Scaling by 12/15
    // gives 800 again; scaling twice would give 640.
    FrmTutorialDenseTest() : FrmTutorialTest({1024, 768, 12.0f}) {}
};

TEST_F(FrmTutorialDenseTest, OpensAnewAtItsDesignedSizeOnItsFirstPage)
{
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        screens::FrmTutorial& tutorial = windows.Tutorial();
        // Centred on the screen: (1024 - 800) / 2 = 112 and (768 - 598) / 2 = 85.
        EXPECT_EQ(tutorial.OuterRect(), (platform::Rect{112, 85, 800, 598}));
        EXPECT_EQ(tutorial.PicSrc.PixelRect(), (platform::Rect{0, 0, 800, 598}));
        EXPECT_EQ(PageShown(), 0);
        // The message area is in the page's pixels on this display too.
        PressOnPage(689, 537);
        // The log is not cleared between openings, so it holds one message in the first round and
        // two in the second.
        EXPECT_EQ(video.Messages().size(), static_cast<std::size_t>(opening + 1));
        video.PushChar('a');
        video.PushChar('b');
        Run();
        ASSERT_EQ(PageShown(), 2);
        video.PushKey(platform::KeyCode::Escape, 27);
        Run();
        ASSERT_TRUE(Shows(windows.Title()));
        OpenTutorial();
    }
}

} // namespace
