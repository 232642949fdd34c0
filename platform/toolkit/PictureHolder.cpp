/*
 * Holds either a decoded picture or the bytes of a file still waiting to be decoded; setting one
 * drops the other. Reads and painting both go through Picture(), which decodes the waiting bytes
 * on first use and then forgets them, so each file set is decoded at most once.
 */
#include "platform/toolkit/PictureHolder.h"

#include "platform/toolkit/BlockCopy.h"
#include "platform/toolkit/Bmp.h"
#include "platform/system/ResidentMemory.h"

namespace platform {

PictureHolder::PictureHolder(Form& owner) : Control(owner) {}

const platform::Picture& PictureHolder::Picture() const
{
    if (!pendingFile_.empty()) {
        picture_ = LoadPicture(pendingFile_);
        LetPagesGoFromResidentMemory(pendingFile_);
        pendingFile_ = {};
    }
    return picture_;
}

void PictureHolder::SetPicture(platform::Picture picture)
{
    pendingFile_ = {};
    picture_ = std::move(picture);
    Invalidate();
}

void PictureHolder::SetPictureFile(std::span<const std::uint8_t> bmpFile)
{
    picture_ = nullptr;
    pendingFile_ = bmpFile;
    Invalidate();
}

void PictureHolder::ReleasePictures()
{
    // Both have to go: with the bytes left in place, the next paint would decode the picture
    // again.
    picture_ = nullptr;
    pendingFile_ = {};
}

void PictureHolder::Paint(Surface& screen, const Rect& clip, int originX, int originY)
{
    const platform::Picture& picture = Picture();
    if (!picture) {
        return;
    }
    const Rect place = PixelRect().Offset(originX, originY);
    CopyBlock(screen, place.Intersect(clip), place.Left, place.Top, picture->Width(), picture->Height(), *picture,
              picture->Bounds(), 0, 0, SRCCOPY);
}

} // namespace platform
