/*
 * Scales, re-fonts and centres toolkit objects using the live values held by ModuleValues. Public
 * overloads pass their concrete target to shared templates, which read its current properties and
 * write them back. Nothing records that a target was already scaled, so a repeated call compounds.
 */
#include "services/ScreenLayout.h"

#include "platform/toolkit/Application.h"

#include <cmath>

namespace services {

namespace {

// With a factor of 1.5, a width of 100 becomes 150, and a second call makes it 225.
template <class Target> void ScaleEach(Target& target, float factor)
{
    target.SetTop(target.Top() * factor);
    target.SetLeft(target.Left() * factor);
    target.SetWidth(target.Width() * factor);
    target.SetHeight(target.Height() * factor);
}

template <class Target> void ApplyFontTo(Target& target, const ModuleValues& values)
{
    // A local copy, so the target changes only at SetFont and its other font attributes carry
    // over.
    platform::Font font = target.Font();
    font.Name = values.FontNameCaption();
    font.Size = font.Size * values.ScaleFactor;
    target.SetFont(font);
}

// A difference in twips, rounded to a whole number (halves to even), halved, remainder dropped.
float HalfOfDifference(float screenTwips, float formTwips)
{
    const auto difference = static_cast<long long>(std::nearbyint(screenTwips - formTwips));
    // Integer division drops the remainder towards zero: 15 gives 7, and a form 15 twips wider
    // than the screen gives -7.
    return static_cast<float>(difference / 2);
}

} // namespace

void ScreenLayout::ScaleControl(platform::Form& Target) const { ScaleEach(Target, values_.ScaleFactor); }

void ScreenLayout::ScaleControl(platform::Control& Target) const { ScaleEach(Target, values_.ScaleFactor); }

void ScreenLayout::ApplyFont(platform::PictureBox& Target) const { ApplyFontTo(Target, values_); }

void ScreenLayout::ApplyFont(platform::Label& Target) const { ApplyFontTo(Target, values_); }

void ScreenLayout::CenterForm(platform::Form& Frm) const
{
    // Scale the form first: ScaleControl changes the size used here and multiplies the position
    // too.
    const platform::Application& app = Frm.App();
    Frm.Move(HalfOfDifference(app.ScreenWidthTwips(), Frm.Width()),
             HalfOfDifference(app.ScreenHeightTwips(), Frm.Height()), Frm.Width(), Frm.Height());
}

} // namespace services
