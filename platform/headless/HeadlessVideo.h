#pragma once

#include "platform/toolkit/VideoBackend.h"

#include <deque>
#include <string>
#include <vector>

namespace platform {

// An in-memory screen: input is injected, message boxes are recorded, and the composed screen is
// read back from the Application. A box that is still up when the injected input runs out is
// closed with Enter, as a user would close it.
class HeadlessVideo final : public VideoBackend {
public:
    explicit HeadlessVideo(ScreenMetrics metrics = {1024, 768, 15.0f}) : metrics_(metrics) {}

    ScreenMetrics Metrics() override { return metrics_; }
    void Present(const Surface& screen, const Rect& visibleArea) override;
    void PresentAreas(const Surface& screen, const Rect& visibleArea, const std::vector<Rect>& changed) override;
    bool WaitForInput(InputEvent& event, int timeoutMs) override;
    void SetCursor(CursorShape shape) override { cursor_ = shape; }
    void SetHandCursorPicture(const Picture& picture, int, int) override { handCursor_ = picture; }
    void SetIcon(const Picture& picture) override { icon_ = picture; }
    void MessageBoxOpened(const MessageBoxFacts& box) override;
    void MessageBoxClosed() override { boxIsUp_ = false; }

    // Input, in the order the user would give it.
    void Push(const InputEvent& event) { input_.push_back(event); }
    // A key: KeyDown, then KeyPress when it types a character (character > 0), then KeyUp.
    void PushKey(int keyCode, int character, int shift = 0);
    // A character typed on a key whose code the test does not care about.
    void PushChar(int character);
    void PushClick(int x, int y, int button = 1);
    void PushDoubleClick(int x, int y);
    void PushMouseMove(int x, int y);
    bool HasPendingInput() const { return !input_.empty(); }

    using ShownMessage = MessageBoxFacts;
    const std::vector<ShownMessage>& Messages() const { return messages_; }
    // The boxes closed with Enter because no input was left to close them.
    int BoxesClosedForTheTest() const { return boxesClosedForTheTest_; }
    int PresentCount() const { return presentCount_; }
    const Rect& LastVisibleArea() const { return lastVisibleArea_; }
    // The areas copied to the display by the last present, and by every present since the
    // last ForgetPresentedAreas.
    const std::vector<Rect>& LastPresentedAreas() const { return lastPresented_; }
    const std::vector<Rect>& PresentedAreas() const { return presented_; }
    void ForgetPresentedAreas() { presented_.clear(); }
    // What the display shows: the screen as it was at each present, in the areas presented.
    const Surface& Shown() const { return shown_; }
    CursorShape Cursor() const { return cursor_; }
    const Picture& HandCursorPicture() const { return handCursor_; }
    const Picture& Icon() const { return icon_; }

private:
    ScreenMetrics metrics_;
    std::deque<InputEvent> input_;
    std::vector<ShownMessage> messages_;
    bool boxIsUp_ = false;
    int boxesClosedForTheTest_ = 0;
    int presentCount_ = 0;
    Rect lastVisibleArea_;
    std::vector<Rect> lastPresented_;
    std::vector<Rect> presented_;
    Surface shown_;
    CursorShape cursor_ = CursorShape::Arrow;
    Picture handCursor_;
    Picture icon_;
};

} // namespace platform
