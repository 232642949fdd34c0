/*
 * Gives GDI-style drawing calls on a surface, through a context that carries an origin, a clipping
 * area, a font and a colour. Positions are shifted by the origin, the drawing is limited to the
 * area, and Changed then reports it. Only a screen context passes the report on to the
 * application, which shows it at its next present.
 */
#include "platform/DeviceContext.h"

#include "platform/Application.h"
#include "platform/BlockCopy.h"

#include <string_view>

namespace platform {

DeviceContext::DeviceContext(Application* app, Surface* target, Rect area, int originX, int originY, Font font,
                             Color textColor, bool isScreen)
    : app_(app), target_(target), area_(area), originX_(originX), originY_(originY), font_(std::move(font)),
      textColor_(textColor), isScreen_(isScreen)
{
}

bool DeviceContext::HasEnded() const { return app_ != nullptr && app_->HasEnded(); }

void DeviceContext::Changed(const Rect& targetRect) const
{
    if (app_ == nullptr) {
        return;
    }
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
    // The renderer belongs to the application, so a context without one cannot draw text. A
    // negative count must stop here, as the cast below would turn it into a huge length.
    if (!dc.IsValid() || dc.app_ == nullptr || dc.HasEnded() || units == nullptr || count < 0) {
        return false;
    }
    const std::u16string_view text(units, static_cast<std::size_t>(count));
    Application& app = *dc.app_;
    app.Text().DrawText(*dc.target_, dc.area_, dc.originX_ + x, dc.originY_ + y, text, dc.font_, dc.textColor_,
                        app.TwipsPerPixel());
    // The extent of the text is not measured here, so the whole area is reported.
    dc.Changed(dc.area_);
    return true;
}

} // namespace platform
