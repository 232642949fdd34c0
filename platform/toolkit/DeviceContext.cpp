/*
 * Carries drawing from a context's own coordinates to its surface: both drawing functions add the
 * origin, pass the area on as the limit, and then report the touched rectangle through Changed.
 * That method cuts the rectangle to the area and tells the application only for a screen context.
 * Without an application a context can still take part in a block copy, but not in text output.
 */
#include "platform/toolkit/DeviceContext.h"

#include "platform/toolkit/Application.h"
#include "platform/toolkit/BlockCopy.h"

#include <string_view>

namespace platform {

DeviceContext::DeviceContext(Application* app, Surface* target, Rect area, int originX, int originY, Font font,
                             Color textColor, bool isScreen)
    : app_(app), target_(target), area_(area), originX_(originX), originY_(originY), font_(std::move(font)),
      textColor_(textColor), isScreen_(isScreen)
{
}

// A context without an application never counts as ended.
bool DeviceContext::HasEnded() const { return app_ != nullptr && app_->HasEnded(); }

void DeviceContext::Changed(const Rect& targetRect) const
{
    if (app_ == nullptr) {
        return;
    }
    // Callers may pass a rectangle that reaches beyond the area, as BitBlt does with its uncut
    // block.
    const Rect changed = targetRect.Intersect(area_);
    if (changed.IsEmpty()) {
        return;
    }
    if (isScreen_) {
        app_->ScreenDrawn(changed);
    }
}

bool BitBlt(const DeviceContext& dest, int x, int y, int width, int height, const DeviceContext& source, int sx,
            int sy, std::uint32_t rop)
{
    if (!dest.IsValid() || !source.IsValid() || dest.HasEnded() || source.HasEnded()) {
        return false;
    }
    const int dx = dest.originX_ + x;
    const int dy = dest.originY_ + y;
    const bool done = CopyBlock(*dest.target_, dest.area_, dx, dy, width, height, *source.target_, source.area_,
                                source.originX_ + sx, source.originY_ + sy, rop);
    dest.Changed({dx, dy, width, height});
    return done;
}

bool TextOutW(const DeviceContext& dc, int x, int y, const char16_t* units, int count)
{
    // The application is required here because it supplies the text renderer and the display's
    // scale.
    if (!dc.IsValid() || dc.app_ == nullptr || dc.HasEnded() || units == nullptr || count < 0) {
        return false;
    }
    const std::u16string_view text(units, static_cast<std::size_t>(count));
    Application& app = *dc.app_;
    const int left = dc.originX_ + x;
    const int top = dc.originY_ + y;
    app.Text().DrawText(*dc.target_, dc.area_, left, top, text, dc.font_, dc.textColor_, app.TwipsPerPixel());
    // The whole area stands as touched when the text measures as empty.
    Rect touched = dc.area_;
    if (dc.isScreen_) {
        // The text's cell, with room around it for glyphs that reach beyond it (a borrowed
        // glyph taller than the font's own, an overhang).
        const Rect cell = app.Text().MeasureText(text, dc.font_, app.TwipsPerPixel());
        if (!cell.IsEmpty()) {
            const int margin = cell.Height;
            // A 40 x 10 cell at (100, 50) is reported as 60 x 30 from (90, 40).
            touched = {left - margin, top - margin, cell.Width + 2 * margin, cell.Height + 2 * margin};
        }
    }
    dc.Changed(touched);
    return true;
}

} // namespace platform
