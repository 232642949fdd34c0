/*
 * Paints a shared picture at its own size from the control's top-left corner, without a
 * background.
 */
#include "platform/PictureHolder.h"

#include "platform/BlockCopy.h"

namespace platform {

PictureHolder::PictureHolder(Form& owner) : Control(owner) {}

void PictureHolder::SetPicture(platform::Picture picture)
{
    picture_ = std::move(picture);
    Invalidate();
}

void PictureHolder::Paint(Surface& screen, const Rect& clip, int originX, int originY)
{
    if (!picture_) {
        return;
    }
    const Rect place = PixelRect().Offset(originX, originY);
    // The clip includes the control's own place, so a picture 50 wide in a holder 30 wide shows
    // its left 30 columns.
    CopyBlock(screen, place.Intersect(clip), place.Left, place.Top, picture_->Width(), picture_->Height(), *picture_,
              picture_->Bounds(), 0, 0, SRCCOPY);
}

} // namespace platform
