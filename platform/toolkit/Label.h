#pragma once

#include "platform/toolkit/Color.h"
#include "platform/toolkit/Control.h"
#include "platform/toolkit/Font.h"

#include <string>

namespace platform {

enum class Alignment { Left, Right, Center };

// A label with a transparent background: its caption is painted over the window. A label without
// a caption is still a click area.
class Label final : public Control {
public:
    explicit Label(Form& owner);

    const std::u16string& Caption() const { return caption_; }
    void SetCaption(std::u16string caption);
    const platform::Font& Font() const { return font_; }
    void SetFont(const platform::Font& font);
    Color ForeColor() const { return foreColor_; }
    void SetForeColor(Color color);
    platform::Alignment Alignment() const { return alignment_; }
    void SetAlignment(platform::Alignment alignment);

    bool IsWindowed() const override { return false; }
    void Paint(Surface& screen, const Rect& clip, int originX, int originY) override;

private:
    std::u16string caption_;
    platform::Font font_;
    Color foreColor_ = 0;
    platform::Alignment alignment_ = platform::Alignment::Left;
};

} // namespace platform
