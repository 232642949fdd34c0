#pragma once

#include "platform/toolkit/Form.h"
#include "platform/toolkit/Rect.h"
#include "platform/toolkit/Surface.h"

#include <functional>

namespace platform {


// What every control has: a place in its window's units, visibility, a mouse pointer and the
// mouse events. Geometry is kept in twips, as designed; the window's scale mode decides the units
// that the properties read and write.
class Control {
public:
    explicit Control(Form& owner);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form& Owner() const { return owner_; }

    // Position and size as designed at 15 twips to the pixel (so design pixels x 15 twips).
    void Design(int left, int top, int width, int height);

    // In the owner window's units: twips, or pixels of this display.
    float Left() const;
    float Top() const;
    float Width() const;
    float Height() const;
    void SetLeft(float value);
    void SetTop(float value);
    void SetWidth(float value);
    void SetHeight(float value);
    void Move(float left, float top);
    void Move(float left, float top, float width, float height);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    // Shows the program's pointing hand over the control.
    bool HandCursor = false;

    // Events: button (MouseButton), shift (ShiftState), position in the control's units
    // (MouseScaleMode) from its top-left corner. DblClick takes the place of the second MouseDown of a
    // double click, and the release of that press gives no Click.
    std::function<void(int button, int shift, float x, float y)> MouseDown;
    std::function<void()> Click;
    std::function<void()> DblClick;

    // The units of a press's position: the owner window's, unless the control has its own.
    virtual platform::ScaleMode MouseScaleMode() const;

    // The control's rectangle in pixels of its window's inside.
    Rect PixelRect() const;
    // Picture boxes are windows of their own and lie above labels and picture holders.
    virtual bool IsWindowed() const = 0;
    // Paints the control onto the screen; origin is the window inside's top-left on the screen.
    virtual void Paint(Surface& screen, const Rect& clip, int originX, int originY) = 0;
    // Its window has unloaded: the control lets go of its pictures and its persistent image, so
    // that what its window decoded for itself is freed (a picture shared with a window that
    // stays loaded lives on there).
    virtual void ReleasePictures() {}

protected:
    // Asks for the control's area to be repainted after the current handler.
    void Invalidate() const;
    virtual void SizeChanged() {}

private:
    Form& owner_;
    float leftTwips_ = 0;
    float topTwips_ = 0;
    float widthTwips_ = 0;
    float heightTwips_ = 0;
    bool visible_ = true;
};

} // namespace platform
