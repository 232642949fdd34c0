#pragma once

#include "services/ModuleValues.h"

#include "platform/toolkit/Control.h"
#include "platform/toolkit/Form.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/PictureBox.h"

namespace services {

// Keeps windows and controls at their designed size in pixels on any display, gives texts the
// chosen font and centres windows on the screen. Called by the windows' load handlers.
class ScreenLayout {
public:
    explicit ScreenLayout(const ModuleValues& values) : values_(values) {}

    // Multiplies top, left, width and height by ScaleFactor, each in Target's own units.
    void ScaleControl(platform::Form& Target) const;
    void ScaleControl(platform::Control& Target) const;
    // Gives Target the live font name and multiplies its size by ScaleFactor; once per control.
    void ApplyFont(platform::PictureBox& Target) const;
    void ApplyFont(platform::Label& Target) const;
    // Moves Frm to the middle of the screen, keeping its size.
    void CenterForm(platform::Form& Frm) const;

private:
    const ModuleValues& values_;
};

} // namespace services
