#pragma once

#include "platform/toolkit/Color.h"
#include "platform/toolkit/Control.h"
#include "platform/toolkit/DeviceContext.h"
#include "platform/toolkit/Font.h"

#include <optional>

namespace platform {

// A picture box: background colour, text colour, font, optional picture shown at its top-left
// corner, and the persistent drawing switch. While the switch is on, drawing goes into an
// off-screen image of the box's size that holds the picture and what was drawn over it; the box
// shows that image when it repaints, and the image can be read while the box is hidden. While it
// is off, drawing goes straight onto the box's area of the screen, and is lost when the box
// repaints. An image made while the switch was on stays the box's background after it is
// switched off, until the box is cleared or given a new picture or colour.
class PictureBox final : public Control {
public:
    explicit PictureBox(Form& owner);

    Color BackColor() const { return backColor_; }
    void SetBackColor(Color color); // clears the box as well
    Color ForeColor() const { return foreColor_; }
    void SetForeColor(Color color) { foreColor_ = color; }
    const platform::Font& Font() const { return font_; }
    void SetFont(const platform::Font& font) { font_ = font; }
    void SetFontName(std::u16string name) { font_.Name = std::move(name); }
    void SetFontSize(float points) { font_.Size = points; }
    void SetFontBold(bool bold) { font_.Bold = bold; }

    const platform::Picture& Picture() const { return picture_; }
    void SetPicture(platform::Picture picture); // an empty picture removes it
    bool AutoRedraw() const { return autoRedraw_; }
    void SetAutoRedraw(bool on);

    // Fills the image with the background colour and the picture, and repaints.
    void Cls();
    // Repaints the box on the screen at once.
    void Refresh();
    // Where drawing goes right now (see the class comment).
    DeviceContext Dc();
    // The persistent image, when the box has one.
    const Surface* Image() const { return image_ ? &*image_ : nullptr; }

    // A picture box has its own scale mode, twips unless set: the units of its press positions.
    platform::ScaleMode ScaleMode = platform::ScaleMode::Twips;
    platform::ScaleMode MouseScaleMode() const override { return ScaleMode; }

    int PixelWidth() const { return PixelRect().Width; }
    int PixelHeight() const { return PixelRect().Height; }

    bool IsWindowed() const override { return true; }
    void Paint(Surface& screen, const Rect& clip, int originX, int originY) override;
    // Persistent drawing goes off with the image.
    void ReleasePictures() override;

private:
    void ResetImage();
    void PaintBackground(Surface& target, const Rect& clip, int x, int y) const;
    void SizeChanged() override;

    Color backColor_ = Rgb(255, 255, 255);
    Color foreColor_ = 0;
    platform::Font font_;
    platform::Picture picture_;
    bool autoRedraw_ = false;
    std::optional<Surface> image_;
    // The image holds just the background and the picture: nothing has been drawn since.
    bool imageClean_ = false;
};

} // namespace platform
