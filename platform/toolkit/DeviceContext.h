#pragma once

#include "platform/toolkit/Color.h"
#include "platform/toolkit/Font.h"
#include "platform/toolkit/Rect.h"
#include "platform/toolkit/Surface.h"

#include <cstdint>

namespace platform {

class Application;

// Where a control's drawing goes: its persistent image, or its area of the screen. Taken anew
// for each drawing, so that the control's current switch, font and colour decide.
class DeviceContext {
public:
    DeviceContext() = default;
    // Drawing at (x, y) lands on target at (originX + x, originY + y), only inside area.
    DeviceContext(Application* app, Surface* target, Rect area, int originX, int originY, Font font,
                  Color textColor, bool isScreen);

    bool IsValid() const { return target_ != nullptr; }
    Surface* Target() const { return target_; }
    const Rect& Area() const { return area_; }
    int OriginX() const { return originX_; }
    int OriginY() const { return originY_; }
    const Font& CurrentFont() const { return font_; }
    Color TextColor() const { return textColor_; }

    // The program has ended: the context draws nothing any more.
    bool HasEnded() const;
    // Tells the screen that pixels changed, so that they are presented (or repainted from the image).
    void Changed(const Rect& targetRect) const;

    friend bool BitBlt(const DeviceContext& dest, int x, int y, int width, int height,
                       const DeviceContext& source, int sx, int sy, std::uint32_t rop);
    friend bool TextOutW(const DeviceContext& dc, int x, int y, const char16_t* units, int count);

private:
    Application* app_ = nullptr;
    Surface* target_ = nullptr;
    Rect area_;
    int originX_ = 0;
    int originY_ = 0;
    Font font_;
    Color textColor_ = 0;
    bool isScreen_ = false;
};

// The block copy between two device contexts (SRCCOPY, SRCAND, SRCINVERT), cut at both areas.
bool BitBlt(const DeviceContext& dest, int x, int y, int width, int height, const DeviceContext& source,
            int sx, int sy, std::uint32_t rop);

// Draws count UTF-16 code units with their top-left corner at (x, y), in the context's font and
// text colour; pixels outside the glyphs stay as they were.
bool TextOutW(const DeviceContext& dc, int x, int y, const char16_t* units, int count);

} // namespace platform
