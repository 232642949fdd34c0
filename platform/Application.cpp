/*
 * Runs the program's windows on one screen surface: input from the video backend goes to the
 * active form or to the control under the pointer, and due timers fire between events. The list of
 * forms is the stacking order, back to front. Painting passes through two lists: invalid_ holds
 * areas still to be painted, changed_ holds areas painted but not yet shown. AfterHandler joins
 * the steps after an event or timer handler: it settles which form is active, repaints, then
 * presents. Once ended_ is set, the loops stop and later events and timers are dropped.
 */
#include "platform/Application.h"

#include "platform/Control.h"
#include "platform/Form.h"
#include "platform/Timer.h"

#include <algorithm>

namespace platform {

namespace {
constexpr int PresentIntervalMs = 10; // busy waits show their drawing at most this often
constexpr int MaxActivationRounds = 8;
constexpr std::size_t MaxChangedAreas = 64; // beyond these the whole screen is shown again
} // namespace

Application::Application(VideoBackend& video, platform::Clock& clock, TextRenderer& text)
    : video_(video), clock_(clock), text_(text), metrics_(video.Metrics()),
      screen_(metrics_.WidthPixels, metrics_.HeightPixels, 0)
{
}

float Application::ScreenWidthTwips() const
{
    return static_cast<float>(metrics_.WidthPixels) * metrics_.TwipsPerPixel;
}

float Application::ScreenHeightTwips() const
{
    return static_cast<float>(metrics_.HeightPixels) * metrics_.TwipsPerPixel;
}

// Only queues the area; the painting waits for RepaintInvalid. With 0,0,100,100 pending, a request
// for 10,10,20,20 adds nothing, while the reverse order widens the small entry in place. Areas
// that merely overlap both stay queued.
void Application::Invalidate(const Rect& area)
{
    const Rect clipped = area.Intersect(screen_.Bounds());
    if (clipped.IsEmpty()) {
        return;
    }
    // Areas are kept apart: repainting their union could wipe drawing between them.
    for (Rect& pending : invalid_) {
        if (pending.Intersect(clipped) == clipped) {
            return;
        }
        if (clipped.Intersect(pending) == pending) {
            pending = clipped;
            return;
        }
    }
    invalid_.push_back(clipped);
}

// Paints at once, without waiting for the queue. Queued areas lying wholly inside this one are
// dropped as done; those only partly covered stay, since their remainder is still due.
void Application::RepaintNow(const Rect& area)
{
    const Rect clipped = area.Intersect(screen_.Bounds());
    if (clipped.IsEmpty()) {
        return;
    }
    std::erase_if(invalid_, [&](const Rect& pending) { return clipped.Intersect(pending) == pending; });
    screen_.FillRect(clipped, 0);
    // Back to front, so that a form later in the list covers the earlier ones.
    for (Form* form : forms_) {
        if (form->Visible()) {
            form->Paint(screen_, clipped);
        }
    }
    needsPresent_ = true;
    NoteChanged(clipped);
}

// For drawing put straight on the screen surface, such as a BitBlt from a handler. It is marked to
// be shown, not repainted: a repaint would paint the forms over it.
void Application::ScreenDrawn(const Rect& area)
{
    needsPresent_ = true;
    NoteChanged(area.Intersect(screen_.Bounds()));
}

void Application::NoteChanged(const Rect& area)
{
    if (changedAll_ || area.IsEmpty()) {
        return;
    }
    for (const Rect& noted : changed_) {
        if (noted.Intersect(area) == area) {
            return;
        }
    }
    // With 64 areas listed, the next one not inside a listed area gives up the list. changedAll_
    // then makes further notes needless until Present resets it.
    if (changed_.size() >= MaxChangedAreas) {
        changedAll_ = true;
        changed_.clear();
        return;
    }
    changed_.push_back(area);
}

// For code that draws in a long handler and wants it seen meanwhile. After a present at 1000 ms, a
// call at 1006 returns with needsPresent_ still set, so a later call, or the AfterHandler that
// follows, shows the drawing. AfterHandler itself is not held to this interval.
void Application::PresentIfChanged()
{
    if (!needsPresent_) {
        return;
    }
    const std::int64_t now = clock_.MonotonicMs();
    if (lastPresentMs_ && now - *lastPresentMs_ < PresentIntervalMs) {
        return;
    }
    Present();
}

void Application::Present()
{
    const Rect visible = VisibleArea();
    // Only what changed goes out, unless the windows moved since (the backend places its window
    // anew then) or too much changed to be worth listing.
    if (changedAll_ || visible != lastPresentedArea_) {
        video_.Present(screen_, visible);
    } else {
        video_.PresentChanged(screen_, visible, changed_);
    }
    changed_.clear();
    changedAll_ = false;
    lastPresentedArea_ = visible;
    // Read again after the backend has finished, so the interval counts from the end of a present,
    // however long it took.
    lastPresentMs_ = clock_.MonotonicMs();
    needsPresent_ = false;
}

void Application::MessageBox(std::u16string_view text, std::u16string_view title, MessageIcon icon)
{
    // Brings the screen up to date before the box is asked for. As this runs inside the caller's
    // handler, forms may get OnDeactivate and OnActivate before that handler returns.
    AfterHandler();
    video_.ShowMessageBox(text, title, icon);
}

void Application::Run()
{
    AfterHandler();
    while (!ended_) {
        int timeout = -1;
        if (const auto due = NextTimerDue()) {
            // With a timer due at 5300 and the clock at 5000, the wait is 300; an overdue timer
            // gives 0. The upper limit keeps the value within int, and waking too early merely
            // goes round the loop again.
            timeout = static_cast<int>(std::clamp<std::int64_t>(*due - clock_.MonotonicMs(), 0, 1000000));
        }
        InputEvent event;
        if (video_.WaitForInput(event, timeout)) {
            Dispatch(event);
            AfterHandler();
        }
        // Reached after an event as well as after a timeout, so steady input cannot hold the
        // timers back.
        FireDueTimers();
    }
}

// Handles the input already waiting, then fires the due timers once, and returns without waiting
// for more. True means that an event was dispatched or a timer fired.
bool Application::RunPending()
{
    bool ran = false;
    AfterHandler();
    InputEvent event;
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
    // Cleared here so that SettleActiveForm does not call OnDeactivate on a form that is gone.
    if (active_ == &form) {
        active_ = nullptr;
    }
    // The pressed control may belong to this form, so both pointers are dropped without asking
    // whose it is. A press under way on another form then ends without a Click.
    pressed_ = nullptr;
    lastPressed_ = nullptr;
}

void Application::BringToFront(Form& form)
{
    std::erase(forms_, &form);
    forms_.push_back(&form);
}

// Must be called before a control goes away, or the next press or release would compare against,
// or call through, a stale pointer.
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
        if (active_ != nullptr && active_->Enabled) {
            active_->OnKeyDown(event.KeyCode, event.Shift);
        }
        break;
    case InputEvent::Kind::KeyPress:
        if (active_ != nullptr && active_->Enabled) {
            active_->OnKeyPress(static_cast<std::int16_t>(event.Character));
        }
        break;
    case InputEvent::Kind::KeyUp:
        break;
    case InputEvent::Kind::MouseDown:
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

// The topmost visible form at the point decides alone. If it is disabled the result is null, so a
// click on it does not fall through to a form underneath.
Control* Application::ControlAt(int x, int y) const
{
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) {
        Form* form = *it;
        if (form->Visible() && form->OuterRect().Contains(x, y)) {
            return form->Enabled ? form->ControlAt(x, y) : nullptr;
        }
    }
    return nullptr;
}

void Application::DispatchMouseDown(const InputEvent& event)
{
    Control* control = ControlAt(event.X, event.Y);
    // The second press of a double click on the same control is its DblClick, not a MouseDown.
    const bool isDouble = event.Clicks >= 2 && control != nullptr && control == lastPressed_;
    // Stored before any handler runs, so that a handler which removes the control can have it
    // cleared through ForgetControl.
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
        // The handler gets a position relative to the control. A press at x = 130, with the client
        // area at 100 and the control at 10 within it, gives 20 pixels, or 300 in twips at 15
        // twips to the pixel.
        const Rect place = control->PixelRect().Offset(client.Left, client.Top);
        const float toUnits = control->MouseScaleMode() == ScaleMode::Twips ? metrics_.TwipsPerPixel : 1.0f;
        control->MouseDown(event.Button, event.Shift, static_cast<float>(event.X - place.Left) * toUnits,
                           static_cast<float>(event.Y - place.Top) * toUnits);
    }
}

// A Click needs press and release on the same control; sliding off before the release cancels it.
// The release after a DblClick gives none, so a double click runs as MouseDown, Click, DblClick.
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
    const Control* control = ControlAt(x, y);
    const CursorShape shape = control != nullptr && control->HandCursor ? CursorShape::Hand : CursorShape::Arrow;
    if (shape != cursor_) {
        cursor_ = shape;
        video_.SetCursor(shape);
    }
}

bool Application::FireDueTimers()
{
    bool fired = false;
    const std::int64_t now = clock_.MonotonicMs();
    // A copy, because handlers may add or remove timers. They fire in order of due time, and
    // timers due together keep the order in which they were added.
    std::vector<Timer*> due;
    std::copy_if(timers_.begin(), timers_.end(), std::back_inserter(due), [&](Timer* t) { return t->IsDue(now); });
    std::stable_sort(due.begin(), due.end(), [](Timer* a, Timer* b) { return a->Due() < b->Due(); });
    for (Timer* timer : due) {
        // A handler before this one may have stopped or removed it.
        if (ended_ || std::find(timers_.begin(), timers_.end(), timer) == timers_.end() || !timer->IsDue(now)) {
            continue;
        }
        timer->Fire(now);
        AfterHandler();
        fired = true;
    }
    return fired;
}

void Application::AfterHandler()
{
    if (ended_) {
        return;
    }
    // Activation comes first because its handlers may draw or invalidate, and the repaint must
    // come before the present that shows it. The area comparison catches a form moved or hidden
    // when nothing was drawn.
    SettleActiveForm();
    RepaintInvalid();
    const Rect visible = VisibleArea();
    if (needsPresent_ || visible != lastVisibleArea_) {
        lastVisibleArea_ = visible;
        Present();
    }
}

// OnDeactivate and OnActivate may themselves show or hide forms, so the topmost form is looked up
// again until it matches active_. The round limit stops two forms that keep raising each other
// from looping forever.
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
        // Set before the handlers run, so that a MessageBox call inside one finds the change
        // already made and does not repeat it.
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
    // Takes the list away first, since RepaintNow erases from invalid_ while this loop runs. Areas
    // invalidated during painting wait for the next pass.
    areas.swap(invalid_);
    for (const Rect& area : areas) {
        RepaintNow(area);
    }
}

Rect Application::VisibleArea() const
{
    Rect area;
    for (const Form* form : forms_) {
        if (form->Visible()) {
            area = area.Union(form->OuterRect().Intersect(screen_.Bounds()));
        }
    }
    return area;
}

} // namespace platform
