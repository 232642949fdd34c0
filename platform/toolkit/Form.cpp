/*
 * Keeps one window's place, visibility and contents, and composes it with its controls onto the
 * application's screen surface. Position and size are held in twips; OuterRect and ClientRect turn
 * them into screen pixels at each call, so drawing, hit testing and invalidation share the same
 * geometry. Changes mark an area through the application, and Paint later draws that area from the
 * persistent image or, without one, from the background colour and picture. Loading comes before
 * showing, and unloading hides the window before its handler runs and its images are dropped.
 */
#include "platform/toolkit/Form.h"

#include "platform/toolkit/Application.h"
#include "platform/toolkit/BlockCopy.h"
#include "platform/toolkit/Control.h"
#include "platform/toolkit/Timer.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr Color BorderColor = Rgb(64, 64, 64);
// Rounds to the nearest pixel: 1000 twips at 15 to the pixel are 66.67, which gives 67.
int ToPixels(float twips, float twipsPerPixel) { return static_cast<int>(std::lround(twips / twipsPerPixel)); }
} // namespace

Form::Form(Application& app, platform::ScaleMode scaleMode, platform::BorderStyle border)
    : app_(app), scaleMode_(scaleMode), border_(border)
{
    app_.AddForm(*this);
}

Form::~Form()
{
    // The loop walks timers_ itself, so Detach must not call RemoveTimer, which would erase from
    // the vector during the walk.
    for (Timer* timer : timers_) {
        timer->Detach();
    }
    app_.RemoveForm(*this);
}

void Form::Load()
{
    if (loaded_ || app_.HasEnded()) {
        return;
    }
    // Set before the handler runs, so that a Show or Load from within OnLoad does not run it a
    // second time.
    loaded_ = true;
    OnLoad();
}

void Form::Show()
{
    Load();
    // Asked again after Load, because the Load handler may itself end the program.
    if (app_.HasEnded()) {
        return;
    }
    visible_ = true;
    app_.BringToFront(*this);
    Invalidate();
}

void Form::Hide()
{
    if (!visible_) {
        return;
    }
    // Must come before visible_ is cleared: Invalidate does nothing for a hidden window, and the
    // area would keep its old pixels.
    Invalidate();
    visible_ = false;
}

void Form::Unload()
{
    if (!loaded_ || app_.HasEnded()) {
        return;
    }
    Hide();
    for (Timer* timer : timers_) {
        timer->SetEnabled(false);
    }
    // Cleared before the handler, so that an Unload from within OnUnload returns at once. The
    // pictures go after the handler, which can still use them.
    loaded_ = false;
    OnUnload();
    picture_.reset();
    image_.reset();
    // Goes off together with the image, since Dc dereferences image_ whenever autoRedraw_ is on.
    autoRedraw_ = false;
    for (Control* control : controls_) {
        control->ReleasePictures();
    }
}

void Form::Design(int widthPixels, int heightPixels)
{
    // The factor is fixed, whatever the screen's own scale: 320 pixels become 4800 twips, which
    // are 400 pixels on a screen with 12 twips to the pixel.
    Move(leftTwips_, topTwips_, static_cast<float>(widthPixels) * 15.0f, static_cast<float>(heightPixels) * 15.0f);
}

void Form::SetLeft(float twips) { Move(twips, topTwips_, widthTwips_, heightTwips_); }
void Form::SetTop(float twips) { Move(leftTwips_, twips, widthTwips_, heightTwips_); }
void Form::SetWidth(float twips) { Move(leftTwips_, topTwips_, twips, heightTwips_); }
void Form::SetHeight(float twips) { Move(leftTwips_, topTwips_, widthTwips_, twips); }

void Form::Move(float leftTwips, float topTwips, float widthTwips, float heightTwips)
{
    // Marks the place that the window leaves; the call at the end marks the one it takes.
    Invalidate();
    leftTwips_ = leftTwips;
    topTwips_ = topTwips;
    widthTwips_ = widthTwips;
    heightTwips_ = heightTwips;
    const Rect client = ClientRect();
    if (image_ && (image_->Width() != client.Width || image_->Height() != client.Height)) {
        // The image keeps what it holds; a part that it gains shows the background and the picture.
        Surface resized(client.Width, client.Height, backColor_);
        // The layers go from back to front: background, picture, then the old image over both.
        // Widened from 100 to 120 pixels, the image keeps its 100 columns and the 20 new ones show
        // the lower layers.
        if (picture_) {
            CopyBlock(resized, 0, 0, picture_->Width(), picture_->Height(), *picture_, 0, 0, SRCCOPY);
        }
        CopyBlock(resized, 0, 0, image_->Width(), image_->Height(), *image_, 0, 0, SRCCOPY);
        *image_ = std::move(resized);
    }
    Invalidate();
}

void Form::SetBackColor(Color color)
{
    backColor_ = color;
    // Clears the persistent image as well, so whatever was drawn on it is lost.
    Cls();
}

void Form::SetPicture(platform::Picture picture)
{
    picture_ = std::move(picture);
    // The picture is part of the persistent image, which is therefore rebuilt, without the drawing
    // it held.
    if (image_) {
        ResetImage();
    }
    Invalidate();
}

void Form::SetAutoRedraw(bool on)
{
    autoRedraw_ = on;
    // Switching off keeps the image, and Paint goes on showing it while Dc hands out the screen.
    // Switching on again finds the old drawing in place.
    if (on && !image_) {
        const Rect client = ClientRect();
        image_.emplace(client.Width, client.Height, backColor_);
        ResetImage();
    }
}

void Form::Cls()
{
    if (image_) {
        ResetImage();
    }
    Invalidate();
}

void Form::Refresh()
{
    if (visible_) {
        app_.RepaintNow(OuterRect());
    }
}

DeviceContext Form::Dc()
{
    const Rect client = ClientRect();
    if (autoRedraw_) {
        Invalidate();
        return DeviceContext(&app_, &*image_, image_->Bounds(), 0, 0, Font{}, 0, false);
    }
    // A hidden window gets an area of no width or height, so that drawing through the context does
    // not reach the screen.
    const Rect area = visible_ ? client : Rect{client.Left, client.Top, 0, 0};
    return DeviceContext(&app_, &app_.Screen(), area, client.Left, client.Top, Font{}, 0, true);
}

Rect Form::OuterRect() const
{
    const float tpp = app_.TwipsPerPixel();
    return {ToPixels(leftTwips_, tpp), ToPixels(topTwips_, tpp), ToPixels(widthTwips_, tpp),
            ToPixels(heightTwips_, tpp)};
}

Rect Form::ClientRect() const
{
    const Rect outer = OuterRect();
    if (border_ == platform::BorderStyle::None) {
        return outer;
    }
    // The border takes one pixel on each side. A window narrower than two pixels gets an inside of
    // width 0, not a negative one.
    return {outer.Left + 1, outer.Top + 1, std::max(outer.Width - 2, 0), std::max(outer.Height - 2, 0)};
}

float Form::UnitsToTwips(float units) const
{
    return scaleMode_ == platform::ScaleMode::Twips ? units : units * app_.TwipsPerPixel();
}

float Form::TwipsToUnits(float twips) const
{
    return scaleMode_ == platform::ScaleMode::Twips ? twips : twips / app_.TwipsPerPixel();
}

// The pointers are not owned. The order of adding is the stacking order within a layer: Paint
// draws later controls over earlier ones.
void Form::AddControl(Control& control) { controls_.push_back(&control); }

void Form::RemoveControl(Control& control) { std::erase(controls_, &control); }

void Form::AddTimer(Timer& timer) { timers_.push_back(&timer); }

void Form::RemoveTimer(Timer& timer) { std::erase(timers_, &timer); }

void Form::Paint(Surface& screen, const Rect& clip)
{
    const Rect outer = OuterRect();
    const Rect area = outer.Intersect(clip);
    if (area.IsEmpty()) {
        return;
    }
    const Rect client = ClientRect();
    if (border_ != platform::BorderStyle::None) {
        // Fills the whole area; the inside is painted over it next, which leaves the one-pixel
        // edge.
        screen.FillRect(area, BorderColor);
    }
    const Rect inside = client.Intersect(area);
    // The image already holds the background and the picture, so neither is drawn beneath it.
    if (image_) {
        CopyBlock(screen, inside, client.Left, client.Top, client.Width, client.Height, *image_, image_->Bounds(), 0,
                  0, SRCCOPY);
    } else {
        screen.FillRect(inside, backColor_);
        if (picture_) {
            CopyBlock(screen, inside, client.Left, client.Top, picture_->Width(), picture_->Height(), *picture_,
                      picture_->Bounds(), 0, 0, SRCCOPY);
        }
    }
    // Labels and picture holders are painted on the window, beneath the picture boxes.
    for (const bool windowed : {false, true}) {
        for (Control* control : controls_) {
            if (control->Visible() && control->IsWindowed() == windowed) {
                control->Paint(screen, inside, client.Left, client.Top);
            }
        }
    }
}

Control* Form::ControlAt(int screenX, int screenY) const
{
    const Rect client = ClientRect();
    if (!client.Contains(screenX, screenY)) {
        return nullptr;
    }
    const int x = screenX - client.Left;
    const int y = screenY - client.Top;
    // The reverse of Paint's order in both loops, so that the control found is the one painted
    // last at that point.
    for (const bool windowed : {true, false}) {
        for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
            Control* control = *it;
            if (control->Visible() && control->IsWindowed() == windowed && control->PixelRect().Contains(x, y)) {
                return control;
            }
        }
    }
    return nullptr;
}

void Form::InvalidateArea(const Rect& clientRect) const
{
    if (!visible_) {
        return;
    }
    const Rect client = ClientRect();
    // With the inside at 100, 50, an area at 10, 10 is marked at 110, 60. The cut keeps a control
    // that sticks out from marking pixels beyond the window.
    app_.Invalidate(clientRect.Offset(client.Left, client.Top).Intersect(client));
}

void Form::ResetImage()
{
    const Rect client = ClientRect();
    // image_ must hold a surface here; the callers check or create it first.
    image_->Resize(client.Width, client.Height, backColor_);
    image_->Fill(backColor_);
    if (picture_) {
        CopyBlock(*image_, 0, 0, picture_->Width(), picture_->Height(), *picture_, 0, 0, SRCCOPY);
    }
}

void Form::Invalidate() const
{
    if (visible_) {
        app_.Invalidate(OuterRect());
    }
}

} // namespace platform
