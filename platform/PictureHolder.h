#pragma once

#include "platform/Control.h"

namespace platform {

// Holds a picture and, while visible, paints it at its place on the window.
class PictureHolder final : public Control {
public:
    explicit PictureHolder(Form& owner);

    const platform::Picture& Picture() const { return picture_; }
    void SetPicture(platform::Picture picture);

    bool IsWindowed() const override { return false; }
    void Paint(Surface& screen, const Rect& clip, int originX, int originY) override;

private:
    platform::Picture picture_;
};

} // namespace platform
