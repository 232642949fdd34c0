#pragma once

#include "platform/toolkit/Font.h"
#include "platform/toolkit/Rect.h"
#include "platform/toolkit/Surface.h"
#include "platform/toolkit/TextRenderer.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A message box of our own, drawn into the composed screen like every window: a frame with the
// title, the icon (when there is one), the text in lines and an OK button. Its size follows the
// text; a line that would not fit on the screen is wrapped, and the box always stands wholly on
// the screen, centred over the window that opened it (or on the screen when none shows).
// Its words go through the renderer; when the renderer has no font at all (none is installed),
// through the built-in font, when there is one, so that the user still reads them.
class MessageBoxView {
public:
    MessageBoxView(std::u16string_view text, std::u16string_view title, Picture icon, TextRenderer& renderer,
                   TextRenderer* builtInFont, float twipsPerPixel, const Rect& screen, const Rect& opener);

    // Screen pixels.
    const Rect& Area() const { return area_; }
    Rect OkButton() const;
    // The text as it is drawn, one entry per line.
    const std::vector<std::u16string>& Lines() const { return lines_; }

    bool OkPressed() const { return okPressed_; }
    void SetOkPressed(bool pressed) { okPressed_ = pressed; }

    // Draws the box, only inside clip.
    void Paint(Surface& screen, const Rect& clip) const;

private:
    int TextWidth(std::u16string_view text, const Font& font) const;
    // The text's lines at CR LF, each wrapped to maxWidth where it is wider.
    void BreakIntoLines(std::u16string_view text, int maxWidth);
    void WrapLine(std::u16string_view line, int maxWidth);

    std::u16string title_;
    Picture icon_;
    TextRenderer& renderer_;
    float twipsPerPixel_;
    std::vector<std::u16string> lines_;
    int lineHeight_ = 0;
    int titleBarHeight_ = 0;
    Rect area_;
    // Inside the box, from its top-left corner.
    Rect iconPlace_;
    Rect textPlace_;
    Rect okPlace_;
    bool okPressed_ = false;
};

} // namespace platform
