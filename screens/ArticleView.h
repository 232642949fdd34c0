#pragma once

#include "platform/toolkit/Form.h"
#include "platform/toolkit/PictureBox.h"
#include "platform/toolkit/Timer.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace services {
class SharedModule;
}

namespace screens {

// The two article lines of a training screen: the typing line with the flashing cursor
// character and the finger under it, and the preview line below. Each training window carries
// its own view; the view draws straight onto the window through the masked-text and sprite
// services and reacts to no input itself: the window's key road moves the cursor and calls it.
class ArticleView {
public:
    // Places on the window, in pixels.
    static constexpr int LineLeft = 15;
    static constexpr int TypingLineTop = 100;
    static constexpr int PreviewLineTop = 250;
    static constexpr int FingerLeft = 36;
    static constexpr int FingerTop = 200;
    // The finger moves by a fixed step per character, whatever the font.
    static constexpr int FingerStep = 49;
    // Palette colours.
    static constexpr int Black = 0;
    static constexpr int LightGrey = 7;
    static constexpr int LightBlue = 9;
    static constexpr int LightRed = 12;
    static constexpr int Yellow = 14;
    // A line is eight characters, sixteen bytes.
    static constexpr std::int16_t LineBytes = 16;

    // The controls become the window's own; TmrArticleFlash is enabled as designed or not.
    ArticleView(platform::Form& window, services::SharedModule& module, bool flashEnabledAtDesign);

    // State the screens reset when they start afresh.
    std::u16string ArticleText;
    // Byte offset of the cursor character, two bytes a character, always even.
    std::int16_t CursorPos = 0;
    // One flag per byte offset of ArticleText; the key roads set and clear them, the view never
    // reads them.
    std::array<std::int16_t, 32768> TypedMarks{};

    // The view's controls; the screens scale them in their own Load orders.
    std::array<platform::PictureBox, 2> PicArticle;
    std::array<platform::PictureBox, 2> PicArticleMask;
    std::array<platform::PictureBox, 2> PicClipD;
    platform::PictureBox PicFinger;
    platform::PictureBox PicFingerMask;
    platform::PictureBox PicClipC;
    platform::PictureBox PicClipDummy;
    platform::Timer TmrArticleFlash;

    // The view's steps, called by the key roads.
    void ShowArticleView();
    void DrawArticleLines();
    void StepCursor(std::int16_t delta);
    void RecolourPrevChar(int colour);

    void DrawTypingLine(std::u16string_view text);
    void DrawPreviewLine(std::u16string_view text);
    // With an empty text: restarts the flash and draws the cursor character black.
    void DrawCursorChar(std::u16string_view text, std::int16_t IsFlashOn);

    // The character at the cursor (one UTF-16 code unit).
    char16_t CursorChar() const;
    // As many ideographic spaces as the cursor column, then the cursor character.
    std::u16string CursorText() const;
    bool AtLineStart() const { return CursorPos % LineBytes == 0; }

    std::int16_t FlashOn = 0;
    std::int16_t Line1Shown = 0;
    std::int16_t Line2Shown = 0;

private:
    void TmrArticleFlash_Timer();
    // One glyph over the typing line, behind as many ideographic spaces as its column.
    void DrawOverTypingLine(std::u16string_view text, int colour);
    // byteCount bytes of ArticleText from a byte offset (cut at its end).
    std::u16string_view TextAt(std::int16_t bytePos, std::int16_t byteCount) const;
    // The first byteCount bytes of the blank line.
    std::u16string BlankBytes(std::int16_t byteCount) const;
    // Left edge of the finger for the cursor column.
    int FingerX() const;

    platform::Form& window_;
    services::SharedModule& module_;
};

} // namespace screens
