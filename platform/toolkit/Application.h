#pragma once

#include "platform/system/Clock.h"
#include "platform/toolkit/BitmapTextRenderer.h"
#include "platform/toolkit/MessageBoxView.h"
#include "platform/toolkit/Rect.h"
#include "platform/toolkit/Surface.h"
#include "platform/toolkit/TextRenderer.h"
#include "platform/toolkit/VideoBackend.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class Control;
class Form;
class Timer;

// The one user-interface thread's event loop, the windows in their stacking order and the
// composed screen. Handlers never overlap: input events and timer ticks are handled one after
// the other; after each, the active window is settled (Deactivate, then Activate), the areas
// that asked for it are repainted and the screen is presented.
class Application {
public:
    Application(VideoBackend& video, platform::Clock& clock, TextRenderer& text);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    VideoBackend& Video() const { return video_; }
    platform::Clock& Clock() const { return clock_; }
    TextRenderer& Text() const { return text_; }

    // The screen, read once at start-up.
    const ScreenMetrics& Metrics() const { return metrics_; }
    float TwipsPerPixel() const { return metrics_.TwipsPerPixel; }
    float ScreenWidthTwips() const;
    float ScreenHeightTwips() const;

    // The composed screen.
    Surface& Screen() { return screen_; }
    const Surface& Screen() const { return screen_; }
    // An area (screen pixels) to repaint from the windows once the current handler is done.
    void Invalidate(const Rect& area);
    // Repaints an area at once.
    void RepaintNow(const Rect& area);
    // Pixels of the screen were drawn on directly: the area is to be presented.
    void ScreenDrawn(const Rect& area);
    // Shows what has been drawn so far without handling any event (for busy waits).
    void PresentIfChanged();
    // When PresentIfChanged will show what waits to be shown, on the clock's milliseconds; none
    // while nothing waits (a wait may sleep until then).
    std::optional<std::int64_t> PresentDue() const;

    // A modal message box of our own, centred over the active window (on the screen when none
    // shows); returns once it is closed with its OK button, Enter, space or Esc, or when the
    // program ends meanwhile. While it is up every other key and press is dropped and no timer
    // fires. It activates and deactivates none of the windows: the handler that opened it goes
    // on with the same window active.
    void MessageBox(std::u16string_view text, std::u16string_view title, MessageIcon icon);
    // The picture that a box with this icon shows (none: the box shows no icon).
    void SetMessageIconPicture(MessageIcon icon, Picture picture);
    // The cells of the font that the boxes' words are drawn in when the text renderer has no
    // font at all (see BitmapTextRenderer).
    void SetMessageFontPicture(Picture cells);
    // Ends the program at once. From here on every toolkit call is inert: no event, timer,
    // activation, load or unload handler runs any more, nothing is drawn, painted or presented
    // and no message box opens, so the handler that ended it simply returns, and so does Run.
    // The status is the one the process ends with; a second End changes nothing.
    void End(int status = 0)
    {
        if (!ended_) {
            ended_ = true;
            exitStatus_ = status;
        }
    }
    bool HasEnded() const { return ended_; }
    int ExitStatus() const { return exitStatus_; }

    // Handles events until the program ends (or the backend reports that it quits).
    void Run();
    // Handles every waiting event and every due timer without waiting; true if anything ran.
    bool RunPending();
    // When the earliest running timer is due, on the clock's milliseconds.
    std::optional<std::int64_t> NextTimerDue() const;

    Form* ActiveForm() const { return active_; }
    // Visible windows, bottom first.
    std::vector<Form*> VisibleForms() const;

    // For the toolkit.
    void AddForm(Form& form);
    void RemoveForm(Form& form);
    void BringToFront(Form& form);
    // A control is going away: the loop forgets the presses it remembers on it.
    void ForgetControl(const Control& control);
    void AddTimer(Timer& timer);
    void RemoveTimer(Timer& timer);

private:
    void Dispatch(const InputEvent& event);
    void DispatchKeyDown(const InputEvent& event);
    void DispatchKeyPress(const InputEvent& event);
    void DispatchKeyUp(const InputEvent& event);
    Form* KeyboardForm() const;
    Control* ControlAt(int x, int y) const;
    Form* FormAt(int x, int y) const;
    void Present();
    void DispatchMouseDown(const InputEvent& event);
    void DispatchMouseUp(const InputEvent& event);
    void UpdateCursor(int x, int y);
    bool FireDueTimers();
    void AfterHandler();
    void PresentChanges();
    void AddChangedArea(const Rect& area);
    void SettleActiveForm();
    void RepaintInvalid();
    Rect VisibleArea() const;
    Rect MessageBoxOpener() const;
    // Handles input for the box that is up until it is closed or the program ends.
    void RunMessageBox();
    void HandleMessageBoxEvent(const InputEvent& event);
    void PressMessageBoxOk(bool pressed);

    VideoBackend& video_;
    platform::Clock& clock_;
    TextRenderer& text_;
    ScreenMetrics metrics_;
    Surface screen_;
    std::vector<Form*> forms_; // stacking order, bottom first
    std::vector<Timer*> timers_;
    Form* active_ = nullptr;
    // The window that took the last KeyDown: the KeyPress of that key goes to it too, even when
    // the KeyDown's handler hid it and another window became active in between.
    Form* keyDownForm_ = nullptr;
    bool keyPressAwaited_ = false;
    // Each key held down, with the window that took its KeyDown (for its KeyUp).
    std::vector<std::pair<int, Form*>> keysDown_;
    Control* pressed_ = nullptr;
    Control* lastPressed_ = nullptr;
    bool pressedWasDouble_ = false;
    std::vector<Rect> invalid_;
    std::optional<std::int64_t> lastPresentMs_;
    // The areas of the screen changed since the last present: only they are copied to the
    // display, so that one character typed on a desktop-sized backdrop costs one character.
    std::vector<Rect> changed_;
    Rect presentedArea_; // the visible area of the last present
    bool needsPresent_ = true;
    bool ended_ = false;
    int exitStatus_ = 0;
    CursorShape cursor_ = CursorShape::Arrow;
    // Where the pointer was last seen, so that a window shown or hidden under a pointer that
    // stands still shows its own pointer at once.
    std::optional<std::pair<int, int>> pointer_;
    std::unique_ptr<MessageBoxView> box_;
    bool boxClosed_ = false;
    Picture informationIcon_;
    Picture exclamationIcon_;
    std::optional<BitmapTextRenderer> messageFont_;
};

} // namespace platform
