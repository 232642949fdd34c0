#pragma once

#include "platform/toolkit/Rect.h"
#include "platform/toolkit/Surface.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One input event from the backend, in screen pixels.
struct InputEvent {
    enum class Kind { KeyDown, KeyUp, KeyPress, MouseDown, MouseUp, MouseMove, Quit };
    Kind Type = Kind::Quit;
    int KeyCode = 0;   // KeyDown, KeyUp: a platform::KeyCode value
    int Shift = 0;     // KeyDown, KeyUp, MouseDown, MouseUp: platform::ShiftState bits
    int Character = 0; // KeyPress: the typed character's code (13 Enter, 27 Esc, 8 backspace, ...)
    int X = 0;         // mouse events: position on the screen
    int Y = 0;
    int Button = 0;    // MouseDown, MouseUp: platform::MouseButton value
    int Clicks = 1;    // MouseDown: 2 for the second press of a double click
};

struct ScreenMetrics {
    int WidthPixels = 0;
    int HeightPixels = 0;
    float TwipsPerPixel = 15.0f; // 15 at 96 dots per inch, 12 at 120
};

enum class MessageIcon { None, Information, Exclamation };

// What a message box shows and where it stands (screen pixels).
struct MessageBoxFacts {
    std::u16string Text;
    std::u16string Title;
    MessageIcon Icon = MessageIcon::None;
    Rect Area;
    Rect OkButton;
};
enum class CursorShape { Arrow, Hand };

// The screen and the input devices: presents the composed screen and delivers input.
class VideoBackend {
public:
    virtual ~VideoBackend() = default;

    virtual ScreenMetrics Metrics() = 0;
    // Shows the screen's pixels inside visibleArea, the bounding box of the program's visible
    // windows; the rest of the desktop is not the program's.
    virtual void Present(const Surface& screen, const Rect& visibleArea) = 0;
    // Shows only the areas of the screen that changed since the last present (screen pixels,
    // inside visibleArea); the rest of the visible area goes on showing what it showed. The core
    // hands the whole visible area when that area is not the one presented last. A backend that
    // cannot show parts shows it all.
    virtual void PresentAreas(const Surface& screen, const Rect& visibleArea, const std::vector<Rect>& changed)
    {
        (void)changed;
        Present(screen, visibleArea);
    }
    // Waits up to timeoutMs (negative: without limit, 0: just looks) for the next input event.
    virtual bool WaitForInput(InputEvent& event, int timeoutMs) = 0;
    virtual void SetCursor(CursorShape shape) = 0;
    // The pointing hand, with its hot spot; pure magenta pixels are transparent.
    virtual void SetHandCursorPicture(const Picture& picture, int hotX, int hotY) = 0;
    virtual void SetIcon(const Picture& picture) = 0;
    // A message box of ours opened on the screen, and closed again. The box is drawn into the
    // composed screen like the windows; a backend may name its OS window after the box meanwhile.
    virtual void MessageBoxOpened(const MessageBoxFacts& box) { (void)box; }
    virtual void MessageBoxClosed() {}
};

} // namespace platform
