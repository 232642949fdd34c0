/*
 * Lays out a message box once, in the constructor, and paints it from the stored places as often
 * as needed. The text is broken into lines first, because the box's size depends on their number
 * and width; the box is then placed on the screen and its parts within it. Those parts are kept
 * relative to the box's corner and moved by area_ when drawn or asked for. After construction just
 * the pressed state of the button changes, and it affects painting alone.
 */
#include "platform/toolkit/MessageBoxView.h"

#include <algorithm>

namespace platform {

namespace {

constexpr int Frame = 1;
constexpr int Padding = 14;        // round the icon and the text
constexpr int IconGap = 12;        // between the icon and the text
constexpr int TitlePadding = 7;    // before and after the title
constexpr int MinTitleBarHeight = 22;
constexpr int MinInsideWidth = 180;
constexpr int ButtonWidth = 80;
constexpr int ButtonHeight = 24;
constexpr int ButtonGap = 16;      // between the text and the button
constexpr int BottomPadding = 12;
// Kept free on each side of the screen when a line decides how wide the box may grow.
constexpr int ScreenMargin = 8;

constexpr Color FrameColour = Rgb(64, 64, 64); // as the windows' thin border
constexpr Color Ground = Rgb(236, 240, 248);   // the icons' soft rims are blended into it
constexpr Color TitleBarTop = Rgb(60, 130, 240);
constexpr Color TitleBarBottom = Rgb(10, 40, 150);
constexpr Color TitleColour = Rgb(255, 255, 255);
constexpr Color TextColour = Rgb(0, 0, 0);
constexpr Color ButtonEdge = Rgb(10, 40, 150);
constexpr Color ButtonFace = Rgb(255, 255, 255);
constexpr Color ButtonPressedFace = Rgb(200, 215, 240);
// Icon pixels of exactly this colour are skipped, so the ground shows through.
constexpr Color Transparent = Rgb(255, 0, 255);

constexpr std::u16string_view LineBreak = u"\r\n";
constexpr std::u16string_view OkCaption = u"OK";

Font TextFont() { return {u"Arial", 10.0f, false}; }
Font TitleFont() { return {u"Arial", 10.0f, true}; }

// Blends each channel on its own, from the first colour at step 0 to the second at steps - 1. A
// channel going from 60 to 10 in 22 steps is 37 at step 10 and 10 at step 21. A single step
// returns early, as it would divide by zero.
Color Mix(Color from, Color to, int step, int steps)
{
    if (steps <= 1) {
        return from;
    }
    const auto channel = [&](int shift) {
        const int a = static_cast<int>((from >> shift) & 0xFFu);
        const int b = static_cast<int>((to >> shift) & 0xFFu);
        return static_cast<Color>(a + (b - a) * step / (steps - 1)) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

// True for the second half of a surrogate pair, before which a line should not be cut.
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// A renderer with no font to draw in measures an empty cell.
TextRenderer& BoxText(TextRenderer& renderer, TextRenderer* builtInFont, float twipsPerPixel)
{
    const bool hasFont = renderer.MeasureText(u"X", TextFont(), twipsPerPixel).Height > 0;
    // The choice holds for the whole life of the box, which keeps a reference, so the chosen
    // renderer must outlive it.
    return hasFont || builtInFont == nullptr ? renderer : *builtInFont;
}

} // namespace

MessageBoxView::MessageBoxView(std::u16string_view text, std::u16string_view title, Picture icon,
                               TextRenderer& renderer, TextRenderer* builtInFont, float twipsPerPixel,
                               const Rect& screen, const Rect& opener)
    : title_(title), icon_(std::move(icon)), renderer_(BoxText(renderer, builtInFont, twipsPerPixel)),
      twipsPerPixel_(twipsPerPixel)
{
    // An icon without pixels counts as none, so that the text does not start after an empty gap.
    if (icon_ != nullptr && (icon_->Width() <= 0 || icon_->Height() <= 0)) {
        icon_ = nullptr;
    }
    const int iconWidth = icon_ != nullptr ? icon_->Width() : 0;
    const int iconHeight = icon_ != nullptr ? icon_->Height() : 0;
    const Rect titleCell = renderer_.MeasureText(title_, TitleFont(), twipsPerPixel_);
    titleBarHeight_ = std::max(MinTitleBarHeight, titleCell.Height + 8);
    lineHeight_ = std::max(renderer_.MeasureText(u"X", TextFont(), twipsPerPixel_).Height, 0);

    const int textLeft = Padding + (icon_ != nullptr ? iconWidth + IconGap : 0);
    const int widest = std::max(screen.Width - 2 * ScreenMargin, 0);
    // On a screen 800 wide with an icon of 32, the text starts at 58 and may be 784 - 2 - 58 - 14
    // = 710 wide. The lower bound of 1 keeps the limit positive on a tiny screen.
    BreakIntoLines(text, std::max(widest - 2 * Frame - textLeft - Padding, 1));

    // Lines that would take the box below the screen's bottom are left out.
    const int tallest = std::max(screen.Height - 2 * ScreenMargin, 0);
    // The height of all but the content: 90 with a title bar of 22. On a screen 600 high, 584 may
    // be used, so 30 lines of 16 pixels stay. The first line is kept even when it does not fit.
    const int around = 2 * Frame + titleBarHeight_ + Padding + ButtonGap + ButtonHeight + BottomPadding;
    while (lines_.size() > 1 && around + std::max(iconHeight, static_cast<int>(lines_.size()) * lineHeight_) > tallest) {
        lines_.pop_back();
    }

    int textWidth = 0;
    for (const std::u16string& line : lines_) {
        textWidth = std::max(textWidth, TextWidth(line, TextFont()));
    }
    const int textHeight = static_cast<int>(lines_.size()) * lineHeight_;
    const int contentHeight = std::max(iconHeight, textHeight);
    // The widest of text, title, button and minimum decides, then the screen limits it, though not
    // below the button's width. A title wider than that is cut when painted.
    const int insideWidth = std::min(std::max({textLeft + textWidth + Padding, titleCell.Width + 2 * TitlePadding,
                                               ButtonWidth + 2 * Padding, MinInsideWidth}),
                                     std::max(widest - 2 * Frame, ButtonWidth));
    const int width = insideWidth + 2 * Frame;
    const int height = around + contentHeight;

    // Centred over the window that opened it, then moved wholly onto the screen.
    const Rect over = opener.IsEmpty() ? screen : opener;
    const int left = over.Left + (over.Width - width) / 2;
    const int top = over.Top + (over.Height - height) / 2;
    // The upper bound is raised to the lower one where the box is larger than the screen, since
    // clamp needs them in order; the box then starts at the screen's edge. A box 300 wide over an
    // opener at 700 with width 200 would start at 650 and is moved to 500 on a screen 800 wide.
    area_ = {std::clamp(left, screen.Left, std::max(screen.Left, screen.Right() - width)),
             std::clamp(top, screen.Top, std::max(screen.Top, screen.Bottom() - height)), width, height};

    const int contentTop = Frame + titleBarHeight_ + Padding;
    // Icon and text are each centred on the taller of the two: beside an icon of 32, one line of
    // 16 starts 8 lower.
    iconPlace_ = {Frame + Padding, contentTop + (contentHeight - iconHeight) / 2, iconWidth, iconHeight};
    textPlace_ = {Frame + textLeft, contentTop + (contentHeight - textHeight) / 2, insideWidth - textLeft - Padding,
                  textHeight};
    okPlace_ = {(width - ButtonWidth) / 2, height - Frame - BottomPadding - ButtonHeight, ButtonWidth, ButtonHeight};
}

Rect MessageBoxView::OkButton() const { return okPlace_.Offset(area_.Left, area_.Top); }

int MessageBoxView::TextWidth(std::u16string_view text, const Font& font) const
{
    return renderer_.MeasureText(text, font, twipsPerPixel_).Width;
}

void MessageBoxView::BreakIntoLines(std::u16string_view text, int maxWidth)
{
    while (true) {
        const std::size_t end = text.find(LineBreak);
        // Without a further break, end is npos and substr takes the rest. Two breaks in a row give
        // an empty line between them, and a break at the end gives an empty last line. A CR or LF
        // alone does not break.
        WrapLine(text.substr(0, end), maxWidth);
        if (end == std::u16string_view::npos) {
            return;
        }
        text.remove_prefix(end + LineBreak.size());
    }
}

void MessageBoxView::WrapLine(std::u16string_view line, int maxWidth)
{
    while (TextWidth(line, TextFont()) > maxWidth) {
        // The longest start of the line that fits, at least one character.
        std::size_t fits = 1;
        // Halves the range between a length taken to fit and one known to be too wide. With 10
        // characters of which 4 fit, it tries 5, 3 and 4. A length of 1 is accepted unmeasured, so
        // each round takes something off the line and the loop ends even when one character is
        // wider than the limit.
        std::size_t tooLong = line.size();
        while (tooLong - fits > 1) {
            const std::size_t middle = fits + (tooLong - fits) / 2;
            if (TextWidth(line.substr(0, middle), TextFont()) <= maxWidth) {
                fits = middle;
            } else {
                tooLong = middle;
            }
        }
        if (fits < line.size() && IsLowSurrogate(line[fits]) && fits > 1) {
            --fits; // a character beyond the basic plane stays whole
        }
        // Broken at the last blank within it where there is one, else within the word.
        std::size_t next = fits;
        // Looks one character past the part that fits, so that a word ending exactly at the limit
        // stays whole: in "hello world" with 5 fitting, the blank at 5 gives "hello". A blank at 0
        // is passed over, as it would give an empty line.
        const std::size_t blank = line.substr(0, fits + 1).rfind(u' ');
        if (blank != std::u16string_view::npos && blank > 0) {
            fits = blank;
            next = blank;
        }
        lines_.emplace_back(line.substr(0, fits));
        line.remove_prefix(next);
        // The blanks at the break are dropped, so the next line starts with a word. When nothing
        // but blanks was left, no further line is added.
        while (!line.empty() && line.front() == u' ') {
            line.remove_prefix(1);
        }
        if (line.empty()) {
            return;
        }
    }
    lines_.emplace_back(line);
}

void MessageBoxView::Paint(Surface& screen, const Rect& clip) const
{
    const Rect area = area_.Intersect(clip);
    if (area.IsEmpty()) {
        return;
    }
    // Painting goes from back to front, each part cut to the visible area. The frame is what
    // remains of this fill once the inside covers it.
    screen.FillRect(area, FrameColour);
    const Rect inside{area_.Left + Frame, area_.Top + Frame, area_.Width - 2 * Frame, area_.Height - 2 * Frame};
    screen.FillRect(inside.Intersect(area), Ground);

    // The title bar, in the blue of the program's icon, and the title in white.
    for (int row = 0; row < titleBarHeight_; ++row) {
        const Rect line{inside.Left, inside.Top + row, inside.Width, 1};
        screen.FillRect(line.Intersect(area), Mix(TitleBarTop, TitleBarBottom, row, titleBarHeight_));
    }
    const Rect bar{inside.Left + TitlePadding, inside.Top, inside.Width - 2 * TitlePadding, titleBarHeight_};
    const int titleHeight = renderer_.MeasureText(title_, TitleFont(), twipsPerPixel_).Height;
    // Drawn within the bar less its side padding, which cuts a title that is too long.
    renderer_.DrawText(screen, bar.Intersect(area), bar.Left, bar.Top + (titleBarHeight_ - titleHeight) / 2, title_,
                       TitleFont(), TitleColour, twipsPerPixel_);

    if (icon_ != nullptr) {
        const Rect place = iconPlace_.Offset(area_.Left, area_.Top);
        const Rect shown = place.Intersect(area);
        // Walks just the visible pixels. As they lie within place, the subtraction gives
        // coordinates inside the icon.
        for (int y = shown.Top; y < shown.Bottom(); ++y) {
            for (int x = shown.Left; x < shown.Right(); ++x) {
                const Color pixel = icon_->At(x - place.Left, y - place.Top);
                if (pixel != Transparent) {
                    screen.Set(x, y, pixel);
                }
            }
        }
    }

    const Rect text = textPlace_.Offset(area_.Left, area_.Top);
    const Rect textClip = text.Intersect(area);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        renderer_.DrawText(screen, textClip, text.Left, text.Top + static_cast<int>(i) * lineHeight_, lines_[i],
                           TextFont(), TextColour, twipsPerPixel_);
    }

    const Rect ok = OkButton();
    // The edge colour fills the whole button, and the face, one pixel smaller on each side, leaves
    // it as an outline.
    screen.FillRect(ok.Intersect(area), ButtonEdge);
    const Rect face{ok.Left + 1, ok.Top + 1, ok.Width - 2, ok.Height - 2};
    screen.FillRect(face.Intersect(area), okPressed_ ? ButtonPressedFace : ButtonFace);
    const Rect caption = renderer_.MeasureText(OkCaption, TextFont(), twipsPerPixel_);
    // A pressed button moves its caption one pixel right and down: a caption 20 wide on the face
    // of 78 starts at 29, pressed at 30.
    const int shift = okPressed_ ? 1 : 0;
    renderer_.DrawText(screen, face.Intersect(area), face.Left + (face.Width - caption.Width) / 2 + shift,
                       face.Top + (face.Height - caption.Height) / 2 + shift, OkCaption, TextFont(), TextColour,
                       twipsPerPixel_);
}

} // namespace platform
