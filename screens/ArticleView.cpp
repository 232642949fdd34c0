/*
 * Draws two eight-character lines of ArticleText and a finger below the first, all chosen and
 * placed by CursorPos. ShowArticleView() paints the whole view and gives StepCursor() the saved
 * background it relies on. From then on StepCursor() moves the finger, while RecolourPrevChar()
 * and DrawCursorChar() repaint single glyphs over the typing line. The timer flips the cursor
 * glyph between yellow and black.
 */
#include "screens/ArticleView.h"

#include "screens/ControlDesign.h"

#include "services/SharedModule.h"

#include "resources/BuiltInFiles.h"

namespace screens {

namespace {

// Sizes of the view's boxes, in pixels.
constexpr int StripWidth = 785;
constexpr int StripHeight = 97;
constexpr int FingerSize = 50;
// The strips are designed with 72-point bold text; the screen's Load gives them the chosen font.
constexpr float StripFontPoints = 72.0f;
// Each tick flips the colour, so a full cycle of yellow and black takes one second.
constexpr int FlashIntervalMs = 500;
// Text-table entry of the blank line: twenty ideographic spaces.
constexpr std::int16_t BlankLineEntry = 31;

void DesignStrip(platform::PictureBox& box, platform::Color backColor)
{
    DesignHiddenBox(box, StripWidth, StripHeight, backColor);
    box.SetFontSize(StripFontPoints);
    box.SetFontBold(true);
}

void DesignSpriteBox(platform::PictureBox& box, const char* pictureName)
{
    DesignHiddenBox(box, FingerSize, FingerSize, platform::PaletteColor(0));
    box.SetPicture(resources::BuiltInPicture(pictureName));
}

} // namespace

ArticleView::ArticleView(platform::Form& window, services::SharedModule& module, bool flashEnabledAtDesign)
    : PicArticle{platform::PictureBox{window}, platform::PictureBox{window}},
      PicArticleMask{platform::PictureBox{window}, platform::PictureBox{window}},
      PicClipD{platform::PictureBox{window}, platform::PictureBox{window}}, PicFinger(window), PicFingerMask(window),
      PicClipC(window), PicClipDummy(window), TmrArticleFlash(window), window_(window), module_(module)
{
    const platform::Color white = platform::PaletteColor(15);
    // Index 0 serves the typing line and index 1 the preview line.
    for (int i = 0; i < 2; ++i) {
        DesignStrip(PicArticle[i], platform::PaletteColor(Black));
        DesignStrip(PicArticleMask[i], white);
        DesignHiddenBox(PicClipD[i], StripWidth, StripHeight, white);
    }
    DesignSpriteBox(PicFinger, "FINGER.BMP");
    DesignSpriteBox(PicFingerMask, "FINGERMASK.BMP");
    DesignHiddenBox(PicClipC, FingerSize, FingerSize, white);
    DesignHiddenBox(PicClipDummy, FingerSize, FingerSize, white);
    TmrArticleFlash.SetInterval(FlashIntervalMs);
    TmrArticleFlash.SetEnabled(flashEnabledAtDesign);
    // The handler keeps this. The pointer stays right because the view can be neither copied nor
    // moved, as its Timer member cannot be.
    TmrArticleFlash.Tick = [this] { TmrArticleFlash_Timer(); };
}

void ArticleView::DrawTypingLine(std::u16string_view text)
{
    // An empty text leaves the window's pixels alone and only clears the flag, so the next text is
    // drawn without a restore before it.
    if (text.empty()) {
        Line1Shown = services::FlagFalse;
        return;
    }
    if (Line1Shown != services::FlagFalse) {
        // Wipes the old line and everything drawn over it.
        module_.Drawing.BltRestore(LineLeft, TypingLineTop, PicClipD[0], window_);
    } else {
        // The clip box holds no background for this line yet, so there is nothing to put back.
        Line1Shown = services::FlagTrue;
    }
    module_.Drawing.DrawMaskedText(LineLeft, TypingLineTop, text, PicClipD[0], PicArticle[0], PicArticleMask[0],
                                   window_, platform::PaletteColor(Black));
}

void ArticleView::DrawPreviewLine(std::u16string_view text)
{
    if (text.empty()) {
        Line2Shown = services::FlagFalse;
        return;
    }
    if (Line2Shown != services::FlagFalse) {
        module_.Drawing.BltRestore(LineLeft, PreviewLineTop, PicClipD[1], window_);
    } else {
        Line2Shown = services::FlagTrue;
    }
    module_.Drawing.DrawMaskedText(LineLeft, PreviewLineTop, text, PicClipD[1], PicArticle[1], PicArticleMask[1],
                                   window_, platform::PaletteColor(LightGrey));
}

void ArticleView::DrawCursorChar(std::u16string_view text, std::int16_t IsFlashOn)
{
    if (!text.empty()) {
        DrawOverTypingLine(text, IsFlashOn != services::FlagFalse ? Yellow : Black);
        return;
    }
    // The next flash comes a full interval after this key.
    TmrArticleFlash.SetEnabled(false);
    // Switching off first is needed because Timer ignores a call that does not change its state. A
    // flash that was disabled starts running here too.
    TmrArticleFlash.SetEnabled(true);
    DrawOverTypingLine(CursorText(), Black);
}

void ArticleView::TmrArticleFlash_Timer()
{
    FlashOn = FlashOn != services::FlagFalse ? services::FlagFalse : services::FlagTrue;
    DrawCursorChar(CursorText(), FlashOn);
}

void ArticleView::DrawArticleLines()
{
    // The cursor should stand at the start of a line, since the typing line begins at CursorPos
    // itself. With CursorPos 32 it shows characters 16 to 23 and the preview shows 24 to 31.
    DrawTypingLine(TextAt(CursorPos, LineBytes));
    DrawPreviewLine(TextAt(static_cast<std::int16_t>(CursorPos + LineBytes), LineBytes));
}

void ArticleView::ShowArticleView()
{
    // The lines come first because the cursor glyph is painted over the typing line. That glyph is
    // passed without leading spaces, so it lands in the first column and again counts on the
    // cursor being at a line start.
    DrawArticleLines();
    // A fresh start draws the finger without putting anything back.
    module_.Drawing.BltSprite(FingerX(), FingerTop, PicClipC, PicFinger, window_, PicFingerMask);
    // The first character shows yellow at once, whatever phase the flash kept.
    DrawCursorChar(TextAt(CursorPos, 2), services::FlagTrue);
}

void ArticleView::StepCursor(std::int16_t delta)
{
    // The restore has to come before CursorPos changes, because FingerX() is computed from it and
    // must still give the old place.
    module_.Drawing.BltRestore(FingerX(), FingerTop, PicClipC, window_);
    CursorPos = static_cast<std::int16_t>(CursorPos + delta);
    module_.Drawing.BltSprite(FingerX(), FingerTop, PicClipC, PicFinger, window_, PicFingerMask);
}

void ArticleView::RecolourPrevChar(int colour)
{
    // Expects the cursor past the first column, so that the previous character is on the same
    // line. With CursorPos 20 the column is 4 bytes: one space is followed by the character at
    // byte 18, the second on the line.
    const auto column = static_cast<std::int16_t>(CursorPos % LineBytes);
    std::u16string text = BlankBytes(static_cast<std::int16_t>(column - 2));
    text += TextAt(static_cast<std::int16_t>(CursorPos - 2), 2);
    DrawOverTypingLine(text, colour);
}

char16_t ArticleView::CursorChar() const
{
    const std::u16string_view at = TextAt(CursorPos, 2);
    // Zero means that the cursor is past the end of the text.
    return at.empty() ? char16_t{0} : at.front();
}

std::u16string ArticleView::CursorText() const
{
    std::u16string text = BlankBytes(static_cast<std::int16_t>(CursorPos % LineBytes));
    text += TextAt(CursorPos, 2);
    return text;
}

// Passing PicClipDummy keeps PicClipD[0] as the typing line left it, so the next DrawTypingLine()
// can still wipe the line together with its recoloured glyphs.
void ArticleView::DrawOverTypingLine(std::u16string_view text, int colour)
{
    // The leading ideographic spaces paint nothing: only the one glyph changes.
    module_.Drawing.DrawMaskedText(LineLeft, TypingLineTop, text, PicClipDummy, PicArticle[0], PicArticleMask[0],
                                   window_, platform::PaletteColor(colour));
}

std::u16string_view ArticleView::TextAt(std::int16_t bytePos, std::int16_t byteCount) const
{
    // Offsets are whole characters; a piece reaching past the end of the text is cut there.
    const std::size_t first = static_cast<std::size_t>(bytePos < 0 ? 0 : bytePos) / 2;
    // substr() throws for a start beyond the end, so such offsets give an empty view here.
    if (first >= ArticleText.size()) {
        return {};
    }
    // The view points into ArticleText and is valid only until that string changes.
    return std::u16string_view(ArticleText).substr(first, static_cast<std::size_t>(byteCount) / 2);
}

std::u16string ArticleView::BlankBytes(std::int16_t byteCount) const
{
    if (byteCount <= 0) {
        return {};
    }
    // The callers ask for at most 14 bytes, seven of the twenty spaces.
    return module_.Texts.GetLangStr(BlankLineEntry).substr(0, static_cast<std::size_t>(byteCount) / 2);
}

// The remainder counts bytes, two to a character, so one character moves the finger 98 pixels:
// CursorPos 18 gives 18 % 16 = 2 and 36 + 49 * 2 = 134.
int ArticleView::FingerX() const { return FingerLeft + FingerStep * (CursorPos % LineBytes); }

} // namespace screens
