/*
 * Keeps a control's position and size in twips and converts them on the way out: to the window's
 * units for the properties, to pixels for the screen. A change of geometry follows one order:
 * invalidate the old area, store the new values, call SizeChanged if the size was set, invalidate
 * the new area. The areas go to the owning form, with which a control is registered from
 * construction to destruction.
 */
#include "platform/toolkit/Control.h"

#include "platform/toolkit/Application.h"
#include "platform/toolkit/Form.h"

#include <cmath>

namespace platform {

namespace {
// Rounds to the nearest pixel: at 15 twips to the pixel, 22 gives 1 and 23 gives 2.
int ToPixels(float twips, float twipsPerPixel) { return static_cast<int>(std::lround(twips / twipsPerPixel)); }
} // namespace

// Only the base part exists at this point, so AddControl must not call pure virtual methods such
// as IsWindowed or Paint.
Control::Control(Form& owner) : owner_(owner) { owner_.AddControl(*this); }

// The owner is called here, so the form must outlive its controls.
Control::~Control()
{
    owner_.App().ForgetControl(*this);
    owner_.RemoveControl(*this);
}

void Control::Design(int left, int top, int width, int height)
{
    // The area has to be reported while the old geometry still holds, or the place the control
    // leaves would not be repainted.
    Invalidate();
    leftTwips_ = static_cast<float>(left) * 15.0f;
    topTwips_ = static_cast<float>(top) * 15.0f;
    widthTwips_ = static_cast<float>(width) * 15.0f;
    heightTwips_ = static_cast<float>(height) * 15.0f;
    SizeChanged();
    Invalidate();
}

float Control::Left() const { return owner_.TwipsToUnits(leftTwips_); }
float Control::Top() const { return owner_.TwipsToUnits(topTwips_); }
float Control::Width() const { return owner_.TwipsToUnits(widthTwips_); }
float Control::Height() const { return owner_.TwipsToUnits(heightTwips_); }

void Control::SetLeft(float value)
{
    Invalidate();
    leftTwips_ = owner_.UnitsToTwips(value);
    Invalidate();
}

void Control::SetTop(float value)
{
    Invalidate();
    topTwips_ = owner_.UnitsToTwips(value);
    Invalidate();
}

void Control::SetWidth(float value)
{
    Invalidate();
    widthTwips_ = owner_.UnitsToTwips(value);
    SizeChanged();
    Invalidate();
}

void Control::SetHeight(float value)
{
    Invalidate();
    heightTwips_ = owner_.UnitsToTwips(value);
    SizeChanged();
    Invalidate();
}

void Control::Move(float left, float top)
{
    Invalidate();
    leftTwips_ = owner_.UnitsToTwips(left);
    topTwips_ = owner_.UnitsToTwips(top);
    Invalidate();
}

void Control::Move(float left, float top, float width, float height)
{
    Invalidate();
    leftTwips_ = owner_.UnitsToTwips(left);
    topTwips_ = owner_.UnitsToTwips(top);
    widthTwips_ = owner_.UnitsToTwips(width);
    heightTwips_ = owner_.UnitsToTwips(height);
    SizeChanged();
    Invalidate();
}

void Control::SetVisible(bool visible)
{
    if (visible_ == visible) {
        return;
    }
    visible_ = visible;
    // Goes straight to the owner, because Invalidate skips a hidden control and one that was just
    // hidden would not be cleared from its area.
    owner_.InvalidateArea(PixelRect());
}

platform::ScaleMode Control::MouseScaleMode() const { return owner_.ScaleMode(); }

Rect Control::PixelRect() const
{
    const float tpp = owner_.App().TwipsPerPixel();
    const int left = ToPixels(leftTwips_, tpp);
    const int top = ToPixels(topTwips_, tpp);
    return {left, top, ToPixels(widthTwips_, tpp), ToPixels(heightTwips_, tpp)};
}

void Control::Invalidate() const
{
    if (visible_) {
        owner_.InvalidateArea(PixelRect());
    }
}

} // namespace platform
