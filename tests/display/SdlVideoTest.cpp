/*
 * Presents surfaces through the display backend and checks the outcome from outside, with
 * screenshots of the X screen for pixels and xdotool for keys and the mouse. The pixel tests draw
 * a pattern whose colour depends on the position, so a screenshot shows whether the window stands
 * in the right place and which parts were copied. The input tests first present an area, because
 * without one there is no window to focus or click, then drain waiting events, send input and look
 * for it in the events that arrive. Surfaces, areas and mouse positions all use the desktop's
 * pixels, wherever the window lies.
 */
#include "DisplayFixture.h"

#include "platform/toolkit/KeyCodes.h"

#include <string>

using platform::Color;
using platform::InputEvent;
using platform::Rect;
using platform::Rgb;
using platform::Surface;

namespace {

constexpr std::uint8_t PatternBlue = 0x5A; // no colour of the bare X screen has this blue

// Red counts columns and green goes up by 3 a row, both wrapping at 256: (300, 100) gives red 44
// and green 44. A picture shifted by one pixel therefore differs everywhere, which a plain colour
// would not show.
Color PatternAt(int x, int y) { return Rgb(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y * 3), PatternBlue); }

Surface PatternedScreen(const platform::ScreenMetrics& metrics)
{
    Surface screen(metrics.WidthPixels, metrics.HeightPixels);
    for (int y = 0; y < screen.Height(); ++y) {
        for (int x = 0; x < screen.Width(); ++x) {
            screen.Set(x, y, PatternAt(x, y));
        }
    }
    return screen;
}

// Whether the screenshot shows the pattern at every sampled pixel of an area.
::testing::AssertionResult ShowsPattern(const Surface& shot, const Rect& area)
{
    // Steps of 7 and 5 keep the check short: a 480 x 320 area takes 46 * 96 = 4416 samples instead
    // of 153600. Right() and Bottom() lie one past the area, so the last row and column may be
    // missed here.
    for (int y = area.Top; y < area.Bottom(); y += 7) {
        for (int x = area.Left; x < area.Right(); x += 5) {
            if (shot.At(x, y) != PatternAt(x, y)) {
                return ::testing::AssertionFailure() << "at " << x << "," << y << " " << std::hex << shot.At(x, y);
            }
        }
    }
    // The corners, where a window one pixel off would show.
    for (const auto& [x, y] : {std::pair{area.Left, area.Top}, std::pair{area.Right() - 1, area.Top},
                               std::pair{area.Left, area.Bottom() - 1}, std::pair{area.Right() - 1, area.Bottom() - 1}}) {
        if (shot.At(x, y) != PatternAt(x, y)) {
            return ::testing::AssertionFailure() << "corner " << x << "," << y;
        }
    }
    return ::testing::AssertionSuccess();
}

bool IsPatternBlue(Color c) { return platform::BlueOf(c) == PatternBlue; }

} // namespace

class SdlVideoTest : public DisplayFixture {};

TEST_F(SdlVideoTest, MetricsAreTheDesktopsSizeAt15TwipsPerPixel)
{
    const std::string info = RunAndRead("xdpyinfo | grep dimensions");
    const std::string expected = std::to_string(metrics.WidthPixels) + "x" + std::to_string(metrics.HeightPixels) + " pixels";
    EXPECT_NE(info.find(expected), std::string::npos) << info;
    // A bare X server sets no density; one that does is left alone.
    if (RunAndRead("xprop -root RESOURCE_MANAGER").find("not found") == std::string::npos) {
        GTEST_SKIP() << "this X server has its own resources";
    }
    EXPECT_FLOAT_EQ(metrics.TwipsPerPixel, 15.0f);
    // A twip is 1/1440 inch: with no density set 1440 / 96 = 15 twips a pixel, and with 120 dots
    // per inch 1440 / 120 = 12.
    ASSERT_TRUE(Run("xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER 'Xft.dpi:\t120\n'"));
    const float scaled = video->Metrics().TwipsPerPixel;
    // The property sits on the server's root window and would outlast this test, so it goes before
    // the result is compared; the value was read while it was still set.
    Run("xprop -root -remove RESOURCE_MANAGER");
    EXPECT_FLOAT_EQ(scaled, 12.0f);
}

TEST_F(SdlVideoTest, TheWindowShowsTheVisibleAreaWhereItLiesOnTheScreen)
{
    const Surface screen = PatternedScreen(metrics);
    const int w = metrics.WidthPixels;
    const int h = metrics.HeightPixels;
    // The setup dialog, the backdrop, a screen in front of it, then a corner: the window follows.
    const Rect areas[] = {{(w - 480) / 2, (h - 320) / 2, 480, 320}, {0, 0, w, h}, {(w - 800) / 2, (h - 598) / 2, 800, 598},
                          {0, 0, 100, 50}, {w - 64, h - 32, 64, 32}};
    // The areas follow one another without hiding the window in between, so each step also tests a
    // move and a resize, from the whole screen down to a corner and from one corner to the
    // opposite one.
    for (const Rect& area : areas) {
        video->Present(screen, area);
        const Surface shot = Screenshot();
        EXPECT_TRUE(ShowsPattern(shot, area)) << area.Left << "," << area.Top << " " << area.Width << "x" << area.Height;
        // Beyond the area the desktop shows, not the program's pixels.
        for (const auto& [x, y] : {std::pair{area.Left - 1, area.Top}, std::pair{area.Right(), area.Bottom() - 1},
                                   std::pair{area.Left, area.Bottom()}, std::pair{area.Left, area.Top - 1}}) {
            // Neighbours off the desktop cannot be read: the whole-screen area has none left to
            // check, the one at (0, 0) only those to its right and below.
            if (screen.Bounds().Contains(x, y)) {
                EXPECT_FALSE(IsPatternBlue(shot.At(x, y))) << x << "," << y;
            }
        }
    }
}

TEST_F(SdlVideoTest, PixelsReachTheScreenOnlyWhenPresentedAndNothingShowsWithoutVisibleWindows)
{
    Surface screen = PatternedScreen(metrics);
    const Rect dialog{(metrics.WidthPixels - 480) / 2, (metrics.HeightPixels - 320) / 2, 480, 320};
    video->Present(screen, dialog);
    const Rect square{dialog.Left + 10, dialog.Top + 10, 20, 20};
    screen.FillRect(square, Rgb(255, 255, 255));
    EXPECT_TRUE(ShowsPattern(Screenshot(), square));
    video->Present(screen, dialog);
    EXPECT_EQ(Screenshot().At(square.Left + 5, square.Top + 5), Rgb(255, 255, 255));
    video->Present(screen, {});
    const Surface shot = Screenshot();
    EXPECT_FALSE(IsPatternBlue(shot.At(dialog.Left + 100, dialog.Top + 100)));
    // The white square's blue is 255, so IsPatternBlue would not notice it if it were still on the
    // screen; hence a check of its own.
    EXPECT_NE(shot.At(square.Left + 5, square.Top + 5), Rgb(255, 255, 255));
}

TEST_F(SdlVideoTest, OnlyTheChangedAreasAreCopiedToTheScreen)
{
    Surface screen = PatternedScreen(metrics);
    const Rect whole = screen.Bounds();
    video->PresentAreas(screen, whole, {});
    EXPECT_TRUE(ShowsPattern(Screenshot(), whole)) << "a window placed anew shows all of its area";

    const Rect changed{300, 200, 40, 30};
    const Rect unchanged{500, 200, 40, 30};
    screen.FillRect(changed, Rgb(255, 255, 255));
    screen.FillRect(unchanged, Rgb(255, 255, 255));
    // Beside the real change the list holds an empty area and one that reaches 45 pixels past the
    // right edge; neither may disturb the copying.
    video->PresentAreas(screen, whole, {changed, {0, 0, 0, 0}, {whole.Width - 5, 0, 50, 50}});
    const Surface shot = Screenshot();
    EXPECT_EQ(shot.At(changed.Left, changed.Top), Rgb(255, 255, 255));
    EXPECT_EQ(shot.At(changed.Right() - 1, changed.Bottom() - 1), Rgb(255, 255, 255));
    EXPECT_TRUE(ShowsPattern(shot, {changed.Left, changed.Bottom(), changed.Width, 20})) << "nothing around it changed";
    EXPECT_TRUE(ShowsPattern(shot, unchanged)) << "an area not named is not copied";

    // The OS window is placed anew for a smaller area: it shows all of that area at once.
    const Rect dialog{(metrics.WidthPixels - 480) / 2, (metrics.HeightPixels - 320) / 2, 480, 320};
    // A fresh pattern, because the white squares may lie inside the dialog: on a 1024 x 768
    // desktop it spans rows 224 to 543, and the first square rows 200 to 229.
    screen = PatternedScreen(metrics);
    video->PresentAreas(screen, dialog, {{dialog.Left, dialog.Top, 5, 5}});
    EXPECT_TRUE(ShowsPattern(Screenshot(), dialog));
}

TEST_F(SdlVideoTest, KeysArriveAsOurKeyCodesAndTypedCharacters)
{
    struct Case {
        const char* Keys; // as xdotool names them
        int KeyCode;
        int Character; // 0: the key types nothing
    };
    // The code names the key, the character what it types with its modifiers: "a" and shift+a
    // share 'A'. Ctrl with a letter types its control character, 'C' - 64 = 3 for ctrl+c, and alt
    // with a letter types nothing.
    const Case cases[] = {
        {"a", 'A', 'a'},
        {"shift+a", 'A', 'A'},
        {"ctrl+c", 'C', 3},
        {"alt+x", 'X', 0},
        {"1", '1', '1'},
        {"shift+1", '1', '!'},
        {"Return", platform::KeyCode::Return, 13},
        {"KP_Enter", platform::KeyCode::Return, 13},
        {"Escape", platform::KeyCode::Escape, 27},
        {"BackSpace", platform::KeyCode::Back, 8},
        {"space", platform::KeyCode::Space, 32},
        {"period", 190, '.'},
        // The keypad types its digits with NumLock off (KP_End ...) as with it on (KP_1 ...).
        {"KP_End", platform::KeyCode::Numpad0 + 1, '1'},
        {"KP_Insert", platform::KeyCode::Numpad0, '0'},
        {"KP_Delete", platform::KeyCode::Decimal, '.'},
        {"KP_9", platform::KeyCode::Numpad0 + 9, '9'},
        {"KP_Decimal", platform::KeyCode::Decimal, '.'},
        {"Up", platform::KeyCode::Up, 0},
        {"F1", platform::KeyCode::F1, 0},
        {"F12", platform::KeyCode::F1 + 11, 0},
        // Any key is a key, with a code of its own.
        {"Super_L", 91, 0},
        {"Menu", 93, 0},
        {"XF86Tools", 124, 0}, // the F13 key
        {"XF86AudioPlay", 179, 0},
        {"XF86AudioRaiseVolume", 175, 0},
        {"Hangul", 255, 0}, // a key that SDL has no name for
        {"Delete", platform::KeyCode::Delete, 0},
        {"Tab", platform::KeyCode::Tab, 0},
    };
    const Surface screen = PatternedScreen(metrics);
    video->Present(screen, {100, 100, 200, 100});
    ASSERT_TRUE(FocusProgramWindow());
    EventsUntilQuiet(200);
    for (const Case& c : cases) {
        ASSERT_TRUE(Run(std::string("xdotool key --clearmodifiers ") + c.Keys));
        // Waiting for the KeyUp of this very code keeps the release of a modifier, as in shift+a,
        // from ending the wait too early.
        const auto events = EventsUntil([&](const InputEvent& e) {
            return e.Type == InputEvent::Kind::KeyUp && e.KeyCode == c.KeyCode;
        });
        // The key's own KeyDown, then (only for a key that types) its KeyPress, then its KeyUp.
        auto down = std::find_if(events.begin(), events.end(), [&](const InputEvent& e) {
            return e.Type == InputEvent::Kind::KeyDown && e.KeyCode == c.KeyCode;
        });
        ASSERT_NE(down, events.end()) << c.Keys;
        std::vector<int> typed;
        for (const InputEvent& e : events) {
            if (e.Type == InputEvent::Kind::KeyPress) {
                typed.push_back(e.Character);
            }
        }
        if (c.Character == 0) {
            EXPECT_TRUE(typed.empty()) << c.Keys << " typed " << (typed.empty() ? 0 : typed[0]);
        } else {
            EXPECT_EQ(typed, std::vector<int>{c.Character}) << c.Keys;
            // down + 1 is read on the next line, so it must be an event. For shift+1 the order is
            // Shift down, '1' down, '!' typed, '1' up.
            ASSERT_NE(down + 1, events.end());
            EXPECT_EQ((down + 1)->Type, InputEvent::Kind::KeyPress) << c.Keys;
        }
        const bool released = std::any_of(down, events.end(), [&](const InputEvent& e) {
            return e.Type == InputEvent::Kind::KeyUp && e.KeyCode == c.KeyCode;
        });
        EXPECT_TRUE(released) << c.Keys;
    }
}

TEST_F(SdlVideoTest, KeysTypedDuringABusyWaitWaitInOrder)
{
    Surface screen = PatternedScreen(metrics);
    const Rect area{100, 100, 200, 100};
    video->Present(screen, area);
    ASSERT_TRUE(FocusProgramWindow());
    EventsUntilQuiet(200);
    // A transition presents step by step and handles nothing; the keys wait for later.
    ASSERT_TRUE(Run("xdotool key --delay 20 7 KP_8 9 Escape"));
    // The loop reads no events while the white bar grows from 0 to 190 pixels; presenting must
    // neither lose the waiting keys nor change their order.
    for (int step = 0; step < 20; ++step) {
        screen.FillRect({area.Left, area.Top, step * 10, 10}, Rgb(255, 255, 255));
        video->Present(screen, area);
    }
    std::vector<int> typed;
    for (const InputEvent& e : EventsUntilQuiet(300)) {
        if (e.Type == InputEvent::Kind::KeyPress) {
            typed.push_back(e.Character);
        }
    }
    EXPECT_EQ(typed, (std::vector<int>{'7', '8', '9', 27}));
}

TEST_F(SdlVideoTest, MouseEventsComeInScreenPixelsWithOurButtons)
{
    const Surface screen = PatternedScreen(metrics);
    const Rect dialog{(metrics.WidthPixels - 480) / 2, (metrics.HeightPixels - 320) / 2, 480, 320};
    video->Present(screen, dialog);
    EventsUntilQuiet(200);
    // X counts the buttons left, middle, right as 1, 2, 3, which is why the right button is sent
    // as 3.
    struct Case {
        int XdotoolButton;
        int Button;
    };
    // Two different offsets, so that swapped coordinates show, and so do positions counted from
    // the window's corner, which would be (37, 211).
    const int x = dialog.Left + 37;
    const int y = dialog.Top + 211;
    ASSERT_TRUE(Run("timeout 10 xdotool mousemove --sync " + std::to_string(x) + " " + std::to_string(y)));
    for (const Case c : {Case{1, platform::MouseButton::Left}, Case{3, platform::MouseButton::Right},
                         Case{2, platform::MouseButton::Middle}}) {
        ASSERT_TRUE(Run("xdotool click " + std::to_string(c.XdotoolButton)));
        const auto events = EventsUntil([](const InputEvent& e) { return e.Type == InputEvent::Kind::MouseUp; });
        auto down = std::find_if(events.begin(), events.end(), [](const InputEvent& e) { return e.Type == InputEvent::Kind::MouseDown; });
        ASSERT_NE(down, events.end());
        EXPECT_EQ(down->Button, c.Button);
        EXPECT_EQ(down->X, x);
        EXPECT_EQ(down->Y, y);
        EXPECT_EQ(down->Clicks, 1);
        const bool released = std::any_of(down, events.end(), [&](const InputEvent& e) {
            return e.Type == InputEvent::Kind::MouseUp && e.Button == c.Button && e.X == x && e.Y == y;
        });
        EXPECT_TRUE(released);
        // Let the double-click time run out before the next press.
        EventsUntilQuiet(600);
    }
    // A move reports where the pointer is; a double click's second press says so.
    ASSERT_TRUE(Run("timeout 10 xdotool mousemove --sync " + std::to_string(x + 5) + " " + std::to_string(y + 6) +
                    " click --repeat 2 --delay 60 1"));
    std::vector<int> clicks;
    bool moved = false;
    for (const InputEvent& e : EventsUntilQuiet(300)) {
        moved = moved || (e.Type == InputEvent::Kind::MouseMove && e.X == x + 5 && e.Y == y + 6);
        if (e.Type == InputEvent::Kind::MouseDown) {
            clicks.push_back(e.Clicks);
        }
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(clicks, (std::vector<int>{1, 2}));
    // Two quick presses some way apart are two single clicks.
    EventsUntilQuiet(600);
    // The pause before this keeps the first press from counting as a third click of the pair
    // above. The pointer stands at (x + 5, y + 6) for the first click and 20 pixels further right
    // and 6 up for the second: quick enough for a double click, too far apart for one.
    ASSERT_TRUE(Run("timeout 10 xdotool click 1 mousemove --sync " + std::to_string(x + 25) + " " + std::to_string(y) + " click 1"));
    clicks.clear();
    for (const InputEvent& e : EventsUntilQuiet(300)) {
        if (e.Type == InputEvent::Kind::MouseDown) {
            clicks.push_back(e.Clicks);
        }
    }
    EXPECT_EQ(clicks, (std::vector<int>{1, 1}));
}

TEST_F(SdlVideoTest, PressesMadeBeforeTheWindowMovesKeepTheirPlaceOnTheScreen)
{
    // The setup dialog closes and the backdrop shows: the window grows to the whole screen while
    // a press made on the dialog is still waiting to be handled.
    const Surface screen = PatternedScreen(metrics);
    const Rect dialog{(metrics.WidthPixels - 480) / 2, (metrics.HeightPixels - 320) / 2, 480, 320};
    video->Present(screen, dialog);
    const int x = dialog.Left + 40;
    const int y = dialog.Top + 30;
    ASSERT_TRUE(Run("timeout 10 xdotool mousemove --sync " + std::to_string(x) + " " + std::to_string(y)));
    EventsUntilQuiet(200);
    ASSERT_TRUE(Run("xdotool click 1"));
    // A busy wait presents the dialog for a while, taking the press from the system meanwhile.
    for (int step = 0; step < 20; ++step) {
        video->Present(screen, dialog);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The window's corner goes from the dialog's to (0, 0) here. On a 1024 x 768 desktop the press
    // belongs at (272 + 40, 224 + 30) = (312, 254); if its place in the window were converted only
    // when the event is read, it would come out as (40, 30).
    video->Present(screen, screen.Bounds());
    const auto events = EventsUntil([](const InputEvent& e) { return e.Type == InputEvent::Kind::MouseUp; });
    auto down = std::find_if(events.begin(), events.end(), [](const InputEvent& e) { return e.Type == InputEvent::Kind::MouseDown; });
    ASSERT_NE(down, events.end());
    EXPECT_EQ(down->X, x);
    EXPECT_EQ(down->Y, y);
}

TEST_F(SdlVideoTest, CursorPicturesOfAnyShapeAreTakenSafely)
{
    video->Present(PatternedScreen(metrics), {100, 100, 200, 100});
    Surface hand(32, 32, Rgb(255, 0, 255));
    hand.FillRect({8, 0, 8, 24}, 0);
    video->SetHandCursorPicture(platform::MakePicture(std::move(hand)), 10, 0);
    video->SetCursor(platform::CursorShape::Hand);
    // The hand is the current cursor while its picture is replaced, first by none, then by one
    // without pixels, then by one whose position (100, -5) lies outside its 32 x 32 pixels.
    video->SetHandCursorPicture(nullptr, 0, 0);
    video->SetHandCursorPicture(platform::MakePicture(Surface(0, 0)), 0, 0);
    video->SetHandCursorPicture(platform::MakePicture(Surface(32, 32)), 100, -5);
    video->SetCursor(platform::CursorShape::Arrow);
    video->SetIcon(platform::MakePicture(Surface(32, 32, Rgb(0, 128, 0))));
    video->SetIcon(nullptr);
    // Nothing here reads a cursor or icon back, so the test is that each call returns and the
    // window's pixels stay as they were.
    EXPECT_TRUE(ShowsPattern(Screenshot(), {100, 100, 200, 100}));
}
