/*
 * Checks the toolkit's windows, controls, timers, input and drawing from the outside, on a
 * headless screen. A typical test builds windows and controls, queues input or changes state, runs
 * the pending work and then compares a log of events, single pixels or a persistent image with
 * exact values. Recording windows and control handlers write to one shared log, so the order of
 * events across several windows can be compared as one list. The log is often cleared once the
 * windows are shown, which leaves just the events under test. The last tests compare the display
 * with the composed screen and bound the area that a small change may copy.
 */
#include "ToolkitFixture.h"

#include "platform/toolkit/BlockCopy.h"
#include "platform/toolkit/Form.h"
#include "platform/toolkit/KeyCodes.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/PictureBox.h"
#include "platform/toolkit/PictureHolder.h"
#include "platform/toolkit/Timer.h"

#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

using namespace platform;

namespace {

constexpr Color Red = Rgb(255, 0, 0);
constexpr Color Green = Rgb(0, 128, 0);
constexpr Color Blue = Rgb(0, 0, 255);
constexpr Color White = Rgb(255, 255, 255);

// A window that writes down what happens to it.
class RecordingForm : public Form {
public:
    // The log is held by reference, so the vector must outlive the window.
    RecordingForm(Application& app, std::string name, std::vector<std::string>& log,
                  platform::ScaleMode mode = platform::ScaleMode::Pixels)
        : Form(app, mode), name_(std::move(name)), log_(log)
    {
        // A starting size in design pixels; tests that need another size call Design or Move
        // afterwards.
        Design(200, 100);
    }
    void OnLoad() override { log_.push_back(name_ + ".Load"); }
    void OnUnload() override { log_.push_back(name_ + ".Unload"); }
    void OnActivate() override { log_.push_back(name_ + ".Activate"); }
    void OnDeactivate() override { log_.push_back(name_ + ".Deactivate"); }
    void OnKeyDown(int keyCode, int shift) override
    {
        log_.push_back(name_ + ".KeyDown " + std::to_string(keyCode) + " " + std::to_string(shift));
    }
    // std::to_string promotes the 16-bit value to int, so the log holds the number and not the
    // character: '5' is written as "F.KeyPress 53".
    void OnKeyPress(std::int16_t keyAscii) override { log_.push_back(name_ + ".KeyPress " + std::to_string(keyAscii)); }

private:
    std::string name_;
    std::vector<std::string>& log_;
};

Surface Solid(int w, int h, Color c) { return Surface(w, h, c); }

} // namespace

class ToolkitTest : public ToolkitFixture {
protected:
    // The test framework builds a new fixture for each test, so the log starts empty. As a member
    // it is destroyed after the test body's local windows, which hold references to it.
    std::vector<std::string> log;
};

TEST_F(ToolkitTest, PersistentDrawingGoesIntoTheImageEvenWhileHidden)
{
    RecordingForm form(app, "F", log);
    PictureBox box(form);
    box.Design(10, 10, 20, 20);
    box.SetVisible(false);
    box.SetAutoRedraw(true);
    box.SetBackColor(White);
    form.Show();
    Run();

    Surface red = Solid(5, 5, Red);
    PictureBox source(form);
    source.Design(0, 0, 5, 5);
    source.SetVisible(false);
    source.SetAutoRedraw(true);
    source.SetPicture(MakePicture(std::move(red)));
    // Columns 2 to 6 and rows 3 to 7 of the box's image turn red. So (6, 7) is the last copied
    // pixel, and (7, 3) is the first one to the right of the copy.
    BitBlt(box.Dc(), 2, 3, 5, 5, source.Dc(), 0, 0, SRCCOPY);
    Run();

    ASSERT_NE(box.Image(), nullptr);
    EXPECT_EQ(box.Image()->At(2, 3), Red);
    EXPECT_EQ(box.Image()->At(6, 7), Red);
    EXPECT_EQ(box.Image()->At(7, 3), White);
    // Hidden: the screen shows the window's background there, not the drawing.
    EXPECT_NE(Pixel(12, 13), Red);

    // The box lies at (10, 10) in a window expected at the screen's origin, so image pixel (2, 3)
    // is screen pixel (12, 13). Nothing is drawn again here: the red can come only from the image
    // kept while the box was hidden.
    box.SetVisible(true);
    Run();
    EXPECT_EQ(Pixel(12, 13), Red) << "the image is what the box shows when it repaints";
}

namespace {

// Paints each code unit as a filled 8 x 10 block.
class BlockText final : public TextRenderer {
public:
    void DrawText(Surface& target, const Rect& clip, int x, int y, std::u16string_view text, const Font&, Color color,
                  float) override
    {
        // Position and width follow from the arguments and not from a font, so tests can work out
        // the pixels: two units at x 20 fill columns 20 to 35. The intersection keeps the fill
        // inside the area that the caller allows.
        target.FillRect(Rect{x, y, static_cast<int>(text.size()) * 8, 10}.Intersect(clip), color);
    }
    Rect MeasureText(std::u16string_view text, const Font&, float) override
    {
        // Uses the same 8 x 10 per unit as DrawText, so that the measured and the painted size of
        // a text agree.
        return {0, 0, static_cast<int>(text.size()) * 8, 10};
    }
    std::vector<std::u16string> InstalledFontNames() override { return {}; }
};

} // namespace

TEST(ToolkitHiddenBoxes, AHiddenBoxDrawsAndReadsItsImageOnlyWithPersistentDrawing)
{
    // Sprites, masks and saved backgrounds live in hidden boxes: what they hold must be there.
    struct Case {
        const char* name;
        bool persistent;
        bool windowShown;
    };
    const Case cases[] = {
        {"persistent, on a shown window", true, true},
        {"persistent, on a window never shown", true, false},
        {"not persistent", false, true},
    };
    // Each case gets an application of its own, so nothing drawn in one case can be left on the
    // screen of the next.
    for (const Case& c : cases) {
        HeadlessVideo video;
        VirtualClock clock;
        BlockText text;
        Application app(video, clock, text);
        Form window(app, ScaleMode::Pixels);
        window.Design(200, 100);
        window.SetBackColor(Green);
        Form other(app, ScaleMode::Pixels); // the screen the sprite is drawn on
        // Move takes twips here, 15 to the pixel. This window covers rows 150 to 249, below the
        // other window's rows 0 to 99, so it cannot cover the screen pixels where the hidden box
        // is checked at the end.
        other.Move(0, 150 * 15, 200 * 15, 100 * 15);
        other.SetBackColor(Green);
        PictureBox hidden(window);
        hidden.SetVisible(false);
        hidden.Design(10, 10, 40, 20);
        hidden.SetBackColor(White);
        hidden.SetAutoRedraw(c.persistent);
        PictureBox red(other);
        red.SetVisible(false);
        red.Design(0, 0, 40, 20);
        // The box gets no picture: its persistent image is filled with the back colour, which
        // makes it a plain red source for the copy.
        red.SetBackColor(Red);
        red.SetAutoRedraw(true);
        PictureBox shown(other);
        shown.Design(100, 10, 40, 20);
        shown.SetBackColor(Blue);
        shown.SetAutoRedraw(true);
        if (c.windowShown) {
            window.Show();
        }
        other.Show();
        app.RunPending();

        // Fills columns 0 to 9 of the hidden box over its full height of 20 rows.
        const bool drawn = BitBlt(hidden.Dc(), 0, 0, 10, 20, red.Dc(), 0, 0, SRCCOPY);
        // The return value is checked just for persistent boxes; for the other case the test
        // leaves open what the call reports.
        if (c.persistent) {
            EXPECT_TRUE(drawn) << c.name;
        }
        // TextOutW takes no colour, so the text comes out in the box's fore colour. Two units from
        // (20, 5) cover columns 20 to 35 and rows 5 to 14.
        hidden.SetForeColor(Blue);
        TextOutW(hidden.Dc(), 20, 5, u"ab", 2);
        // Read back into a shown box.
        BitBlt(shown.Dc(), 0, 0, 40, 20, hidden.Dc(), 0, 0, SRCCOPY);
        app.RunPending();

        // (5, 10) lies in the copied red and (25, 10) in the text block. (15, 2) lies in neither,
        // so it shows the hidden box's white background if its image was read.
        const Color atCopy = shown.Image()->At(5, 10);
        const Color atText = shown.Image()->At(25, 10);
        const Color atRest = shown.Image()->At(15, 2);
        if (c.persistent) {
            ASSERT_NE(hidden.Image(), nullptr) << c.name;
            EXPECT_EQ(hidden.Image()->At(5, 10), Red) << c.name;
            EXPECT_EQ(hidden.Image()->At(25, 10), Blue) << c.name;
            EXPECT_EQ(atCopy, Red) << c.name;
            EXPECT_EQ(atText, Blue) << c.name;
            EXPECT_EQ(atRest, White) << c.name;
        } else {
            EXPECT_EQ(hidden.Image(), nullptr) << c.name;
            // Nothing was read: the shown box keeps its own background.
            EXPECT_EQ(atCopy, Blue) << c.name;
            EXPECT_EQ(atText, Blue) << c.name;
            EXPECT_EQ(atRest, Blue) << c.name;
        }
        // Nothing of it reached the screen where the hidden box lies.
        EXPECT_EQ(app.Screen().At(10 + 5, 10 + 10), c.windowShown ? Green : Color{0}) << c.name;
        // Point (25, 10) of the hidden box is screen pixel (35, 20). If the window is shown, its
        // green background must be there; if it was never shown, no window covers that pixel and
        // the screen still holds colour value 0.
        EXPECT_EQ(app.Screen().At(10 + 25, 10 + 10), c.windowShown ? Green : Color{0}) << c.name;
    }
}

TEST_F(ToolkitTest, APersistentImageThatGrowsHoldsThePictureInItsNewPart)
{
    RecordingForm form(app, "F", log);
    struct Case {
        const char* name;
        bool sizedFirst; // the box has its size before it gets its picture
        int width, height; // then it is made this size
    };
    const Case cases[] = {
        {"picture given before the size", false, 20, 20},
        {"grown wider", true, 20, 10},
        {"grown taller", true, 10, 20},
    };
    for (const Case& c : cases) {
        PictureBox box(form);
        box.SetVisible(false);
        // Differs from the picture's red, so a new part filled with the background instead of the
        // picture would be noticed.
        box.SetBackColor(White);
        box.SetAutoRedraw(true);
        if (c.sizedFirst) {
            box.Design(0, 0, 10, 10);
        }
        // The picture is 20 x 20 and so larger than a box sized 10 x 10 first: it holds pixels for
        // the part that appears when the box grows.
        box.SetPicture(MakePicture(Solid(20, 20, Red)));
        // SRCINVERT combines source and destination by exclusive or, so a pixel copied onto itself
        // becomes 0. This leaves a mark at (0, 0) that can be told from the picture.
        BitBlt(box.Dc(), 0, 0, 1, 1, box.Dc(), 0, 0, SRCINVERT); // drawing over the picture stays
        box.Design(0, 0, c.width, c.height);
        ASSERT_NE(box.Image(), nullptr);
        ASSERT_EQ(box.Image()->Width(), c.width) << c.name;
        // In the grown cases both points lie in the new part. For 20 x 10 they are (19, 9) and
        // (10, 5), right of the old columns 0 to 9; for 10 x 20 they are (9, 19) and (5, 10),
        // below the old rows 0 to 9.
        EXPECT_EQ(box.Image()->At(c.width - 1, c.height - 1), Red) << c.name;
        EXPECT_EQ(box.Image()->At(c.width / 2, c.height / 2), Red) << c.name;
        // The mark drawn before growing must survive in the old part. In the first case it was
        // attempted before the box had been given a size, so the picture's plain red is expected.
        EXPECT_EQ(box.Image()->At(0, 0), c.sizedFirst ? Color{0} : Red) << c.name;
    }
}

TEST_F(ToolkitTest, AWindowsPersistentImageThatGrowsHoldsThePictureInItsNewPart)
{
    RecordingForm form(app, "F", log);
    form.Design(10, 10);
    form.SetBackColor(White);
    form.SetPicture(MakePicture(Solid(30, 30, Red)));
    form.SetAutoRedraw(true);
    // Persistent drawing was switched on at 10 x 10, so this enlarges an existing image before the
    // window is first shown. The picture is 30 x 30 and covers the new size: (15, 5) tests the
    // added columns and (19, 29) the last corner.
    form.Design(20, 30);
    form.Show();
    Run();
    EXPECT_EQ(Pixel(5, 5), Red);
    EXPECT_EQ(Pixel(15, 5), Red);
    EXPECT_EQ(Pixel(19, 29), Red);
}

TEST_F(ToolkitTest, DrawingWithoutPersistenceGoesStraightToTheScreenAndIsLostOnRepaint)
{
    RecordingForm form(app, "F", log);
    form.Move(150, 300, 200 * 15, 100 * 15); // 10, 20 pixels
    form.SetBackColor(Green);
    PictureBox box(form);
    box.Design(10, 10, 20, 20);
    box.SetBackColor(White);
    form.Show();
    Run();
    EXPECT_EQ(Pixel(10 + 10, 20 + 10), White);

    PictureBox source(form);
    source.SetVisible(false);
    source.Design(0, 0, 40, 40);
    source.SetBackColor(Blue);
    source.SetAutoRedraw(true);
    // A copy larger than the box is cut at the box's edges.
    BitBlt(box.Dc(), -5, -5, 40, 40, source.Dc(), 0, 0, SRCCOPY);
    // The box covers screen pixels (20, 30) to (39, 49). Uncut, the copy would reach from (15, 25)
    // to (54, 64), so the four points test two opposite corners from inside and outside. No Run
    // comes between the copy and these reads: the drawing must be on the composed screen at once.
    EXPECT_EQ(Pixel(20, 30), Blue);
    EXPECT_EQ(Pixel(39, 49), Blue);
    EXPECT_EQ(Pixel(40, 50), Green) << "outside the box nothing is drawn";
    EXPECT_EQ(Pixel(19, 29), Green);
    EXPECT_EQ(box.Image(), nullptr);

    // Takes effect without a Run. The box has neither an image nor a picture, so its background is
    // what a repaint can restore.
    box.Refresh();
    EXPECT_EQ(Pixel(20, 30), White) << "a repaint shows the box's own background again";
}

TEST_F(ToolkitTest, PressesGoToTheTopmostVisibleControlPictureBoxesAboveLabels)
{
    RecordingForm form(app, "F", log);
    Label label(form);
    // The three controls overlap: the label covers 0 to 49 in both directions, lower 10 to 29 and
    // upper 20 to 39.
    label.Design(0, 0, 50, 50);
    PictureBox lower(form);
    lower.Design(10, 10, 20, 20);
    PictureBox upper(form);
    upper.Design(20, 20, 20, 20);
    std::vector<std::string> hits;
    label.MouseDown = [&](int, int, float, float) { hits.push_back("label"); };
    lower.MouseDown = [&](int, int, float, float) { hits.push_back("lower"); };
    upper.MouseDown = [&](int, int, float, float) { hits.push_back("upper"); };
    form.Show();
    Run();

    struct Case {
        int x, y;
        bool upperVisible;
        const char* expected;
    };
    // (25, 25) lies in all three controls: upper gets the press while it is visible, and lower
    // gets it once upper is hidden. (35, 35) lies in the label and upper, so hiding upper leaves
    // the label. (60, 60) is outside all three and must give no hit.
    const Case cases[] = {
        {5, 5, true, "label"},   {15, 15, true, "lower"}, {25, 25, true, "upper"},
        {25, 25, false, "lower"}, {35, 35, false, "label"}, {60, 60, true, nullptr},
    };
    for (const Case& c : cases) {
        hits.clear();
        upper.SetVisible(c.upperVisible);
        video.PushClick(c.x, c.y);
        Run();
        if (c.expected == nullptr) {
            EXPECT_TRUE(hits.empty()) << c.x << "," << c.y;
        } else {
            // Exactly one hit is allowed: a press must not also reach the controls beneath the one
            // that takes it.
            ASSERT_EQ(hits.size(), 1u) << c.x << "," << c.y;
            EXPECT_EQ(hits[0], c.expected) << c.x << "," << c.y;
        }
    }
}

TEST_F(ToolkitTest, DoubleClickReplacesTheSecondMouseDownAndGivesOneClick)
{
    RecordingForm form(app, "F", log);
    Label area(form);
    area.Design(0, 0, 30, 30);
    area.MouseDown = [&](int button, int, float, float) { log.push_back("MouseDown " + std::to_string(button)); };
    area.Click = [&] { log.push_back("Click"); };
    area.DblClick = [&] { log.push_back("DblClick"); };
    form.Show();
    Run();
    log.clear();
    video.PushDoubleClick(5, 5);
    Run();
    // The first press and release give MouseDown and Click. The second press arrives as DblClick
    // in place of MouseDown, and its release adds no second Click.
    EXPECT_EQ(log, (std::vector<std::string>{"MouseDown 1", "Click", "DblClick"}));
}

TEST_F(ToolkitTest, KeysReachTheActiveWindowWithTheirCodes)
{
    RecordingForm form(app, "F", log);
    form.Show();
    Run();
    log.clear();
    video.PushKey(KeyCode::Return, 13);
    // KeyDown carries the key and KeyPress the character. For the numeric pad they differ, 101 and
    // 53, while for the 1 of the digit row both are 49, even with Shift held.
    video.PushKey(KeyCode::Numpad0 + 5, '5');
    video.PushKey(KeyCode::Digit0 + 1, '1', ShiftState::Shift);
    // Character 0 stands for a key that types nothing, so the log must show a KeyDown without a
    // KeyPress.
    video.PushKey(KeyCode::Left, 0);
    Run();
    EXPECT_EQ(log, (std::vector<std::string>{"F.KeyDown 13 0", "F.KeyPress 13", "F.KeyDown 101 0", "F.KeyPress 53",
                                             "F.KeyDown 49 1", "F.KeyPress 49", "F.KeyDown 37 0"}));
}

// A window whose KeyDown does what a menu does: shows another window and maybe hides itself.
class MenuForm : public RecordingForm {
public:
    MenuForm(Application& app, std::vector<std::string>& log, Form& next, bool hidesItself)
        : RecordingForm(app, "Menu", log), log_(log), next_(next), hidesItself_(hidesItself)
    {
    }
    void OnKeyDown(int keyCode, int shift) override
    {
        RecordingForm::OnKeyDown(keyCode, shift);
        // Shows the other window while the key is still being handled, before its KeyPress and
        // KeyUp are delivered. That leaves two windows which might receive them.
        next_.Show();
        if (hidesItself_) {
            Hide();
        }
    }
    void OnKeyUp(int keyCode, int) override { log_.push_back("Menu.KeyUp " + std::to_string(keyCode)); }

private:
    // The base class keeps its own reference private, so a second one to the same vector is needed
    // to log releases in order with the rest.
    std::vector<std::string>& log_;
    Form& next_;
    bool hidesItself_;
};

// Adds key releases to the log, which RecordingForm leaves out; without them a release that
// reached the wrong window would go unnoticed.
class KeyedForm : public RecordingForm {
public:
    KeyedForm(Application& app, std::vector<std::string>& log) : RecordingForm(app, "Next", log), log_(log) {}
    void OnKeyUp(int keyCode, int) override { log_.push_back("Next.KeyUp " + std::to_string(keyCode)); }

private:
    std::vector<std::string>& log_;
};

TEST_F(ToolkitTest, AKeysPressAndReleaseGoToTheWindowThatTookItsKeyDown)
{
    struct Case {
        const char* name;
        bool menuHidesItself;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        // "1" on the title menu: practice shows, the menu hides; practice must not see the "1".
        {"the menu hides itself",
         true,
         {"Menu.KeyDown 49 0", "Menu.Deactivate", "Next.Activate", "Next.KeyDown 50 0", "Next.KeyPress 50",
          "Next.KeyUp 50"}},
        // The menu stays visible behind the window it showed: it still takes its own key's press.
        {"the menu stays shown behind",
         false,
         {"Menu.KeyDown 49 0", "Menu.Deactivate", "Next.Activate", "Menu.KeyPress 49", "Menu.KeyUp 49",
          "Next.KeyDown 50 0", "Next.KeyPress 50", "Next.KeyUp 50"}},
    };
    for (const Case& c : cases) {
        log.clear();
        // Declared ahead of the menu, which holds a reference to it. Both windows are destroyed at
        // the end of each turn, so every case starts with new ones.
        KeyedForm next(app, log);
        MenuForm menu(app, log, next, c.menuHidesItself);
        // Puts the Load entry ahead of the clear below. Otherwise the Show inside the key handler
        // would load the window and add "Next.Load" to the expected list.
        next.Load();
        menu.Show();
        Run();
        log.clear();
        // Both keys are queued before any is handled, so their window must be chosen on handling
        // and not on pushing. Key 1 (49) goes down on the menu. Key 2 (50) goes down after the
        // change of window and belongs wholly to the new one. If the menu has hidden itself, the
        // press and release of key 1 reach neither window.
        video.PushKey(KeyCode::Digit0 + 1, '1');
        video.PushKey(KeyCode::Digit0 + 2, '2');
        Run();
        EXPECT_EQ(log, c.expected) << c.name;
    }
}

TEST_F(ToolkitTest, AKeyReleasedAfterItsWindowChangedIsReleasedThere)
{
    // The key goes down on one window, a timer brings another to the front, the key comes up.
    KeyedForm next(app, log);
    // A plain RecordingForm logs no releases, so the expected list proves that the Space release
    // did not reach the other window, not that this one received it.
    RecordingForm first(app, "First", log);
    next.Load();
    first.Show();
    Timer timer(first);
    timer.SetInterval(100);
    timer.Tick = [&] {
        // One change of window is enough; without this the timer would go on calling Show at each
        // interval.
        timer.SetEnabled(false);
        next.Show();
    };
    Run();
    log.clear();
    // Press and release are pushed as separate events, because time has to pass and the timer has
    // to fire between them.
    InputEvent down;
    down.Type = InputEvent::Kind::KeyDown;
    down.KeyCode = KeyCode::Space;
    video.Push(down);
    timer.SetEnabled(true);
    // Handles the queued Space press and then reaches the tick at 100 ms, which brings the other
    // window to the front. The release is pushed only after that.
    Advance(150);
    InputEvent up = down;
    up.Type = InputEvent::Kind::KeyUp;
    video.Push(up);
    // The same events are used again with another key. Pressed after the change of window, it must
    // go to the new window with both press and release.
    down.KeyCode = KeyCode::Left;
    video.Push(down);
    up.KeyCode = KeyCode::Left;
    video.Push(up);
    Run();
    EXPECT_EQ(log, (std::vector<std::string>{"First.KeyDown 32 0", "First.Deactivate", "Next.Activate",
                                             "Next.KeyDown 37 0", "Next.KeyUp 37"}));
}

TEST_F(ToolkitTest, AMessageBoxActivatesNoWindowAndReturnsToItsHandler)
{
    RecordingForm first(app, "First", log);
    RecordingForm second(app, "Second", log);
    Label area(first);
    area.Design(0, 0, 50, 50);
    first.Show();
    Run();
    const Form* activeDuringHandler = nullptr;
    area.Click = [&] {
        // A window is shown, a box opens, and the window is hidden again before the handler ends.
        second.Show();
        app.MessageBox(u"text", u"title", MessageIcon::Information);
        // Read inside the handler: the second window has been shown by now, but the first one must
        // still be the active one.
        activeDuringHandler = app.ActiveForm();
        log.push_back("after the box");
        second.Hide();
    };
    log.clear();
    video.PushClick(5, 5);
    Run();
    ASSERT_EQ(video.Messages().size(), 1u);
    EXPECT_EQ(activeDuringHandler, &first);
    EXPECT_EQ(app.ActiveForm(), &first);
    // "Second.Load" is logged at once by Show, whereas activation waits until the handler has
    // returned. By then the second window is hidden again, so no Activate or Deactivate is due.
    EXPECT_EQ(log, (std::vector<std::string>{"Second.Load", "after the box"}));
}

TEST_F(ToolkitTest, EndingTheProgramMakesEverythingAfterItInert)
{
    RecordingForm menu(app, "Menu", log);
    menu.SetBackColor(Green);
    RecordingForm other(app, "Other", log);
    Label leave(menu);
    leave.Design(0, 0, 50, 50);
    PictureBox image(menu);
    image.SetVisible(false);
    image.Design(0, 0, 10, 10);
    image.SetAutoRedraw(true);
    image.SetBackColor(White);
    PictureBox source(menu);
    source.SetVisible(false);
    source.Design(0, 0, 10, 10);
    source.SetAutoRedraw(true);
    source.SetBackColor(Red);
    Timer timer(menu);
    timer.SetInterval(100);
    timer.Tick = [&] { log.push_back("tick"); };
    menu.Show();
    Run();
    // Taken after the first Run has put the window on the display. The count must be the same at
    // the end, as no present may follow End.
    const int presents = video.PresentCount();
    leave.Click = [&] {
        app.End();
        // What a careless handler might still do after the end: none of it may happen.
        other.Show();
        app.MessageBox(u"text", u"title", MessageIcon::None);
        BitBlt(menu.Dc(), 0, 0, 50, 50, source.Dc(), 0, 0, SRCCOPY);
        BitBlt(image.Dc(), 0, 0, 10, 10, source.Dc(), 0, 0, SRCCOPY);
        menu.SetBackColor(Blue);
        menu.Refresh();
        // With an interval of 100 ms, a timer that could still be started would log ticks during
        // the 500 ms that pass below.
        timer.SetEnabled(true);
        menu.Unload();
        app.PresentIfChanged();
    };
    log.clear();
    video.PushClick(5, 5);
    // Waits in the queue behind the click whose handler ends the program. If it were still
    // delivered, a KeyDown entry would appear in the log.
    video.PushKey(KeyCode::Escape, 27);
    Run();
    Advance(500);
    app.Run(); // returns at once
    // The streamed message is evaluated only if the check fails, which means the log has an entry,
    // so front() is not called on an empty vector.
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_TRUE(video.Messages().empty());
    EXPECT_EQ(video.PresentCount(), presents);
    EXPECT_EQ(Pixel(5, 5), Green);
    EXPECT_EQ(image.Image()->At(5, 5), White);
    EXPECT_FALSE(other.Visible());
}

// The start-up window: its Load refuses to go on, with a message.
class RefusingForm : public RecordingForm {
public:
    RefusingForm(Application& app, std::vector<std::string>& log) : RecordingForm(app, "Setup", log) {}
    void OnLoad() override
    {
        // Logs "Setup.Load" first, which proves that the load began even though the window never
        // becomes visible.
        RecordingForm::OnLoad();
        App().MessageBox(u"Dravik is already running", u"Dravik", MessageIcon::Exclamation);
        // Ends the program from inside Show, before the window is visible, so the Show in progress
        // must give up as well.
        App().End();
    }
};

TEST_F(ToolkitTest, AWindowThatEndsTheProgramInItsLoadNeverShows)
{
    RefusingForm setup(app, log);
    RecordingForm backdrop(app, "Backdrop", log);
    setup.Show();
    // Comes after the end of the program, so it must not even load the window: the expected log
    // has no "Backdrop.Load".
    backdrop.Show();
    app.Run();
    EXPECT_EQ(log, (std::vector<std::string>{"Setup.Load"}));
    ASSERT_EQ(video.Messages().size(), 1u);
    EXPECT_FALSE(setup.Visible());
    EXPECT_TRUE(app.VisibleForms().empty());
    // An empty visible area means that neither window ever reached the display.
    EXPECT_TRUE(video.LastVisibleArea().IsEmpty());
}

TEST_F(ToolkitTest, MovingAControlWithItsSizeRepaintsBothPlaces)
{
    struct Case {
        const char* name;
        platform::ScaleMode mode;
        float unitsPerPixel;
    };
    for (const Case& c : {Case{"pixels", platform::ScaleMode::Pixels, 1.0f}, Case{"twips", platform::ScaleMode::Twips, 15.0f}}) {
        RecordingForm form(app, "F", log, c.mode);
        form.SetBackColor(Green);
        PictureBox box(form);
        // Design takes pixels in both scale modes, so the starting place is the same for both
        // cases; Move below takes the window's own units.
        box.Design(10, 10, 20, 20);
        box.SetBackColor(White);
        box.SetAutoRedraw(true);
        form.Show();
        Run();
        const float u = c.unitsPerPixel;
        // In twips the left edge is 50 * 15 = 750, which must come out as pixel 50, the same as in
        // the pixel case.
        box.Move(50 * u, 40 * u, 60 * u, 30 * u);
        Run();
        EXPECT_EQ(box.PixelRect(), (Rect{50, 40, 60, 30})) << c.name;
        EXPECT_FLOAT_EQ(box.Width(), 60 * u) << c.name;
        EXPECT_EQ(Pixel(15, 15), Green) << c.name << ": the old place shows the window again";
        // The box now covers columns 50 to 109 and rows 40 to 69, so (109, 69) is its last pixel
        // and (110, 69) the first one beside it.
        EXPECT_EQ(Pixel(109, 69), White) << c.name;
        EXPECT_EQ(Pixel(110, 69), Green) << c.name;
        ASSERT_NE(box.Image(), nullptr);
        EXPECT_EQ(box.Image()->Width(), 60) << c.name << ": the persistent image takes the new size";
    }
}

TEST_F(ToolkitTest, AWindowWithTheHandShowsItOverItselfAndItsLabels)
{
    RecordingForm below(app, "Below", log);
    below.Move(0, 0, 400 * 15, 300 * 15);
    RecordingForm result(app, "Result", log);
    result.HandCursor = true;
    // Covers 200 x 100 pixels of the 400 x 300 window behind it, so that (250, 50) still falls on
    // the window behind.
    result.Move(0, 0, 200 * 15, 100 * 15);
    Label number(result);
    number.Design(10, 10, 50, 50);
    PictureBox box(result);
    box.Design(100, 10, 50, 50);
    below.Show();
    Run();
    // Leaves the pointer over the place where the label will appear. No further move is pushed
    // before the window is shown, so the hand must come from the change of windows alone.
    video.PushMouseMove(20, 20);
    Run();
    EXPECT_EQ(video.Cursor(), CursorShape::Arrow);
    // Shown under a pointer that stands still: the hand at once.
    result.Show();
    Run();
    EXPECT_EQ(video.Cursor(), CursorShape::Hand);

    struct Case {
        int x, y;
        CursorShape expected;
    };
    const Case cases[] = {
        {5, 5, CursorShape::Hand},     // the window itself
        {20, 20, CursorShape::Hand},   // a label on it
        {120, 20, CursorShape::Arrow}, // a picture box shows its own pointer
        {250, 50, CursorShape::Arrow}, // the window behind it
    };
    for (const Case& c : cases) {
        video.PushMouseMove(c.x, c.y);
        Run();
        EXPECT_EQ(video.Cursor(), c.expected) << c.x << "," << c.y;
    }
}

TEST_F(ToolkitTest, WindowsLoadAtFirstUseAndActivationFollowsTheTopmostShownWindow)
{
    RecordingForm a(app, "A", log);
    RecordingForm b(app, "B", log);
    a.Show();
    Run();
    b.Show();
    // Showing a window that is already shown and in front must add nothing to the log.
    b.Show();
    Run();
    b.Hide();
    Run();
    // Shown and hidden within one handler: only the end state counts.
    b.Show();
    // Brings the visible window back to the front. It was active before the two calls and is on
    // top after them, so neither window gets an entry.
    a.Show();
    Run();
    // The other window was left visible and becomes active in its place. The unloaded window logs
    // Unload and no Deactivate.
    a.Unload();
    Run();
    // Showing an unloaded window loads it again, hence the second "A.Load" ahead of the change of
    // activation.
    a.Show();
    Run();
    EXPECT_EQ(log, (std::vector<std::string>{"A.Load", "A.Activate", "B.Load", "A.Deactivate", "B.Activate",
                                             "B.Deactivate", "A.Activate", "A.Unload", "B.Activate", "A.Load",
                                             "B.Deactivate", "A.Activate"}));
}

TEST_F(ToolkitTest, TimersFireInOrderAndRestartWhenEnabledAgain)
{
    RecordingForm form(app, "F", log);
    Timer fast(form);
    Timer slow(form);
    fast.SetInterval(200);
    slow.SetInterval(500);
    fast.Tick = [&] { log.push_back("fast " + std::to_string(clock.MonotonicMs())); };
    slow.Tick = [&] { log.push_back("slow " + std::to_string(clock.MonotonicMs())); };
    fast.SetEnabled(true);
    slow.SetEnabled(true);
    Advance(1000);
    // Each entry holds the tick's own due time, so the clock must stop at every due time on its
    // way to 1000 instead of jumping there. Both timers are due at 1000, and the fast one comes
    // first.
    EXPECT_EQ(log, (std::vector<std::string>{"fast 200", "fast 400", "slow 500", "fast 600", "fast 800",
                                             "fast 1000", "slow 1000"}));

    log.clear();
    // Stops between two ticks: the fast timer is next due at 1200 and the slow one at 1500. A
    // restart from here therefore gives a due time that differs from the old one.
    Advance(100); // 1100
    slow.SetEnabled(false);
    slow.SetEnabled(true); // restarts: next at 1600, not 1500
    fast.SetEnabled(true); // already running: keeps its tick at 1200
    Advance(500);
    EXPECT_EQ(log, (std::vector<std::string>{"fast 1200", "fast 1400", "fast 1600", "slow 1600"}));
}

TEST_F(ToolkitTest, UnloadingAWindowStopsItsTimers)
{
    RecordingForm form(app, "F", log);
    form.Show();
    Timer timer(form);
    timer.SetInterval(100);
    timer.Tick = [&] { log.push_back("tick " + std::to_string(clock.MonotonicMs())); };
    timer.SetEnabled(true);
    Run();
    log.clear();
    Advance(150);
    // The clock stands at 150, and the next tick would be due at 200. A timer that kept running
    // would log five more ticks by 650.
    form.Unload();
    Advance(500);
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(log, (std::vector<std::string>{"tick 100", "F.Unload"}));
}

TEST_F(ToolkitTest, UnloadingAWindowLetsGoOfItsPicturesAndImages)
{
    RecordingForm form(app, "F", log);
    form.Design(200, 200);
    PictureBox box(form);
    box.Design(0, 0, 100, 100);
    PictureHolder holder(form);
    holder.Design(100, 100, 50, 50);
    const auto solid = [](Color c) { return MakePicture(Surface(100, 100, c)); };
    Picture own = solid(Red);
    Picture boxOwn = solid(Green);
    Picture holderOwn = solid(Blue);
    // A picture that a window which stays loaded holds too, as the picture store's are.
    const Picture shared = solid(White);
    // Weak pointers tell when the last owner has let go without keeping the surface alive
    // themselves.
    const std::weak_ptr<const Surface> ownSeen = own;
    const std::weak_ptr<const Surface> boxSeen = boxOwn;
    const std::weak_ptr<const Surface> holderSeen = holderOwn;
    // Moved and not copied: if the test kept a share of its own, the surface would stay alive and
    // expired() would remain false after the unload.
    form.SetPicture(std::move(own));
    form.SetAutoRedraw(true);
    box.SetPicture(std::move(boxOwn));
    box.SetAutoRedraw(true);
    holder.SetPicture(std::move(holderOwn));
    PictureHolder sharing(form);
    sharing.SetPicture(shared);
    form.Show();
    Run();
    ASSERT_NE(box.Image(), nullptr);

    form.Unload();
    Run();
    EXPECT_TRUE(ownSeen.expired());
    EXPECT_TRUE(boxSeen.expired());
    EXPECT_TRUE(holderSeen.expired());
    EXPECT_EQ(box.Image(), nullptr);
    // The test does not switch persistent drawing off anywhere, so the unload itself must have
    // done it.
    EXPECT_FALSE(box.AutoRedraw());
    EXPECT_FALSE(form.AutoRedraw());
    EXPECT_EQ(shared.use_count(), 1); // only the test's own holds it now; it lives on
}

TEST_F(ToolkitTest, ATimerMayOutliveItsWindow)
{
    // Held on the heap so that the window can be destroyed while the timer, a local variable,
    // still exists.
    auto form = std::make_unique<RecordingForm>(app, "F", log);
    Timer timer(*form);
    timer.SetInterval(100);
    timer.Tick = [&] { log.push_back("tick"); };
    timer.SetEnabled(true);
    form.reset();
    // Unlike an unload, the destruction of the window leaves the timer enabled. Its tick at 100 ms
    // must come without touching the window that is gone.
    Advance(100);
    EXPECT_EQ(log, (std::vector<std::string>{"tick"}));
}

TEST_F(ToolkitTest, AControlDestroyedBetweenPressAndReleaseIsForgotten)
{
    RecordingForm form(app, "F", log);
    form.Show();
    Run();
    log.clear();
    // The replacement takes the very place in memory of the control it replaces.
    alignas(Label) unsigned char storage[sizeof(Label)];
    // Both labels are built in the same storage and so have the same address. If the pressed
    // control were remembered by address alone, the new label would pass for the old one.
    Label* area = new (storage) Label(form);
    area->Design(0, 0, 50, 50);
    area->MouseDown = [&](int, int, float, float) { log.push_back("old MouseDown"); };
    InputEvent down;
    down.Type = InputEvent::Kind::MouseDown;
    down.X = 5;
    down.Y = 5;
    down.Button = MouseButton::Left;
    InputEvent up = down;
    up.Type = InputEvent::Kind::MouseUp;
    video.Push(down);
    Run();

    // Storage used with placement new is not cleaned up by itself: the old label must be destroyed
    // by hand before another is built in its place.
    area->~Label();
    area = new (storage) Label(form);
    area->Design(0, 0, 50, 50);
    area->MouseDown = [&](int, int, float, float) { log.push_back("new MouseDown"); };
    area->Click = [&] { log.push_back("new Click"); };
    area->DblClick = [&] { log.push_back("new DblClick"); };
    video.Push(up); // released over the new control, which was never pressed
    down.Clicks = 2; // a double click whose first press went to the old control
    video.Push(down);
    video.Push(up);
    // The lone release gives no entry. The press marked as a double click is the new label's
    // first, so it arrives as a plain MouseDown, and the release after it gives the one Click.
    Run();
    // The second label needs its destructor called by hand too, while the window it belongs to
    // still exists.
    area->~Label();
    EXPECT_EQ(log, (std::vector<std::string>{"old MouseDown", "new MouseDown", "new Click"}));
}

TEST_F(ToolkitTest, EventsArrivingDuringABusyWaitAreHandledAfterItInOrder)
{
    RecordingForm form(app, "F", log);
    form.Show();
    Run();
    log.clear();
    Label area(form);
    area.Design(0, 0, 50, 50);
    area.Click = [&] {
        log.push_back("busy start");
        // The user types while the handler spins on the clock.
        video.PushKey(KeyCode::Digit0 + 2, '2');
        // The loop ends only once the clock has moved on by more than half a second. Nothing in
        // the handler advances it explicitly, so the virtual clock must move while it is being
        // polled.
        const float start = clock.SecondsSinceMidnight();
        while (clock.SecondsSinceMidnight() <= start + 0.5f) {
            // Presents during the wait but must not deliver queued input: no key entry may stand
            // between "busy start" and "busy end".
            app.PresentIfChanged();
        }
        log.push_back("busy end");
    };
    video.PushClick(5, 5);
    video.PushKey(KeyCode::Digit0 + 3, '3');
    Run();
    // Key 3 (51) was queued before the handler ran and key 2 (50) while it was running, so 3 comes
    // first.
    EXPECT_EQ(log, (std::vector<std::string>{"busy start", "busy end", "F.KeyDown 51 0", "F.KeyPress 51",
                                             "F.KeyDown 50 0", "F.KeyPress 50"}));
}

TEST(ToolkitUnits, ControlsKeepTheirDesignedPixelsOnlyAfterScaling)
{
    // At 12 twips to the pixel a control designed 32 pixels wide shows 40 pixels wide until
    // its window multiplies it by 0.8.
    HeadlessVideo video({1280, 1024, 12.0f});
    VirtualClock clock;
    NullTextRenderer text;
    Application app(video, clock, text);
    Form pixels(app, ScaleMode::Pixels);
    Form twips(app, ScaleMode::Twips);
    PictureBox inPixels(pixels);
    PictureBox inTwips(twips);
    inPixels.Design(100, 50, 32, 32);
    inTwips.Design(100, 50, 32, 32);

    EXPECT_FLOAT_EQ(inPixels.Width(), 40.0f);
    EXPECT_FLOAT_EQ(inTwips.Width(), 480.0f);
    // A design pixel counts 15 twips, so at 12 twips to the pixel each number is multiplied by
    // 1.25: 100 becomes 125, 32 becomes 40, and 50 becomes 62.5, rounded up to 63.
    EXPECT_EQ(inPixels.PixelRect(), (Rect{125, 63, 40, 40}));
    inPixels.SetWidth(inPixels.Width() * 0.8f);
    inTwips.SetWidth(inTwips.Width() * 0.8f);
    EXPECT_EQ(inPixels.PixelWidth(), 32);
    EXPECT_EQ(inTwips.PixelWidth(), 32);
    EXPECT_FLOAT_EQ(app.ScreenWidthTwips(), 1280.0f * 12.0f);
}

TEST_F(ToolkitTest, PressPositionsComeInTheControlsOwnUnits)
{
    RecordingForm form(app, "F", log, platform::ScaleMode::Twips);
    Label label(form);
    label.Design(0, 0, 20, 20);
    PictureBox inTwips(form);
    inTwips.Design(20, 0, 20, 20);
    PictureBox inPixels(form);
    inPixels.Design(40, 0, 20, 20);
    // Sets the units of this box alone; its window stays in twips. It comes after Design and must
    // leave the box's place unchanged, as the third click relies on it.
    inPixels.ScaleMode = platform::ScaleMode::Pixels;
    std::vector<std::pair<float, float>> positions;
    for (Control* control : std::initializer_list<Control*>{&label, &inTwips, &inPixels}) {
        control->MouseDown = [&](int, int, float x, float y) { positions.emplace_back(x, y); };
    }
    form.Show();
    Run();
    video.PushClick(5, 7);
    video.PushClick(25, 7);
    video.PushClick(45, 7);
    Run();
    // Each click lands 5 pixels right of and 7 below its control's corner, for example 25 - 20 =
    // 5. In twips that is 75 and 105; the last box reports plain pixels.
    EXPECT_EQ(positions, (std::vector<std::pair<float, float>>{{75.0f, 105.0f}, {75.0f, 105.0f}, {5.0f, 7.0f}}));
}

namespace {

// Whether the display shows the composed screen everywhere inside the visible area.
::testing::AssertionResult DisplayShowsTheScreen(const HeadlessVideo& video, const Application& app)
{
    // If nothing has been presented the area is empty, no pixel is compared and the result is
    // success. Tests that need a filled display have to check the area themselves.
    const Rect visible = video.LastVisibleArea();
    for (int y = visible.Top; y < visible.Bottom(); ++y) {
        for (int x = visible.Left; x < visible.Right(); ++x) {
            if (video.Shown().At(x, y) != app.Screen().At(x, y)) {
                return ::testing::AssertionFailure() << "differs at " << x << "," << y;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

Rect AroundAll(const std::vector<Rect>& areas)
{
    // An empty list gives back this default rectangle. Areas {860, 341, 64, 64} and {870, 341, 64,
    // 64} give {860, 341, 74, 64}; the gaps between areas count as covered too.
    Rect around;
    for (const Rect& area : areas) {
        around = around.Union(area);
    }
    return around;
}

// A screen in front of a backdrop that covers a desktop of 1920 x 1080.
class PresentingTest : public ::testing::Test {
protected:
    PresentingTest()
    {
        backdrop.Move(0, 0, 1920 * 15, 1080 * 15);
        backdrop.SetBackColor(White);
        // Puts the window's corner at pixel (560, 241), so window point (x, y) is screen pixel
        // (560 + x, 241 + y). The areas expected in the first test below rest on this.
        screen.Move(560 * 15, 241 * 15, 800 * 15, 598 * 15);
        screen.SetBackColor(Green);
        caption.Design(100, 500, 200, 30);
        box.Design(300, 100, 64, 64);
        box.SetBackColor(Blue);
        sprite.SetVisible(false);
        sprite.Design(0, 0, 32, 32);
        sprite.SetAutoRedraw(true);
        sprite.SetBackColor(Red);
    }
    void Run() { app.RunPending(); }

    // The order of declaration matters: the application is built from the three members before it,
    // the windows from the application, and the controls from their window.
    HeadlessVideo video{{1920, 1080, 15.0f}};
    VirtualClock clock;
    BlockText text;
    Application app{video, clock, text};
    Form backdrop{app, ScaleMode::Pixels};
    Form screen{app, ScaleMode::Pixels};
    Label caption{screen};
    PictureBox box{screen};
    PictureBox sprite{screen};
};

} // namespace

TEST_F(PresentingTest, OneCharacterTypedPresentsThatCharacterNotTheWholeScreen)
{
    backdrop.Show();
    screen.Show();
    Run();
    // The whole desktop must have been presented once. The steps below copy small areas, which
    // keep the display right only if the rest of it matched beforehand.
    ASSERT_EQ(video.LastVisibleArea(), (Rect{0, 0, 1920, 1080}));
    ASSERT_TRUE(DisplayShowsTheScreen(video, app));

    struct Step {
        const char* name;
        std::function<void()> change;
        Rect within; // screen pixels that the present may copy
    };
    // The areas are window positions plus (560, 241): the sprite at (40, 60) gives (600, 301). The
    // character may reach 10 pixels beyond its 8 x 10 block on each side. The moved box may
    // present its old and new place, 64 + 10 = 74 wide. The steps build on each other: the last
    // one expects the box where the move left it, at 560 + 310 = 870.
    const Step steps[] = {
        {"a sprite drawn straight on the window",
         [&] { BitBlt(screen.Dc(), 40, 60, 32, 32, sprite.Dc(), 0, 0, SRCCOPY); },
         {600, 301, 32, 32}},
        {"a character drawn on the window",
         [&] {
             DeviceContext dc = screen.Dc();
             TextOutW(dc, 200, 60, u"\u5929", 1);
         },
         {760 - 10, 301 - 10, 8 + 20, 10 + 20}},
        {"a caption changed", [&] { caption.SetCaption(u"88"); }, {660, 741, 200, 30}},
        {"a box moved", [&] { box.Move(310, 100); }, {860, 341, 74, 64}},
        {"a picture box refreshed at once", [&] { box.Refresh(); }, {870, 341, 64, 64}},
    };
    for (const Step& step : steps) {
        // Drops what was recorded for earlier presents, so that the areas read below belong to
        // this step alone.
        video.ForgetPresentedAreas();
        step.change();
        Run();
        // Without any area the check for lying inside the allowed part would prove nothing.
        ASSERT_FALSE(video.PresentedAreas().empty()) << step.name;
        const Rect around = AroundAll(video.PresentedAreas());
        // Cutting a rectangle to the allowed part leaves it unchanged only if it lies wholly
        // inside.
        EXPECT_EQ(around.Intersect(step.within), around) << step.name << ": " << around.Left << "," << around.Top
                                                         << " " << around.Width << "x" << around.Height;
        // The check above limits how much is presented; this one notices when too little was.
        EXPECT_TRUE(DisplayShowsTheScreen(video, app)) << step.name;
    }
}

TEST_F(PresentingTest, TheDisplayShowsWhatWasComposedAfterEveryKindOfChange)
{
    struct Step {
        const char* name;
        std::function<void()> change;
    };
    // The steps run in order on the same windows, each starting from what the one before left on
    // the display.
    const Step steps[] = {
        {"the screen shown alone", [&] { screen.Show(); }},
        {"the backdrop shown behind it", [&] {
             // Showing the backdrop brings it to the front, so the screen has to be shown again to
             // lie before it.
             backdrop.Show();
             screen.Show();
         }},
        {"drawing during a busy wait", [&] {
             // The sprites are 32 wide and set 30 apart, so neighbours overlap by 2 columns. The
             // clock moves 100 ms in all, with a chance to present after each drawing; whatever is
             // still waiting must be presented by the Run that follows.
             for (int i = 0; i < 20; ++i) {
                 BitBlt(screen.Dc(), i * 30, 10, 32, 32, sprite.Dc(), 0, 0, SRCCOPY);
                 clock.Advance(5);
                 app.PresentIfChanged();
             }
         }},
        {"many separate drawings", [&] {
             for (int i = 0; i < 60; ++i) {
                 // Gives 60 spots of 8 x 8 that do not touch, in 3 rows of 20, the last one at
                 // (760, 200). They all wait for one Run, so none may be lost when many areas have
                 // changed at once.
                 BitBlt(screen.Dc(), (i % 20) * 40, (i / 20) * 100, 8, 8, sprite.Dc(), 0, 0, SRCCOPY);
             }
         }},
        {"a box hidden", [&] { box.SetVisible(false); }},
        {"the window moved", [&] { screen.Move(0, 0, 800 * 15, 598 * 15); }},
        {"the backdrop hidden", [&] { backdrop.Hide(); }},
        {"the window repainted at once", [&] { screen.Refresh(); }},
    };
    // The display is compared after every step and not just at the end, since a later and larger
    // repaint could cover an area that an earlier step had missed.
    for (const Step& step : steps) {
        step.change();
        Run();
        EXPECT_TRUE(DisplayShowsTheScreen(video, app)) << step.name;
    }
}
