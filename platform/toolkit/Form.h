#pragma once

#include "platform/toolkit/Color.h"
#include "platform/toolkit/DeviceContext.h"
#include "platform/toolkit/Rect.h"
#include "platform/toolkit/Surface.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

class Application;
class Control;
class Timer;

enum class ScaleMode { Twips, Pixels };
enum class BorderStyle { None, FixedSingle };

// A top-level window. Its position and size are in twips of the screen; its controls are in its
// scale mode's units. It is loaded (its Load runs) at its first use; Activate and Deactivate
// follow the active window, which is the topmost shown window once the current handler is done.
class Form {
public:
    Form(Application& app, ScaleMode scaleMode, BorderStyle border = BorderStyle::None);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Application& App() const { return app_; }
    platform::ScaleMode ScaleMode() const { return scaleMode_; }
    platform::BorderStyle BorderStyle() const { return border_; }

    // Runs the Load handler unless the window is loaded already.
    void Load();
    bool IsLoaded() const { return loaded_; }
    // Loads when needed, shows the window in front of the others.
    void Show();
    void Hide();
    // Hides the window, runs its Unload handler, then lets go of the window's pictures and
    // persistent images and those of its controls (persistent drawing goes off), so that what
    // the window decoded for itself is freed. It loads anew at its next use; the program makes
    // a window anew before it loads it again.
    void Unload();
    bool Visible() const { return visible_; }

    // Outer size as designed, in pixels at 15 twips to the pixel.
    void Design(int widthPixels, int heightPixels);
    float Left() const { return leftTwips_; }
    float Top() const { return topTwips_; }
    float Width() const { return widthTwips_; }
    float Height() const { return heightTwips_; }
    void SetLeft(float twips);
    void SetTop(float twips);
    void SetWidth(float twips);
    void SetHeight(float twips);
    void Move(float leftTwips, float topTwips, float widthTwips, float heightTwips);

    Color BackColor() const { return backColor_; }
    void SetBackColor(Color color);
    const platform::Picture& Picture() const { return picture_; }
    void SetPicture(platform::Picture picture);
    bool AutoRedraw() const { return autoRedraw_; }
    void SetAutoRedraw(bool on);
    // Shows the program's pointing hand over the whole window: over its labels and picture
    // holders too, which show the window's pointer; a picture box shows its own.
    bool HandCursor = false;
    // A disabled window takes no key and no press (the white backdrop). Every window sees keys
    // before its controls, and the program has one task-bar entry, its one OS window.
    bool Enabled = true;

    void Cls();
    void Refresh();
    DeviceContext Dc();

    // The window on the screen and its inside, in screen pixels.
    Rect OuterRect() const;
    Rect ClientRect() const;
    // Converts between this window's units and its pixels.
    float UnitsToTwips(float units) const;
    float TwipsToUnits(float twips) const;

    // For the toolkit.
    void AddControl(Control& control);
    void RemoveControl(Control& control);
    void AddTimer(Timer& timer);
    void RemoveTimer(Timer& timer);
    const std::vector<Control*>& Controls() const { return controls_; }
    const std::vector<Timer*>& Timers() const { return timers_; }
    // Paints the window and the controls that intersect clip (screen pixels).
    void Paint(Surface& screen, const Rect& clip);
    // The topmost visible control under a point of the screen: picture boxes above the rest.
    Control* ControlAt(int screenX, int screenY) const;
    void InvalidateArea(const Rect& clientRect) const;

    // Handlers. The KeyPress and KeyUp of a key go to the window that took its KeyDown; a
    // window that its KeyDown hid ignores them.
    virtual void OnLoad() {}
    virtual void OnUnload() {}
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual void OnKeyDown(int /*keyCode*/, int /*shift*/) {}
    virtual void OnKeyPress(std::int16_t /*keyAscii*/) {}
    virtual void OnKeyUp(int /*keyCode*/, int /*shift*/) {}

private:
    void ResetImage();
    void Invalidate() const;

    Application& app_;
    platform::ScaleMode scaleMode_;
    platform::BorderStyle border_;
    bool loaded_ = false;
    bool visible_ = false;
    float leftTwips_ = 0;
    float topTwips_ = 0;
    float widthTwips_ = 0;
    float heightTwips_ = 0;
    Color backColor_ = Rgb(192, 192, 192);
    platform::Picture picture_;
    bool autoRedraw_ = false;
    std::optional<Surface> image_;
    std::vector<Control*> controls_;
    std::vector<Timer*> timers_;
};

} // namespace platform
