/*
 * Checks that the application hands the display only the areas that changed, and the whole screen
 * when a window moves or very many areas change. The fixture shows a window with a picture box and
 * runs the pending work once before a test begins. A test then notes a counter, makes its change,
 * calls RunPending, expects the counter to be one higher, and compares the display's own copy with
 * the composed screen pixel by pixel. An area left out of a partial update therefore shows as a
 * stale pixel.
 */
#include "platform/Application.h"
#include "platform/BlockCopy.h"
#include "platform/Form.h"
#include "platform/PictureBox.h"
#include "platform/TextRenderer.h"
#include "platform/headless/VirtualClock.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using platform::Rgb;

namespace {

// A display that keeps its own copy of what it was shown: all of the visible area on Present,
// only the listed areas on PresentChanged, as a real window's pixels would be.
class MirrorVideo final : public platform::VideoBackend {
public:
    platform::ScreenMetrics Metrics() override { return {640, 480, 15.0f}; }
    void Present(const platform::Surface& screen, const platform::Rect& visibleArea) override
    {
        // Starts from a blank surface, so pixels outside the visible area become 0 instead of
        // keeping what an earlier call left there.
        shown = platform::Surface(screen.Width(), screen.Height(), 0);
        platform::CopyBlock(shown, visibleArea.Left, visibleArea.Top, visibleArea.Width, visibleArea.Height, screen,
                            visibleArea.Left, visibleArea.Top, platform::SRCCOPY);
        ++whole;
    }
    void PresentChanged(const platform::Surface& screen, const platform::Rect& visibleArea,
                        std::span<const platform::Rect> changed) override
    {
        for (const platform::Rect& area : changed) {
            // Cut to the visible part and read from the same place on the screen; everything else
            // in the copy keeps its earlier pixels.
            const platform::Rect part = area.Intersect(visibleArea);
            platform::CopyBlock(shown, part.Left, part.Top, part.Width, part.Height, screen, part.Left, part.Top,
                                platform::SRCCOPY);
        }
        // Counts calls, not areas: one call that lists five rectangles adds one.
        ++partial;
    }
    bool WaitForInput(platform::InputEvent&, int) override { return false; }
    void SetCursor(platform::CursorShape) override {}
    void SetHandCursorPicture(const platform::Picture&, int, int) override {}
    void SetIcon(const platform::Picture&) override {}
    void ShowMessageBox(std::u16string_view, std::u16string_view, platform::MessageIcon) override {}

    platform::Surface shown;
    int whole = 0;
    int partial = 0;
};

// Paints every code unit as a filled 8 x 8 block.
class BlockText final : public platform::TextRenderer {
public:
    void DrawText(platform::Surface& target, const platform::Rect& clip, int x, int y, std::u16string_view text,
                  const platform::Font&, platform::Color color, float) override
    {
        for (std::size_t i = 0; i < text.size(); ++i) {
            // Code unit i starts at x + 8 * i, so "ab" at (100, 50) fills x 100 to 115 and y 50 to
            // 57, less what the clip cuts off.
            target.FillRect(platform::Rect{x + 8 * static_cast<int>(i), y, 8, 8}.Intersect(clip), color);
        }
    }
    platform::Rect MeasureText(std::u16string_view text, const platform::Font&, float) override
    {
        return {0, 0, 8 * static_cast<int>(text.size()), 8};
    }
    std::vector<std::u16string> InstalledFontNames() override { return {}; }
};

class PresentChangedTest : public ::testing::Test {
protected:
    PresentChangedTest()
    {
        window.Design(300, 200);
        window.SetBackColor(Rgb(10, 20, 30));
        box.Design(20, 20, 40, 30);
        box.SetAutoRedraw(true);
        box.SetBackColor(Rgb(200, 0, 0));
        window.Show();
        app.RunPending();
    }

    // Whether the display shows exactly the composed screen where the program's windows are.
    ::testing::AssertionResult DisplayMatchesScreen() const
    {
        // Outside the window the copy may hold the 0 that Present fills in, so only the window's
        // own area is compared.
        const platform::Rect area = window.OuterRect();
        for (int y = area.Top; y < area.Bottom(); ++y) {
            for (int x = area.Left; x < area.Right(); ++x) {
                if (video.shown.At(x, y) != app.Screen().At(x, y)) {
                    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ")";
                }
            }
        }
        return ::testing::AssertionSuccess();
    }

    // The order matters: the application is built from the three objects above it, the window from
    // the application and the box from the window, and they are destroyed in reverse.
    MirrorVideo video;
    platform::VirtualClock clock;
    BlockText text;
    platform::Application app{video, clock, text};
    platform::Form window{app, platform::ScaleMode::Pixels};
    platform::PictureBox box{window};
};

} // namespace

TEST_F(PresentChangedTest, TheDisplayShowsEveryChangeWhileOnlyTheChangedAreasAreCopied)
{
    struct Step {
        const char* Name;
        std::function<void()> Change;
    };
    // The steps share one window and build on each other: the box hidden in the fourth is moved
    // and shown again in the fifth.
    const Step steps[] = {
        {"text straight onto the window", [&] { platform::TextOutW(window.Dc(), 100, 50, u"ab", 2); }},
        {"a block copied onto the window",
         [&] { platform::BitBlt(window.Dc(), 150, 120, 40, 30, box.Dc(), 0, 0, platform::SRCCOPY); }},
        {"text into a shown box's image", [&] { platform::TextOutW(box.Dc(), 2, 2, u"x", 1); }},
        {"a box hidden", [&] { box.SetVisible(false); }},
        {"a box moved and shown", [&] {
             // Both calls come before RunPending, so the move and the reappearance must arrive in
             // a single partial update.
             box.Move(200, 10);
             box.SetVisible(true);
         }},
        {"the window cleared", [&] { window.Cls(); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Name);
        const int partialBefore = video.partial;
        step.Change();
        app.RunPending();
        EXPECT_EQ(video.partial, partialBefore + 1);
        EXPECT_TRUE(DisplayMatchesScreen());
    }
}

TEST_F(PresentChangedTest, AWindowThatMovesIsShownWhole)
{
    const int wholeBefore = video.whole;
    // The position is given at 15 units to the pixel, the last value in Metrics(), so (1500, 1200)
    // means pixel (100, 80).
    window.Move(100 * 15.0f, 80 * 15.0f, window.Width(), window.Height());
    app.RunPending();
    EXPECT_EQ(video.whole, wholeBefore + 1);
    EXPECT_TRUE(DisplayMatchesScreen());
}

TEST_F(PresentChangedTest, ManySmallChangesAreShownWholeAtOnce)
{
    const int wholeBefore = video.whole;
    for (int i = 0; i < 200; ++i) {
        // Blocks of 4 x 4 on a grid of 9 leave gaps of 5, so no two touch and they cannot join
        // into one larger area. The last, i = 199, lands at (171, 54).
        platform::BitBlt(window.Dc(), i % 30 * 9, i / 30 * 9, 4, 4, box.Dc(), 0, 0, platform::SRCCOPY);
    }
    app.RunPending();
    EXPECT_EQ(video.whole, wholeBefore + 1);
    EXPECT_TRUE(DisplayMatchesScreen());
}
