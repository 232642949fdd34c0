/*
 * Checks the size, place, look and input handling of the toolkit's message box on a headless
 * display. Input is queued on the video, and RunPending lets the application work through it; a
 * click on a label opens the box, whose own loop then takes the following events. A box that no
 * input closes is closed by the headless video once its input has run out, and counted, so tests
 * tell a real close from a forced one by that count. A fixed-width text renderer makes sizes
 * computable, and a wrapper round the video keeps the screen as it was while a box was up.
 */
#include "platform/toolkit/Application.h"
#include "platform/toolkit/BitmapTextRenderer.h"
#include "platform/toolkit/Form.h"
#include "platform/toolkit/KeyCodes.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/Timer.h"
#include "platform/headless/HeadlessRun.h"
#include "platform/headless/HeadlessVideo.h"
#include "platform/headless/VirtualClock.h"
#include "resources/BuiltInFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// Differs from the black of the bare screen, so a test can tell a window drawn again from an area
// merely cleared.
constexpr Color WindowColour = Rgb(0, 128, 0);

// Every code unit 8 pixels wide, 16 high, drawn as a block: sizes that the test can reckon.
class FixedWidthText final : public TextRenderer {
public:
    static constexpr int Advance = 8;
    static constexpr int Height = 16;
    void DrawText(Surface& target, const Rect& clip, int x, int y, std::u16string_view text, const Font&, Color color,
                  float) override
    {
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] != u' ') {
                // A block is 6 by 12 pixels and starts one pixel right of its cell, so the first
                // ink lies at the text's left edge plus 1. Blanks leave no ink.
                target.FillRect(Rect{x + static_cast<int>(i) * Advance + 1, y + 2, Advance - 2, Height - 4}.Intersect(clip), color);
            }
        }
    }
    Rect MeasureText(std::u16string_view text, const Font&, float) override
    {
        return {0, 0, static_cast<int>(text.size()) * Advance, Height};
    }
    std::vector<std::u16string> InstalledFontNames() override { return {}; }
};

const std::u16string AlreadyRunning = u"Dravik is already running";
const std::u16string TooSmall =
    u"Dravik requires minimum screen size of 800 x 600, please change it in Screen's property before running Dravik";
const std::u16string TwoLines = u"Dravik Version 1.24  Copyright (C) the Dravik developers\r\n"
                                u"Background music Copyright (C) the Dravik developers, for Dravik alone";

struct PlaceCase {
    const char* Name;
    int ScreenWidth;
    int ScreenHeight;
    // The window that opens the box (pixels), or none.
    Rect Opener;
    // Points at one of the texts above, which live as long as the program.
    const std::u16string* Text;
    // Lines in the box after wrapping, which can be more than the text itself has.
    std::size_t Lines;
};

// googletest finds this by its name and prints a failing case by its Name instead of its raw
// bytes.
void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.Name; }

class MessageBoxPlace : public ::testing::TestWithParam<PlaceCase> {
protected:
    MessageBoxPlace() : video({GetParam().ScreenWidth, GetParam().ScreenHeight, 15.0f}) {}

    // The application holds on to the video, clock and text given to it, so they are declared
    // before it and destroyed after it.
    HeadlessVideo video;
    VirtualClock clock;
    FixedWidthText text;
    Application app{video, clock, text};
};

// The box follows its text, stands centred over the window that opened it (on the screen when
// none shows) and never leaves the screen; a line too wide for the screen is wrapped at a blank.
TEST_P(MessageBoxPlace, ItsSizeFollowsTheTextAndItStandsCentredWhollyOnTheScreen)
{
    const PlaceCase& c = GetParam();
    Form window(app, ScaleMode::Pixels);
    if (!c.Opener.IsEmpty()) {
        window.Design(c.Opener.Width, c.Opener.Height);
        // Move takes units of which 15 make a pixel here, the 15.0f given to the video; Design
        // takes pixels.
        window.Move(static_cast<float>(c.Opener.Left * 15), static_cast<float>(c.Opener.Top * 15),
                    static_cast<float>(c.Opener.Width * 15), static_cast<float>(c.Opener.Height * 15));
        window.Show();
    }
    app.SetMessageIconPicture(MessageIcon::Exclamation, resources::BuiltInPicture("MSGEXCL.BMP"));
    app.RunPending();
    // No input is queued, so the headless video closes the box and the call returns.
    app.MessageBox(*c.Text, u"Dravik", MessageIcon::Exclamation);

    ASSERT_EQ(video.Messages().size(), 1u);
    const Rect box = video.Messages()[0].Area;
    const Rect screen{0, 0, c.ScreenWidth, c.ScreenHeight};
    EXPECT_EQ(box.Intersect(screen), box) << "wholly on the screen";
    // On a screen 800 wide the box may take 784. TooSmall has 109 characters and would need 109 *
    // 8 + 74 = 946, so it wraps there but fits in one line on 1920.
    EXPECT_LE(box.Width, c.ScreenWidth - 16);

    // As wide as its widest line with the icon, the margins and the frame; as high as its lines.
    std::size_t widest = 0;
    std::size_t lines = 1;
    std::u16string_view rest = *c.Text;
    // Takes the text apart at its line ends; the part after the last one is still in rest when the
    // loop stops and is measured below. TwoLines gives 56, then 70.
    for (std::size_t at; (at = rest.find(u"\r\n")) != std::u16string_view::npos; rest.remove_prefix(at + 2)) {
        widest = std::max(widest, at);
        ++lines;
    }
    widest = std::max(widest, rest.size());
    // Frame on both sides, left margin, icon, gap and right margin: 74 pixels. AlreadyRunning has
    // 25 characters, so its box is 25 * 8 + 74 = 274 wide.
    const int around = 2 * 1 + 14 + 32 + 12 + 14;
    // As many lines as the text has means that nothing was wrapped, so the width is exact. After
    // wrapping it is only known to be smaller than the unwrapped width.
    if (c.Lines == lines) {
        EXPECT_EQ(box.Width, static_cast<int>(widest) * FixedWidthText::Advance + around);
    } else {
        EXPECT_LT(box.Width, static_cast<int>(widest) * FixedWidthText::Advance + around);
    }
    // The icon's 32 pixels are the least height, so one line and two lines of 16 both give 32 and
    // a box 124 high.
    const int textHeight = std::max(32, static_cast<int>(c.Lines) * FixedWidthText::Height);
    EXPECT_EQ(box.Height, 2 + 24 + 14 + textHeight + 16 + 24 + 12);

    // Centred over the window, or over the screen, unless that would take it off the screen.
    const Rect over = c.Opener.IsEmpty() ? screen : c.Opener;
    const int centredLeft = over.Left + (over.Width - box.Width) / 2;
    const int centredTop = over.Top + (over.Height - box.Height) / 2;
    // In the corner case the box is 634 wide: centred it would start at 1700 + (220 - 634) / 2 =
    // 1493, and the clamp pulls it back to 1920 - 634 = 1286. Its top, 928, needs no correction.
    EXPECT_EQ(box.Left, std::clamp(centredLeft, 0, c.ScreenWidth - box.Width));
    EXPECT_EQ(box.Top, std::clamp(centredTop, 0, c.ScreenHeight - box.Height));

    const Rect ok = video.Messages()[0].OkButton;
    EXPECT_EQ(ok.Intersect(box), ok);
    // Halving odd widths rounds down, so the two centres may differ by a pixel.
    EXPECT_NEAR(ok.Left + ok.Width / 2, box.Left + box.Width / 2, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, MessageBoxPlace,
    ::testing::Values(PlaceCase{"AlreadyRunningOnAnEmpty800By600", 800, 600, {}, &AlreadyRunning, 1},
                      PlaceCase{"AlreadyRunningOnAnEmpty1920By1080", 1920, 1080, {}, &AlreadyRunning, 1},
                      PlaceCase{"TooSmallWrapsOn800By600", 800, 600, {}, &TooSmall, 2},
                      PlaceCase{"TooSmallInOneLineOn1920By1080", 1920, 1080, {}, &TooSmall, 1},
                      PlaceCase{"AboutOverTheDialogOn800By600", 800, 600, {160, 140, 480, 320}, &TwoLines, 2},
                      PlaceCase{"AboutOverTheDialogOn1920By1080", 1920, 1080, {720, 380, 480, 320}, &TwoLines, 2},
                      PlaceCase{"OverAWindowInTheCorner", 1920, 1080, {1700, 900, 220, 180}, &TwoLines, 2}));

// A box opened from a window's handler, with the screen as the user sees it.
class MessageBoxModal : public ::testing::Test {
protected:
    // The window's corner is at 100,100 on the screen, so a click at 110,110 falls on opener and
    // one at 410,110 on counter. The tests read what happened, and in what order, from log.
    MessageBoxModal()
    {
        window.Design(400, 300);
        window.Move(100 * 15, 100 * 15, 400 * 15, 300 * 15);
        window.SetBackColor(WindowColour);
        opener.Design(0, 0, 50, 50);
        counter.Design(300, 0, 50, 50);
        opener.Click = [this] {
            app.MessageBox(TwoLines, u"Copyrights Information", MessageIcon::Information);
            // Written after MessageBox returns, so an entry made while the box is up would stand
            // before it.
            log.push_back(app.HasEnded() ? "box returned, ended" : "box returned");
        };
        counter.Click = [this] { log.push_back("counted"); };
        // Has to be set before Show: the form's handlers write through this pointer without
        // testing it.
        window.KeyPressLog = &log;
        app.SetMessageIconPicture(MessageIcon::Information, resources::BuiltInPicture("MSGINFO.BMP"));
        window.Show();
        app.RunPending();
        // Drops what showing the window logged, so that tests compare against their own events
        // alone.
        log.clear();
    }

    class LoggingForm : public Form {
    public:
        explicit LoggingForm(Application& app) : Form(app, ScaleMode::Pixels) {}
        // Logs the number of the character, so 'b' appears as "key 98".
        void OnKeyPress(std::int16_t key) override { KeyPressLog->push_back("key " + std::to_string(key)); }
        void OnActivate() override { KeyPressLog->push_back("activate"); }
        void OnDeactivate() override { KeyPressLog->push_back("deactivate"); }
        std::vector<std::string>* KeyPressLog = nullptr;
    };

    // The box's place, from a box opened and closed once before.
    MessageBoxFacts FirstBox()
    {
        video.PushClick(110, 110);
        app.RunPending();
        EXPECT_EQ(video.Messages().size(), 1u);
        log.clear();
        return video.Messages().back();
    }
    void ClickCounter() { video.PushClick(410, 110); }

    HeadlessVideo video{{1024, 768, 15.0f}};
    VirtualClock clock;
    FixedWidthText text;
    Application app{video, clock, text};
    LoggingForm window{app};
    Label opener{window};
    Label counter{window};
    std::vector<std::string> log;
};

TEST_F(MessageBoxModal, KeysAndPressesWhileItIsUpAreDroppedAndItsOkClosesIt)
{
    const MessageBoxFacts box = FirstBox();
    // The whole queue is filled before anything runs. The first click opens the box, the events up
    // to the OK click reach the box's loop, and the last click comes after it has closed.
    video.PushClick(110, 110);
    ClickCounter();
    video.PushDoubleClick(410, 110);
    video.PushChar('a');
    video.PushKey(KeyCode::Numpad0 + 7, '7');
    video.PushClick(box.OkButton.Left + 3, box.OkButton.Top + 3);
    ClickCounter();
    app.RunPending();
    // A single "counted" stands for the click after the box. The exact match also shows that no
    // key reached the window and that the box neither activated nor deactivated it.
    EXPECT_EQ(log, (std::vector<std::string>{"box returned", "counted"}));
    // The box is 634 by 124 pixels and stands at 0,188, so the point tested, 317,193, lies within
    // the window and below both labels.
    EXPECT_EQ(video.BoxesClosedForTheTest(), 1) << "only the first box, which nothing closed";
    // The box's area shows the window again.
    EXPECT_EQ(app.Screen().At(box.Area.Left + box.Area.Width / 2, box.Area.Top + 5), WindowColour);
}

TEST_F(MessageBoxModal, APressThatLeavesOkBeforeItsReleaseClosesNothing)
{
    const MessageBoxFacts box = FirstBox();
    video.PushClick(110, 110);
    InputEvent down;
    down.Type = InputEvent::Kind::MouseDown;
    down.Button = MouseButton::Left;
    down.X = box.OkButton.Left + 3;
    down.Y = box.OkButton.Top + 3;
    video.Push(down);
    InputEvent up = down;
    up.Type = InputEvent::Kind::MouseUp;
    // Same height as the press, but at the box's left edge, well away from the centred button.
    up.X = box.Area.Left + 3;
    video.Push(up);
    app.RunPending();
    // One for the box of FirstBox and one for this box.
    EXPECT_EQ(video.BoxesClosedForTheTest(), 2) << "the box stayed up until the input ran out";
}

// Runs the modal fixture once for each pair of key code and the character that the key produces.
class MessageBoxClosingKey : public MessageBoxModal, public ::testing::WithParamInterface<std::pair<int, int>> {};

// Enter, space and Esc close the box; the key's character and release reach no window, and the
// next key is the window's again.
TEST_P(MessageBoxClosingKey, ClosesItAndIsNoKeyOfTheWindow)
{
    FirstBox();
    video.PushClick(110, 110);
    video.PushKey(GetParam().first, GetParam().second);
    video.PushChar('b');
    app.RunPending();
    // Still the count left by FirstBox, so the key closed the second box and the video did not
    // have to.
    EXPECT_EQ(video.BoxesClosedForTheTest(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"box returned", "key 98"}));
}

INSTANTIATE_TEST_SUITE_P(Keys, MessageBoxClosingKey,
                         ::testing::Values(std::pair{KeyCode::Return, 13}, std::pair{KeyCode::Space, 32},
                                           std::pair{KeyCode::Escape, 27}));

TEST_F(MessageBoxModal, NoTimerFiresWhileItIsUpAndOneThatFellBehindFiresOnceAfterwards)
{
    Timer timer(window);
    timer.SetInterval(100);
    timer.Tick = [this] { log.push_back("tick"); };
    timer.SetEnabled(true);
    // Replaces the fixture's handler. The time jumps before the box opens, so the timer is overdue
    // for as long as the box is up, and a tick let through by the box's loop would be logged
    // before "box returned".
    opener.Click = [this] {
        clock.SetMonotonicMs(clock.MonotonicMs() + 1000); // ten ticks' time passes while the box is up
        app.MessageBox(AlreadyRunning, u"Dravik", MessageIcon::None);
        log.push_back("box returned");
    };
    video.PushClick(110, 110);
    app.RunPending();
    // 1000 ms at an interval of 100 would be ten ticks; the missed ones are merged into one.
    EXPECT_EQ(log, (std::vector<std::string>{"box returned", "tick"}));
}

TEST_F(MessageBoxModal, AQuitWhileItIsUpEndsTheProgramAndTheBoxReturns)
{
    video.PushClick(110, 110);
    InputEvent quit;
    quit.Type = InputEvent::Kind::Quit;
    video.Push(quit);
    app.RunPending();
    EXPECT_EQ(log, (std::vector<std::string>{"box returned, ended"}));
    EXPECT_TRUE(app.HasEnded());
    // FirstBox was not called here, so 0 means that the quit itself ended the only box.
    EXPECT_EQ(video.BoxesClosedForTheTest(), 0);
}

// Whether the picture's opaque pixels show somewhere inside area of the screen.
bool ShowsIconIn(const Surface& screen, const Surface& icon, const Rect& area)
{
    for (int top = area.Top; top + icon.Height() <= area.Bottom(); ++top) {
        for (int left = area.Left; left + icon.Width() <= area.Right(); ++left) {
            bool same = true;
            for (int y = 0; y < icon.Height() && same; ++y) {
                for (int x = 0; x < icon.Width() && same; ++x) {
                    const Color pixel = icon.At(x, y);
                    same = pixel == Rgb(255, 0, 255) || screen.At(left + x, top + y) == pixel;
                }
            }
            if (same) {
                return true;
            }
        }
    }
    return false;
}

// A headless display that keeps what it was shown while a box was up.
class BoxWatchingVideo final : public VideoBackend {
public:
    explicit BoxWatchingVideo(HeadlessVideo& inner) : inner_(inner) {}
    ScreenMetrics Metrics() override { return inner_.Metrics(); }
    // Goes through PresentAreas so that a full presentation is kept as well.
    void Present(const Surface& screen, const Rect& visibleArea) override { PresentAreas(screen, visibleArea, {visibleArea}); }
    void PresentAreas(const Surface& screen, const Rect& visibleArea, const std::vector<Rect>& changed) override
    {
        inner_.PresentAreas(screen, visibleArea, changed);
        if (boxIsUp_) {
            // A copy, because the application goes on drawing on the same surface and clears the
            // box from it.
            WhileTheBoxWasUp = screen.Clone();
        }
    }
    bool WaitForInput(InputEvent& event, int timeoutMs) override { return inner_.WaitForInput(event, timeoutMs); }
    void SetCursor(CursorShape shape) override { inner_.SetCursor(shape); }
    void SetHandCursorPicture(const Picture&, int, int) override {}
    void SetIcon(const Picture&) override {}
    void MessageBoxOpened(const MessageBoxFacts& box) override
    {
        boxIsUp_ = true;
        inner_.MessageBoxOpened(box);
    }
    void MessageBoxClosed() override
    {
        // Cleared before the call is passed on, so that a presentation without the box does not
        // replace the kept picture.
        boxIsUp_ = false;
        inner_.MessageBoxClosed();
    }

    Surface WhileTheBoxWasUp;

private:
    HeadlessVideo& inner_;
    bool boxIsUp_ = false;
};

TEST(MessageBoxLook, ItShowsTheIconItsCallerNamesAndNoneForNone)
{
    HeadlessVideo inner({800, 600, 15.0f});
    BoxWatchingVideo video(inner);
    VirtualClock clock;
    FixedWidthText text;
    Application app(video, clock, text);
    const Picture information = resources::BuiltInPicture("MSGINFO.BMP");
    const Picture exclamation = resources::BuiltInPicture("MSGEXCL.BMP");
    ASSERT_NE(information, nullptr);
    ASSERT_NE(exclamation, nullptr);
    app.SetMessageIconPicture(MessageIcon::Information, information);
    app.SetMessageIconPicture(MessageIcon::Exclamation, exclamation);
    for (const MessageIcon icon : {MessageIcon::Information, MessageIcon::Exclamation, MessageIcon::None}) {
        app.MessageBox(AlreadyRunning, u"Dravik", icon);
        const Rect area = inner.Messages().back().Area;
        // Each icon is looked for in each box, so a wrong icon fails as well as a missing one, and
        // None must show neither.
        EXPECT_EQ(ShowsIconIn(video.WhileTheBoxWasUp, *information, area), icon == MessageIcon::Information);
        EXPECT_EQ(ShowsIconIn(video.WhileTheBoxWasUp, *exclamation, area), icon == MessageIcon::Exclamation);
        // The text is drawn beside the icon, or from the left margin without one.
        const int firstInk = [&] {
            for (int x = area.Left + 1; x < area.Right(); ++x) {
                for (int y = area.Top + 30; y < area.Bottom() - 40; ++y) {
                    if (video.WhileTheBoxWasUp.At(x, y) == Rgb(0, 0, 0)) {
                        return x - area.Left;
                    }
                }
            }
            return -1;
        }();
        if (icon != MessageIcon::Exclamation) { // its "!" is black too
            // Frame 1, margin 14 and the one pixel by which a block is set in: 16. With an icon
            // its 32 pixels and the gap of 12 come in between: 60.
            EXPECT_EQ(firstInk, icon == MessageIcon::None ? 1 + 14 + 1 : 1 + 14 + 32 + 12 + 1);
        }
        // Closed, the screen is as it was: nothing shows, so the area is black again.
        EXPECT_EQ(app.Screen().At(area.Left + 5, area.Top + 5), Rgb(0, 0, 0));
        EXPECT_TRUE(app.VisibleForms().empty());
    }
}

const std::u16string NoChineseFont = u"Dravik needs a font with traditional Chinese characters.\r\n"
                                     u"Please install one (the Debian package fonts-arphic-uming) before running Dravik.";

// What the screen showed while the box was up, with the box's place.
struct ShownBox {
    Surface Screen;
    Rect Area;
    Rect OkButton;
};

// Opens one box on an 800 by 600 screen without windows, so results from different renderers can
// be compared directly. The built-in font is handed to the application only on request.
ShownBox ShowBox(TextRenderer& renderer, bool withBuiltInFont)
{
    HeadlessVideo inner({800, 600, 15.0f});
    BoxWatchingVideo video(inner);
    VirtualClock clock;
    Application app(video, clock, renderer);
    app.SetMessageIconPicture(MessageIcon::Exclamation, resources::BuiltInPicture("MSGEXCL.BMP"));
    if (withBuiltInFont) {
        app.SetMessageFontPicture(resources::BuiltInPicture("MSGFONT.BMP"));
    }
    app.MessageBox(NoChineseFont, u"Dravik", MessageIcon::Exclamation);
    // The picture is moved out because the video that owns it ends with this call; the areas come
    // from the inner video's record of the box.
    return {std::move(video.WhileTheBoxWasUp), inner.Messages().back().Area, inner.Messages().back().OkButton};
}

// Counts exact matches of the colour; the right and bottom edges of area are not included.
int CountOf(const Surface& screen, const Rect& area, Color colour)
{
    int count = 0;
    for (int y = area.Top; y < area.Bottom(); ++y) {
        for (int x = area.Left; x < area.Right(); ++x) {
            count += screen.At(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

// With no font installed at all the renderer measures and draws nothing: the box's title, lines
// and OK then show in the built-in font, each line where the box lays it out.
TEST(MessageBoxWords, WithNoFontAtAllTheyShowInTheBuiltInFont)
{
    NullTextRenderer noFont;
    const ShownBox shown = ShowBox(noFont, true);
    // A second renderer over the same font picture gives the expected sizes and pixels, so the
    // test needs no fixed numbers for the font.
    BitmapTextRenderer builtIn(resources::BuiltInPicture("MSGFONT.BMP"));
    const Font text{u"Arial", 10.0f, false};
    const int lineHeight = builtIn.MeasureText(u"X", text, 15.0f).Height;
    ASSERT_GT(lineHeight, 0);
    const Rect box = shown.Area;
    EXPECT_EQ(box.Intersect({0, 0, 800, 600}), box);

    // The box is as wide as its wider line in that font, beside the icon.
    const int iconAndMargins = 2 * 1 + 14 + 32 + 12 + 14;
    // The text is cut at its line end: the first line stops before the CR and the second starts
    // after the LF.
    const std::u16string_view lines[] = {std::u16string_view(NoChineseFont).substr(0, NoChineseFont.find(u'\r')),
                                         std::u16string_view(NoChineseFont).substr(NoChineseFont.find(u'\n') + 1)};
    EXPECT_EQ(box.Width, builtIn.MeasureText(lines[1], text, 15.0f).Width + iconAndMargins);

    // Each line's pixels are exactly the built-in font's drawing of it, in black.
    const int titleBar = std::max(22, lineHeight + 8);
    const int contentTop = box.Top + 1 + titleBar + 14;
    const int textHeight = 2 * lineHeight;
    // Text lower than the 32-pixel icon is centred beside it: two lines of 12 make 24 and start 4
    // pixels further down. From 32 upwards the offset is 0.
    const int textTop = contentTop + (std::max(32, textHeight) - textHeight) / 2;
    const int textLeft = box.Left + 1 + 14 + 32 + 12;
    for (int i = 0; i < 2; ++i) {
        // Begins right of the icon, whose black "!" would otherwise count as ink, and ends at the
        // right margin.
        const Rect band{textLeft, textTop + i * lineHeight, box.Right() - 1 - 14 - textLeft, lineHeight};
        Surface expected(800, 600, Rgb(255, 255, 255));
        builtIn.DrawText(expected, band, band.Left, band.Top, lines[i], text, Rgb(0, 0, 0), 15.0f);
        const int ink = CountOf(expected, band, Rgb(0, 0, 0));
        // Without this, an empty expected drawing would match a box that shows no words.
        EXPECT_GT(ink, 100) << "line " << i;
        EXPECT_EQ(CountOf(shown.Screen, band, Rgb(0, 0, 0)), ink) << "line " << i;
        for (int y = band.Top; y < band.Bottom(); ++y) {
            for (int x = band.Left; x < band.Right(); ++x) {
                // Compares only whether a pixel is black, so the box's own background need not be
                // the white of the expected surface. Equal counts alone would not notice a line
                // that has shifted.
                ASSERT_EQ(shown.Screen.At(x, y) == Rgb(0, 0, 0), expected.At(x, y) == Rgb(0, 0, 0))
                    << "line " << i << " at " << x << "," << y;
            }
        }
    }
    // The title in white on its bar, the caption in black on the button.
    EXPECT_GT(CountOf(shown.Screen, {box.Left + 1, box.Top + 1, box.Width - 2, titleBar}, Rgb(255, 255, 255)), 30);
    EXPECT_GT(CountOf(shown.Screen, shown.OkButton, Rgb(0, 0, 0)), 20);
}

// A renderer that has fonts draws the box's words as it always did, built-in font or not.
TEST(MessageBoxWords, ARendererWithFontsDrawsThemWhetherOrNotThereIsABuiltInFont)
{
    FixedWidthText fonts;
    const ShownBox plain = ShowBox(fonts, false);
    const ShownBox withBuiltIn = ShowBox(fonts, true);
    EXPECT_EQ(withBuiltIn.Area, plain.Area);
    // With both ends given, std::equal also fails when the two screens differ in their number of
    // pixels.
    EXPECT_TRUE(std::equal(plain.Screen.Pixels().begin(), plain.Screen.Pixels().end(),
                           withBuiltIn.Screen.Pixels().begin(), withBuiltIn.Screen.Pixels().end()));
    // A block has 6 * 12 = 72 black pixels, so fourteen of them are enough; two empty boxes would
    // be equal too, and this rules them out.
    EXPECT_GT(CountOf(plain.Screen, plain.Area, Rgb(0, 0, 0)), 1000) << "the blocks of its lines";
}

} // namespace
