/*
 * Runs the event loop: input from the video backend goes to a window or control, and after each
 * dispatched event or timer tick AfterHandler settles the active window, repaints, corrects the
 * cursor and presents. Drawing passes through two lists: invalid_ holds areas still to be painted
 * into screen_, and changed_ holds areas of screen_ still to be copied to the display. A message
 * box runs a nested loop inside the handler that opened it and shares the key and press state with
 * the main loop. Once ended_ is set, both loops stop and repainting returns early.
 */
#include "platform/toolkit/Application.h"

#include "platform/toolkit/Control.h"
#include "platform/toolkit/Form.h"
#include "platform/toolkit/KeyCodes.h"
#include "platform/toolkit/Timer.h"

#include <algorithm>

namespace platform {

namespace {
constexpr int PresentIntervalMs = 10; // busy waits show their drawing at most this often
// Activate and Deactivate handlers may show or hide windows and so change which one is on top; the
// bound stops windows that keep displacing each other from looping forever.
constexpr int MaxActivationRounds = 8;
// Beyond this many separate changed areas one present copies the box around them all.
constexpr std::size_t MaxChangedAreas = 32;
} // namespace

// metrics_ is declared before screen_, so it is already filled when the screen surface takes its
// size from it.
Application::Application(VideoBackend& video, platform::Clock& clock, TextRenderer& text)
    : video_(video), clock_(clock), text_(text), metrics_(video.Metrics()),
      screen_(metrics_.WidthPixels, metrics_.HeightPixels, 0)
{
}

// At 15 twips per pixel, a screen 800 pixels wide measures 12000 twips.
float Application::ScreenWidthTwips() const
{
    return static_cast<float>(metrics_.WidthPixels) * metrics_.TwipsPerPixel;
}

float Application::ScreenHeightTwips() const
{
    return static_cast<float>(metrics_.HeightPixels) * metrics_.TwipsPerPixel;
}

// Only notes the area; the painting waits for RepaintInvalid, so several requests for one place
// within a handler cost one repaint.
void Application::Invalidate(const Rect& area)
{
    if (ended_) {
        return;
    }
    const Rect clipped = area.Intersect(screen_.Bounds());
    if (clipped.IsEmpty()) {
        return;
    }
    // Areas are kept apart: repainting their union could wipe drawing between them.
    for (Rect& pending : invalid_) {
        if (pending.Intersect(clipped) == clipped) {
            return;
        }
        // The larger new area takes over the slot of the smaller one inside it.
        if (clipped.Intersect(pending) == pending) {
            pending = clipped;
            return;
        }
    }
    invalid_.push_back(clipped);
}

void Application::RepaintNow(const Rect& area)
{
    if (ended_) {
        return;
    }
    const Rect clipped = area.Intersect(screen_.Bounds());
    if (clipped.IsEmpty()) {
        return;
    }
    // Pending areas wholly inside this one are about to be painted, so they are dropped; one that
    // only overlaps it stays. This comes before the painting, so an area invalidated while a
    // window paints is kept for the next round.
    std::erase_if(invalid_, [&](const Rect& pending) { return clipped.Intersect(pending) == pending; });
    // Clears first, then paints bottom to top, so that upper windows cover lower ones and a
    // message box covers them all.
    screen_.FillRect(clipped, 0);
    for (Form* form : forms_) {
        if (form->Visible()) {
            form->Paint(screen_, clipped);
        }
    }
    if (box_) {
        box_->Paint(screen_, clipped);
    }
    AddChangedArea(clipped);
    needsPresent_ = true;
}

void Application::ScreenDrawn(const Rect& area)
{
    AddChangedArea(area);
    needsPresent_ = true;
}

void Application::AddChangedArea(const Rect& area)
{
    const Rect clipped = area.Intersect(screen_.Bounds());
    if (clipped.IsEmpty()) {
        return;
    }
    for (const Rect& known : changed_) {
        if (known.Intersect(clipped) == clipped) {
            return;
        }
    }
    // Together with the test above, this keeps any listed area from lying inside another.
    std::erase_if(changed_, [&](const Rect& known) { return clipped.Intersect(known) == known; });
    changed_.push_back(clipped);
    if (changed_.size() > MaxChangedAreas) {
        Rect around;
        for (const Rect& known : changed_) {
            around = around.Union(known);
        }
        changed_.assign(1, around);
    }
}

void Application::PresentIfChanged()
{
    // One rule for when, shared with the waits that sleep until then.
    const std::optional<std::int64_t> due = PresentDue();
    if (due && clock_.MonotonicMs() >= *due) {
        Present();
    }
}

// With the last present at 1000 ms, a change made at 1003 is due at 1010: PresentIfChanged does
// nothing at 1006 and shows it at 1010.
std::optional<std::int64_t> Application::PresentDue() const
{
    if (!needsPresent_ || ended_) {
        return std::nullopt;
    }
    // Nothing has been presented yet, so there is no interval to keep and the first present is due
    // at once.
    if (!lastPresentMs_) {
        return clock_.MonotonicMs();
    }
    return *lastPresentMs_ + PresentIntervalMs;
}

void Application::Present()
{
    const Rect visible = VisibleArea();
    std::vector<Rect> areas;
    if (visible != presentedArea_) {
        // The display shows another part of the screen now: all of it is new there.
        if (!visible.IsEmpty()) {
            areas.push_back(visible);
        }
    } else {
        for (const Rect& changed : changed_) {
            const Rect shown = changed.Intersect(visible);
            if (!shown.IsEmpty()) {
                areas.push_back(shown);
            }
        }
    }
    // Changes outside the visible area can be forgotten too: when a window later shows there, the
    // visible area differs from presentedArea_ and is sent whole.
    changed_.clear();
    presentedArea_ = visible;
    video_.PresentAreas(screen_, visible, areas);
    // Read after the copy, so the interval counts from the end of a present, however long the copy
    // took.
    lastPresentMs_ = clock_.MonotonicMs();
    needsPresent_ = false;
}

void Application::SetMessageIconPicture(MessageIcon icon, Picture picture)
{
    switch (icon) {
    case MessageIcon::Information:
        informationIcon_ = std::move(picture);
        break;
    case MessageIcon::Exclamation:
        exclamationIcon_ = std::move(picture);
        break;
    case MessageIcon::None:
        break;
    }
}

void Application::SetMessageFontPicture(Picture cells) { messageFont_.emplace(std::move(cells)); }

void Application::MessageBox(std::u16string_view text, std::u16string_view title, MessageIcon icon)
{
    // One box at a time: a request made while another is up returns without showing anything,
    // since box_ and boxClosed_ hold the state of a single box.
    if (ended_ || box_) {
        return;
    }
    // The box opens over what has been drawn so far. It is no window of ours: the active window
    // stays as it is, and the handler that opened the box goes on once it is closed.
    RepaintInvalid();
    Picture picture;
    if (icon == MessageIcon::Information) {
        picture = informationIcon_;
    } else if (icon == MessageIcon::Exclamation) {
        picture = exclamationIcon_;
    }
    box_ = std::make_unique<MessageBoxView>(text, title, picture, text_, messageFont_ ? &*messageFont_ : nullptr,
                                            metrics_.TwipsPerPixel, screen_.Bounds(), MessageBoxOpener());
    // Still true from an earlier box; left so, RunMessageBox would return before reading any
    // input.
    boxClosed_ = false;
    const MessageBoxFacts facts{std::u16string(text), std::u16string(title), icon, box_->Area(), box_->OkButton()};
    video_.MessageBoxOpened(facts);
    // A press made before the box belongs to nothing now: its release clicks nothing, and the
    // next press after the box is no double click.
    pressed_ = nullptr;
    lastPressed_ = nullptr;
    cursor_ = CursorShape::Arrow;
    video_.SetCursor(cursor_);
    box_->Paint(screen_, box_->Area());
    ScreenDrawn(box_->Area());
    PresentChanges();

    RunMessageBox();

    // The area is saved because the box must be gone before RepaintNow runs, which would otherwise
    // paint it again over the windows. The backend is told of the closing even when the program
    // ended meanwhile.
    const Rect area = box_->Area();
    box_.reset();
    video_.MessageBoxClosed();
    if (ended_) {
        return;
    }
    RepaintNow(area);
    PresentChanges();
}

// The handler that opens the box may just have hidden the active window, as active_ is settled
// only after a handler. The topmost visible window then stands in, and an empty rectangle means
// that none shows.
Rect Application::MessageBoxOpener() const
{
    if (active_ != nullptr && active_->Visible()) {
        return active_->OuterRect().Intersect(screen_.Bounds());
    }
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) {
        if ((*it)->Visible()) {
            return (*it)->OuterRect().Intersect(screen_.Bounds());
        }
    }
    return {};
}

// Blocks inside the opener's handler. It handles events through HandleMessageBoxEvent rather than
// Dispatch, and it skips AfterHandler, so no window is activated or deactivated here.
void Application::RunMessageBox()
{
    // No timer fires while the box is up; one that fell due meanwhile fires once afterwards.
    while (!ended_ && !boxClosed_) {
        InputEvent event;
        if (video_.WaitForInput(event, -1)) {
            HandleMessageBoxEvent(event);
            RepaintInvalid();
            PresentChanges();
        }
    }
}

void Application::HandleMessageBoxEvent(const InputEvent& event)
{
    switch (event.Type) {
    case InputEvent::Kind::KeyDown: {
        // The key belongs to the box: its character and its release reach no window, even
        // when they come after the box has closed.
        keyDownForm_ = nullptr;
        // With keyDownForm_ null and a character awaited, DispatchKeyPress finds no target. The
        // Return that closes the box therefore types nothing into the window below.
        keyPressAwaited_ = true;
        const auto held = std::find_if(keysDown_.begin(), keysDown_.end(), [&](const auto& k) { return k.first == event.KeyCode; });
        if (held != keysDown_.end()) {
            held->second = nullptr;
        } else {
            // The null window is an entry of its own kind: DispatchKeyUp drops the release of such
            // a key, whereas a key with no entry is released to the active window.
            keysDown_.emplace_back(event.KeyCode, nullptr);
        }
        if (event.KeyCode == KeyCode::Return || event.KeyCode == KeyCode::Space || event.KeyCode == KeyCode::Escape) {
            boxClosed_ = true;
        }
        break;
    }
    case InputEvent::Kind::KeyPress:
        keyPressAwaited_ = false;
        break;
    case InputEvent::Kind::KeyUp:
        // Also forgets a key that went down in a window before the box opened; that window gets no
        // KeyUp for it.
        std::erase_if(keysDown_, [&](const auto& k) { return k.first == event.KeyCode; });
        break;
    case InputEvent::Kind::MouseDown:
        keyPressAwaited_ = false;
        pointer_ = std::pair{event.X, event.Y};
        if (event.Button == MouseButton::Left && box_->OkButton().Contains(event.X, event.Y)) {
            PressMessageBoxOk(true);
        }
        break;
    case InputEvent::Kind::MouseUp:
        // Closing takes a press and a release both on the button. Released elsewhere, the button
        // just comes up again and the box stays.
        if (box_->OkPressed()) {
            PressMessageBoxOk(false);
            boxClosed_ = box_->OkButton().Contains(event.X, event.Y);
        }
        break;
    case InputEvent::Kind::MouseMove:
        // Only remembered: the cursor stays an arrow over the box, and AfterHandler sets the right
        // one from this position once the opener's handler is done.
        pointer_ = std::pair{event.X, event.Y};
        break;
    case InputEvent::Kind::Quit:
        ended_ = true;
        break;
    }
}

void Application::PressMessageBoxOk(bool pressed)
{
    box_->SetOkPressed(pressed);
    const Rect ok = box_->OkButton();
    box_->Paint(screen_, ok);
    ScreenDrawn(ok);
}

void Application::Run()
{
    // Activates and draws the windows shown before the loop began; otherwise they would wait for
    // the first event or tick.
    AfterHandler();
    while (!ended_) {
        int timeout = -1;
        if (const auto due = NextTimerDue()) {
            // A timer due at 5000 with the clock at 4980 gives a wait of 20 ms, and an overdue one
            // gives 0. The upper limit keeps the value within an int; a longer wait just ends
            // early and is worked out again.
            timeout = static_cast<int>(std::clamp<std::int64_t>(*due - clock_.MonotonicMs(), 0, 1000000));
        }
        InputEvent event;
        if (video_.WaitForInput(event, timeout)) {
            Dispatch(event);
            AfterHandler();
        }
        // Runs after an event as well as after a timeout, so a steady stream of input cannot hold
        // the timers back.
        FireDueTimers();
    }
}

bool Application::RunPending()
{
    bool ran = false;
    AfterHandler();
    InputEvent event;
    // A timeout of 0 polls. Events that handlers cause are taken in the same loop, and the timers
    // get a single pass once the input has run dry.
    while (!ended_ && video_.WaitForInput(event, 0)) {
        Dispatch(event);
        AfterHandler();
        ran = true;
    }
    if (FireDueTimers()) {
        ran = true;
    }
    return ran;
}

// Empty when no timer runs, which makes Run wait for input without a limit.
std::optional<std::int64_t> Application::NextTimerDue() const
{
    std::optional<std::int64_t> earliest;
    for (const Timer* timer : timers_) {
        if (timer->IsRunning() && (!earliest || timer->Due() < *earliest)) {
            earliest = timer->Due();
        }
    }
    return earliest;
}

std::vector<Form*> Application::VisibleForms() const
{
    std::vector<Form*> visible;
    std::copy_if(forms_.begin(), forms_.end(), std::back_inserter(visible), [](Form* f) { return f->Visible(); });
    return visible;
}

void Application::AddForm(Form& form) { forms_.push_back(&form); }

void Application::RemoveForm(Form& form)
{
    std::erase(forms_, &form);
    // Cleared so that SettleActiveForm does not call OnDeactivate on a window that is gone.
    if (active_ == &form) {
        active_ = nullptr;
    }
    if (keyDownForm_ == &form) {
        keyDownForm_ = nullptr;
    }
    // The entries stay with a null window instead of being erased, so that the release of such a
    // key is dropped and does not reach whichever window is active by then.
    for (auto& [key, owner] : keysDown_) {
        if (owner == &form) {
            owner = nullptr;
        }
    }
    pressed_ = nullptr;
    lastPressed_ = nullptr;
}

// The end of the list is the top. A form not yet listed is added; activation follows only when
// SettleActiveForm next runs.
void Application::BringToFront(Form& form)
{
    std::erase(forms_, &form);
    forms_.push_back(&form);
}

void Application::ForgetControl(const Control& control)
{
    if (pressed_ == &control) {
        pressed_ = nullptr;
    }
    if (lastPressed_ == &control) {
        lastPressed_ = nullptr;
    }
}

void Application::AddTimer(Timer& timer) { timers_.push_back(&timer); }

void Application::RemoveTimer(Timer& timer) { std::erase(timers_, &timer); }

void Application::Dispatch(const InputEvent& event)
{
    if (ended_) {
        return;
    }
    switch (event.Type) {
    case InputEvent::Kind::KeyDown:
        DispatchKeyDown(event);
        break;
    case InputEvent::Kind::KeyPress:
        DispatchKeyPress(event);
        break;
    case InputEvent::Kind::KeyUp:
        DispatchKeyUp(event);
        break;
    case InputEvent::Kind::MouseDown:
        // A press ends the wait for a character, so a later KeyPress goes to the window active at
        // that time.
        keyPressAwaited_ = false;
        pointer_ = std::pair{event.X, event.Y};
        DispatchMouseDown(event);
        break;
    case InputEvent::Kind::MouseUp:
        DispatchMouseUp(event);
        break;
    case InputEvent::Kind::MouseMove:
        UpdateCursor(event.X, event.Y);
        break;
    case InputEvent::Kind::Quit:
        ended_ = true;
        break;
    }
}

Form* Application::KeyboardForm() const { return active_ != nullptr && active_->Enabled ? active_ : nullptr; }

void Application::DispatchKeyDown(const InputEvent& event)
{
    Form* target = KeyboardForm();
    // All key state is stored before the handler is called: the handler may remove the window, and
    // RemoveForm can then clear what points to it.
    keyDownForm_ = target;
    keyPressAwaited_ = true;
    const auto held = std::find_if(keysDown_.begin(), keysDown_.end(), [&](const auto& k) { return k.first == event.KeyCode; });
    if (held != keysDown_.end()) {
        held->second = target; // a key held down repeats its KeyDown
    } else {
        keysDown_.emplace_back(event.KeyCode, target);
    }
    if (target != nullptr) {
        target->OnKeyDown(event.KeyCode, event.Shift);
    }
}

void Application::DispatchKeyPress(const InputEvent& event)
{
    // The character belongs to the key just pressed: the window that took its KeyDown gets it,
    // and ignores it when that KeyDown hid it. The window that became active meanwhile never
    // sees it.
    Form* target = keyPressAwaited_ ? keyDownForm_ : KeyboardForm();
    keyPressAwaited_ = false;
    if (target != nullptr && target->Visible() && target->Enabled) {
        // The cast to 16 signed bits makes codes above 32767 negative: 65313 arrives as -223.
        target->OnKeyPress(static_cast<std::int16_t>(event.Character));
    }
}

void Application::DispatchKeyUp(const InputEvent& event)
{
    const auto held = std::find_if(keysDown_.begin(), keysDown_.end(), [&](const auto& k) { return k.first == event.KeyCode; });
    // A key pressed before the program could see it is released to the active window.
    Form* target = KeyboardForm();
    if (held != keysDown_.end()) {
        target = held->second;
        // Erased before OnKeyUp, as a handler that opens a message box changes keysDown_ and would
        // leave the iterator invalid.
        keysDown_.erase(held);
    }
    if (target != nullptr && target->Visible() && target->Enabled) {
        target->OnKeyUp(event.KeyCode, event.Shift);
    }
}

Form* Application::FormAt(int x, int y) const
{
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) {
        if ((*it)->Visible() && (*it)->OuterRect().Contains(x, y)) {
            return *it;
        }
    }
    return nullptr;
}

// A disabled window still hides what lies under it: the answer is then null, not a control of a
// window further down.
Control* Application::ControlAt(int x, int y) const
{
    const Form* form = FormAt(x, y);
    return form != nullptr && form->Enabled ? form->ControlAt(x, y) : nullptr;
}

void Application::DispatchMouseDown(const InputEvent& event)
{
    Control* control = ControlAt(event.X, event.Y);
    // The second press of a double click on the same control is its DblClick, not a MouseDown.
    const bool isDouble = event.Clicks >= 2 && control != nullptr && control == lastPressed_;
    // Set before any handler runs, so that ForgetControl can clear both pointers if the handler
    // destroys the control.
    pressed_ = control;
    lastPressed_ = control;
    pressedWasDouble_ = isDouble;
    if (control == nullptr) {
        return;
    }
    if (isDouble) {
        if (control->DblClick) {
            control->DblClick();
        }
        return;
    }
    if (control->MouseDown) {
        const Form& owner = control->Owner();
        const Rect client = owner.ClientRect();
        // The control's rectangle is relative to the client area; moved to screen pixels, it can
        // be subtracted from the event's position. A press 10 pixels right of the control's edge
        // gives 150 in twips at 15 per pixel, or 10 in pixels.
        const Rect place = control->PixelRect().Offset(client.Left, client.Top);
        const float toUnits = control->MouseScaleMode() == ScaleMode::Twips ? metrics_.TwipsPerPixel : 1.0f;
        control->MouseDown(event.Button, event.Shift, static_cast<float>(event.X - place.Left) * toUnits,
                           static_cast<float>(event.Y - place.Top) * toUnits);
    }
}

// Clicks only when the release lands on the control that took the press. A double click thus runs
// MouseDown, Click, DblClick, and its second release does nothing.
void Application::DispatchMouseUp(const InputEvent& event)
{
    Control* pressed = pressed_;
    pressed_ = nullptr;
    if (pressed == nullptr || pressedWasDouble_) {
        return;
    }
    if (ControlAt(event.X, event.Y) == pressed && pressed->Click) {
        pressed->Click();
    }
}

void Application::UpdateCursor(int x, int y)
{
    pointer_ = std::pair{x, y};
    const Control* control = ControlAt(x, y);
    // Found even when disabled, unlike its controls, so a disabled window still shows its own
    // hand.
    const Form* form = FormAt(x, y);
    bool hand = control != nullptr && control->HandCursor;
    if (!hand && form != nullptr && form->HandCursor) {
        // Labels and picture holders are drawn on the window and show its pointer.
        hand = control == nullptr || !control->IsWindowed();
    }
    const CursorShape shape = hand ? CursorShape::Hand : CursorShape::Arrow;
    if (shape != cursor_) {
        cursor_ = shape;
        video_.SetCursor(shape);
    }
}

bool Application::FireDueTimers()
{
    bool fired = false;
    const std::int64_t now = clock_.MonotonicMs();
    // Works on a copy, since handlers may add or remove timers. Timers due at the same moment fire
    // in the order they were added, thanks to the stable sort.
    std::vector<Timer*> due;
    std::copy_if(timers_.begin(), timers_.end(), std::back_inserter(due), [&](Timer* t) { return t->IsDue(now); });
    std::stable_sort(due.begin(), due.end(), [](Timer* a, Timer* b) { return a->Due() < b->Due(); });
    for (Timer* timer : due) {
        // A handler before this one may have stopped or removed it.
        if (ended_ || std::find(timers_.begin(), timers_.end(), timer) == timers_.end() || !timer->IsDue(now)) {
            continue;
        }
        // Measured against the one time read at the start, so a timer that comes due during this
        // pass waits for the next.
        timer->Fire(now);
        AfterHandler();
        fired = true;
    }
    return fired;
}

// The order matters: activation handlers may invalidate areas, so settling comes before
// repainting; the cursor is judged against the settled windows; presenting comes last to show it
// all at once.
void Application::AfterHandler()
{
    if (ended_) {
        return;
    }
    SettleActiveForm();
    RepaintInvalid();
    if (pointer_) {
        UpdateCursor(pointer_->first, pointer_->second);
    }
    PresentChanges();
}

// Unlike PresentIfChanged, this keeps no interval. Comparing the areas catches a window shown,
// hidden or moved even when no pixel was reported as changed.
void Application::PresentChanges()
{
    if (needsPresent_ || VisibleArea() != presentedArea_) {
        Present();
    }
}

void Application::SettleActiveForm()
{
    for (int round = 0; round < MaxActivationRounds && !ended_; ++round) {
        Form* top = nullptr;
        for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) {
            if ((*it)->Visible()) {
                top = *it;
                break;
            }
        }
        if (top == active_) {
            return;
        }
        Form* previous = active_;
        // Changed before the handlers run, so both of them already see the new active window. The
        // loop then looks again, as either may have changed the stacking.
        active_ = top;
        if (previous != nullptr && previous->IsLoaded()) {
            previous->OnDeactivate();
        }
        if (top != nullptr && !ended_) {
            top->OnActivate();
        }
    }
}

void Application::RepaintInvalid()
{
    std::vector<Rect> areas;
    // Emptied first because RepaintNow erases from invalid_, which must not be the list being
    // walked.
    areas.swap(invalid_);
    for (const Rect& area : areas) {
        RepaintNow(area);
    }
}

// One box around all visible windows, so it may include gaps between them; empty when nothing
// shows.
Rect Application::VisibleArea() const
{
    Rect area;
    for (const Form* form : forms_) {
        if (form->Visible()) {
            area = area.Union(form->OuterRect().Intersect(screen_.Bounds()));
        }
    }
    if (box_) {
        area = area.Union(box_->Area().Intersect(screen_.Bounds()));
    }
    return area;
}

} // namespace platform
