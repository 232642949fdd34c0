#include "platform/toolkit/PictureBox.h"

#include "platform/toolkit/Application.h"
#include "platform/toolkit/BlockCopy.h"
#include "platform/toolkit/Form.h"

namespace platform {

PictureBox::PictureBox(Form& owner) : Control(owner) {}

void PictureBox::SetBackColor(Color color)
{
    backColor_ = color;
    imageClean_ = false; // clear, but of the old colour
    Cls();
}

void PictureBox::SetPicture(platform::Picture picture)
{
    picture_ = std::move(picture);
    if (image_) {
        ResetImage();
    }
    Invalidate();
}

void PictureBox::SetAutoRedraw(bool on)
{
    autoRedraw_ = on;
    if (on && !image_) {
        image_.emplace(PixelWidth(), PixelHeight(), backColor_);
        ResetImage();
    }
}

void PictureBox::Cls()
{
    // An image that nothing has drawn on since it was last cleared is clear already.
    if (image_ && !imageClean_) {
        ResetImage();
    }
    Invalidate();
}

void PictureBox::Refresh()
{
    if (!Visible() || !Owner().Visible()) {
        return;
    }
    Owner().App().RepaintNow(PixelRect().Offset(Owner().ClientRect().Left, Owner().ClientRect().Top));
}

DeviceContext PictureBox::Dc()
{
    Application& app = Owner().App();
    const Rect client = Owner().ClientRect();
    const Rect onScreen = PixelRect().Offset(client.Left, client.Top);
    if (autoRedraw_) {
        // Drawing into the image shows on the screen when the box repaints after the handler.
        Invalidate();
        imageClean_ = false;
        return DeviceContext(&app, &*image_, image_->Bounds(), 0, 0, font_, foreColor_, false);
    }
    const bool shown = Visible() && Owner().Visible();
    const Rect area = shown ? onScreen.Intersect(client) : Rect{onScreen.Left, onScreen.Top, 0, 0};
    return DeviceContext(&app, &app.Screen(), area, onScreen.Left, onScreen.Top, font_, foreColor_, true);
}

void PictureBox::Paint(Surface& screen, const Rect& clip, int originX, int originY)
{
    const Rect place = PixelRect().Offset(originX, originY);
    const Rect area = place.Intersect(clip);
    if (area.IsEmpty()) {
        return;
    }
    if (image_) {
        CopyBlock(screen, area, place.Left, place.Top, place.Width, place.Height, *image_, image_->Bounds(), 0, 0,
                  SRCCOPY);
        // An image smaller than the box (never after a resize) leaves the rest in the background colour.
        return;
    }
    PaintBackground(screen, area, place.Left, place.Top);
}

void PictureBox::ReleasePictures()
{
    picture_.reset();
    image_.reset();
    autoRedraw_ = false;
}

void PictureBox::PaintBackground(Surface& target, const Rect& clip, int x, int y) const
{
    target.FillRect(Rect{x, y, PixelWidth(), PixelHeight()}.Intersect(clip), backColor_);
    if (picture_) {
        CopyBlock(target, clip, x, y, picture_->Width(), picture_->Height(), *picture_, picture_->Bounds(), 0, 0,
                  SRCCOPY);
    }
}

void PictureBox::ResetImage()
{
    image_->Resize(PixelWidth(), PixelHeight(), backColor_);
    PaintBackground(*image_, image_->Bounds(), 0, 0);
    imageClean_ = true;
}

void PictureBox::SizeChanged()
{
    if (!image_ || (image_->Width() == PixelWidth() && image_->Height() == PixelHeight())) {
        return;
    }
    // The image keeps what it holds; a part that it gains shows the background and the picture.
    Surface resized(PixelWidth(), PixelHeight(), backColor_);
    PaintBackground(resized, resized.Bounds(), 0, 0);
    CopyBlock(resized, 0, 0, image_->Width(), image_->Height(), *image_, 0, 0, SRCCOPY);
    *image_ = std::move(resized);
}

} // namespace platform
