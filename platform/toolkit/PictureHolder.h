#pragma once

#include "platform/toolkit/Control.h"

#include <cstdint>
#include <span>

namespace platform {

// Holds a picture and, while visible, paints it at its place on the window.
class PictureHolder final : public Control {
public:
    explicit PictureHolder(Form& owner);

    const platform::Picture& Picture() const;
    void SetPicture(platform::Picture picture);
    // The picture of a .BMP file held in memory for the whole run (a built-in picture), decoded
    // at its first use: a holder whose picture is never shown or read, or is replaced first,
    // costs no decoding. Once decoded, the file's pages leave the resident memory.
    void SetPictureFile(std::span<const std::uint8_t> bmpFile);

    bool IsWindowed() const override { return false; }
    void Paint(Surface& screen, const Rect& clip, int originX, int originY) override;
    void ReleasePictures() override;

private:
    mutable platform::Picture picture_;
    mutable std::span<const std::uint8_t> pendingFile_;
};

} // namespace platform
