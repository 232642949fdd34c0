/*
 * Sends key strokes with xdotool to a window on an X server and checks the key codes and
 * characters that come back. Two tests switch the server to another layout and read the display's
 * raw events through Press; the last runs an Application with two windows and checks which one
 * receives a key's character. The window must be shown and focused first, because X hands keys to
 * the window with the focus. The layout belongs to the server and outlives a test, so the old
 * keymap is saved before a switch and loaded back in TearDown.
 */
#include "DisplayFixture.h"

#include "platform/toolkit/Application.h"
#include "platform/toolkit/Form.h"
#include "platform/toolkit/KeyCodes.h"
#include "platform/system/SystemClock.h"
#include "platform/toolkit/TextRenderer.h"

#include <string>
#include <vector>

using platform::InputEvent;
using platform::Rgb;
using platform::Surface;

namespace {

struct TypedKey {
    int KeyCode = 0;
    std::vector<int> Typed;
};

} // namespace

class SdlKeysTest : public DisplayFixture {
protected:
    void TearDown() override
    {
        if (!savedKeymap.empty()) {
            Run("xkbcomp -w0 '" + savedKeymap + "' \"$DISPLAY\" >/dev/null 2>&1");
        }
    }

    // Puts another keyboard layout on the X server for this test; the server's own keymap comes
    // back when the test ends.
    bool UseLayout(const std::string& layout)
    {
        // The path is kept only if the dump succeeds, since TearDown takes a non-empty path as a
        // keymap to load. Call this once per test: a second call would save the switched layout as
        // the one to restore.
        savedKeymap = TempPath("keymap.xkb");
        if (!Run("xkbcomp -w0 \"$DISPLAY\" '" + savedKeymap + "' >/dev/null 2>&1")) {
            savedKeymap.clear();
            return false;
        }
        return Run("setxkbmap " + layout + " >/dev/null 2>&1");
    }

    void ShowWindow()
    {
        video->Present(Surface(metrics.WidthPixels, metrics.HeightPixels, Rgb(0, 0, 128)), {100, 100, 200, 100});
        ASSERT_TRUE(FocusProgramWindow());
        EventsUntilQuiet(200);
    }

    // The KeyDown codes and the typed characters of the keys that xdotool sends.
    TypedKey Press(const std::string& keys)
    {
        EXPECT_TRUE(Run("xdotool key --clearmodifiers " + keys));
        TypedKey result;
        for (const InputEvent& e : EventsUntilQuiet(300)) {
            // xdotool presses Shift itself where a character needs it, as for "1" on the French
            // layout; that KeyDown is not the key asked for.
            if (e.Type == InputEvent::Kind::KeyDown && e.KeyCode != platform::KeyCode::Shift) {
                result.KeyCode = e.KeyCode;
            } else if (e.Type == InputEvent::Kind::KeyPress) {
                result.Typed.push_back(e.Character);
            }
        }
        return result;
    }

    std::string savedKeymap;
};

TEST_F(SdlKeysTest, TheMainRowsDigitsAreKnownByPositionAndTypeWhatTheLayoutTypes)
{
    ShowWindow();
    ASSERT_TRUE(UseLayout("fr"));
    EventsUntilQuiet(200);
    struct Case {
        const char* Keys; // xdotool's names: it adds Shift where the layout needs it
        int KeyCode;
        int Character;
    };
    const Case cases[] = {
        {"ampersand", platform::KeyCode::Digit0 + 1, '&'}, // the "1" key unshifted
        {"1", platform::KeyCode::Digit0 + 1, '1'},         // with Shift
        {"eacute", platform::KeyCode::Digit0 + 2, 0xE9},
        {"2", platform::KeyCode::Digit0 + 2, '2'},
        {"agrave", platform::KeyCode::Digit0, 0xE0},
        {"0", platform::KeyCode::Digit0, '0'},
        {"a", 'A', 'a'}, // letters follow the layout: "a" lies where US has "q"
        {"q", 'Q', 'q'},
        {"KP_1", platform::KeyCode::Numpad0 + 1, '1'},
        {"KP_End", platform::KeyCode::Numpad0 + 1, '1'},
    };
    for (const Case& c : cases) {
        const TypedKey key = Press(c.Keys);
        EXPECT_EQ(key.KeyCode, c.KeyCode) << c.Keys;
        // Comparing whole lists also fails a key that types nothing or types twice.
        EXPECT_EQ(key.Typed, std::vector<int>{c.Character}) << c.Keys;
    }
}

TEST_F(SdlKeysTest, ALetterOfAnotherScriptTypesACharacter)
{
    ShowWindow();
    ASSERT_TRUE(UseLayout("ru"));
    EventsUntilQuiet(200);
    const TypedKey key = Press("Cyrillic_ef");
    // The key has no Latin letter on this layout, so its code is that of the US letter in its
    // place, while the character is the full Unicode value U+0444.
    EXPECT_EQ(key.KeyCode, 'A');
    EXPECT_EQ(key.Typed, std::vector<int>{0x444});
}

namespace {

// A window that does what the title menu does with "1": shows the next window and hides itself.
class MenuWindow : public platform::Form {
public:
    MenuWindow(platform::Application& app, platform::Form& next, std::vector<std::string>& log)
        : Form(app, platform::ScaleMode::Pixels), next_(next), log_(log)
    {
        Move(100 * 15, 100 * 15, 200 * 15, 100 * 15);
    }
    void OnKeyDown(int keyCode, int) override
    {
        log_.push_back("menu down " + std::to_string(keyCode));
        // The next window is up before the key's KeyPress follows its KeyDown, which is the moment
        // when the character could land in the wrong window.
        next_.Show();
        Hide();
    }
    void OnKeyPress(std::int16_t keyAscii) override { log_.push_back("menu press " + std::to_string(keyAscii)); }

private:
    platform::Form& next_;
    std::vector<std::string>& log_;
};

class NextWindow : public platform::Form {
public:
    NextWindow(platform::Application& app, std::vector<std::string>& log) : Form(app, platform::ScaleMode::Pixels), log_(log)
    {
        Move(100 * 15, 100 * 15, 200 * 15, 100 * 15);
    }
    void OnKeyPress(std::int16_t keyAscii) override { log_.push_back("next press " + std::to_string(keyAscii)); }

private:
    std::vector<std::string>& log_;
};

} // namespace

TEST_F(SdlKeysTest, TheWindowThatAKeyOpensDoesNotSeeThatKeysCharacter)
{
    platform::SystemClock clock;
    platform::NullTextRenderer text;
    platform::Application app(*video, clock, text);
    // The windows hold references, so the log comes before both and next before menu.
    std::vector<std::string> log;
    NextWindow next(app, log);
    MenuWindow menu(app, next, log);
    menu.Show();
    app.RunPending();
    ASSERT_TRUE(FocusProgramWindow());
    ASSERT_TRUE(Run("xdotool key --delay 50 1 2"));
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    // A stray "next press 49" would be logged ahead of the "2" and so take the second place;
    // stopping at two entries still catches it.
    while (log.size() < 2 && std::chrono::steady_clock::now() < giveUp) {
        app.RunPending();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(log, (std::vector<std::string>{"menu down 49", "next press 50"}));
}
