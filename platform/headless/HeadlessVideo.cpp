/*
 * Plays both the display and the user in memory: a present copies the changed parts of the
 * composed screen into a kept surface and notes their areas, while injected input waits in a
 * queue. The Push methods append to its end and WaitForInput takes one event from its front, so
 * events come out in the order given.
 */
#include "platform/headless/HeadlessVideo.h"

#include "platform/toolkit/BlockCopy.h"
#include "platform/toolkit/KeyCodes.h"

namespace platform {

void HeadlessVideo::Present(const Surface& screen, const Rect& visibleArea)
{
    PresentAreas(screen, visibleArea, {visibleArea});
}

void HeadlessVideo::PresentAreas(const Surface& screen, const Rect& visibleArea, const std::vector<Rect>& changed)
{
    ++presentCount_;
    lastVisibleArea_ = visibleArea;
    // A new screen size drops the kept picture, so areas not presented since hold 0 instead of
    // leftovers of the old size.
    if (shown_.Width() != screen.Width() || shown_.Height() != screen.Height()) {
        shown_ = Surface(screen.Width(), screen.Height(), 0);
    }
    lastPresented_.clear();
    for (const Rect& area : changed) {
        // An area wholly outside the visible part or the screen is neither copied nor listed.
        const Rect inside = area.Intersect(visibleArea).Intersect(screen.Bounds());
        if (inside.IsEmpty()) {
            continue;
        }
        CopyBlock(shown_, inside.Left, inside.Top, inside.Width, inside.Height, screen, inside.Left, inside.Top, SRCCOPY);
        lastPresented_.push_back(inside);
        presented_.push_back(inside);
    }
}

bool HeadlessVideo::WaitForInput(InputEvent& event, int /*timeoutMs*/)
{
    // Enter goes in as three events: this call returns the KeyDown, later calls the KeyPress and
    // KeyUp. A box still up when those are used up gets another Enter.
    if (input_.empty() && boxIsUp_) {
        ++boxesClosedForTheTest_;
        PushKey(KeyCode::Return, 13);
    }
    // Never blocks: a test that waits moves the virtual clock instead.
    if (input_.empty()) {
        return false;
    }
    event = input_.front();
    input_.pop_front();
    return true;
}

void HeadlessVideo::MessageBoxOpened(const MessageBoxFacts& box)
{
    messages_.push_back(box);
    boxIsUp_ = true;
}

void HeadlessVideo::PushKey(int keyCode, int character, int shift)
{
    InputEvent down;
    down.Type = InputEvent::Kind::KeyDown;
    down.KeyCode = keyCode;
    down.Shift = shift;
    Push(down);
    if (character > 0) {
        InputEvent press;
        press.Type = InputEvent::Kind::KeyPress;
        press.Character = character;
        Push(press);
    }
    InputEvent up = down;
    up.Type = InputEvent::Kind::KeyUp;
    Push(up);
}

void HeadlessVideo::PushChar(int character)
{
    int keyCode = character;
    // "c" gives the key LetterA + 2 and stays "c" as the character; a capital or a digit serves as
    // its own key code.
    if (character >= 'a' && character <= 'z') {
        keyCode = character - 'a' + KeyCode::LetterA;
    } else if (character == '.') {
        keyCode = KeyCode::Decimal;
    }
    PushKey(keyCode, character);
}

void HeadlessVideo::PushClick(int x, int y, int button)
{
    InputEvent down;
    down.Type = InputEvent::Kind::MouseDown;
    down.X = x;
    down.Y = y;
    down.Button = button;
    Push(down);
    InputEvent up = down;
    up.Type = InputEvent::Kind::MouseUp;
    Push(up);
}

void HeadlessVideo::PushDoubleClick(int x, int y)
{
    PushClick(x, y);
    InputEvent down;
    down.Type = InputEvent::Kind::MouseDown;
    down.X = x;
    down.Y = y;
    down.Button = MouseButton::Left;
    // The second press counts 2 and its release 1, after the whole single click queued above.
    down.Clicks = 2;
    Push(down);
    InputEvent up = down;
    up.Type = InputEvent::Kind::MouseUp;
    up.Clicks = 1;
    Push(up);
}

void HeadlessVideo::PushMouseMove(int x, int y)
{
    InputEvent move;
    move.Type = InputEvent::Kind::MouseMove;
    move.X = x;
    move.Y = y;
    Push(move);
}

} // namespace platform
