/*
 * Holds a caption with its font, colour and alignment, and draws it over what the window has
 * already painted. Each setter marks the label for repainting, and Paint measures the text anew,
 * so no layout is stored.
 */
#include "platform/toolkit/Label.h"

#include "platform/toolkit/Application.h"
#include "platform/toolkit/Form.h"

namespace platform {

Label::Label(Form& owner) : Control(owner) {}

void Label::SetCaption(std::u16string caption)
{
    caption_ = std::move(caption);
    Invalidate();
}

void Label::SetFont(const platform::Font& font)
{
    font_ = font;
    Invalidate();
}

void Label::SetForeColor(Color color)
{
    foreColor_ = color;
    Invalidate();
}

void Label::SetAlignment(platform::Alignment alignment)
{
    alignment_ = alignment;
    Invalidate();
}

void Label::Paint(Surface& screen, const Rect& clip, int originX, int originY)
{
    if (caption_.empty()) {
        return;
    }
    const Rect place = PixelRect().Offset(originX, originY);
    const Rect area = place.Intersect(clip);
    if (area.IsEmpty()) {
        return;
    }
    TextRenderer& text = Owner().App().Text();
    const float tpp = Owner().App().TwipsPerPixel();
    int x = place.Left;
    if (alignment_ != platform::Alignment::Left) {
        const int textWidth = text.MeasureText(caption_, font_, tpp).Width;
        // In a place 100 wide, a text of 60 starts 20 in when centred and 40 in at the right. A
        // text of 140 starts 20 before the place when centred, and the clip cuts both ends.
        x = alignment_ == platform::Alignment::Center ? place.Left + (place.Width - textWidth) / 2
                                                      : place.Right() - textWidth;
    }
    text.DrawText(screen, area, x, place.Top, caption_, font_, foreColor_, tpp);
}

} // namespace platform
