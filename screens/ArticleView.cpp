#include "screens/ArticleView.h"

#include "services/SharedModule.h"

namespace screens {

ArticleView::ArticleView(platform::Form& window, services::SharedModule& module, bool flashEnabledAtDesign)
    : PicArticle{platform::PictureBox{window}, platform::PictureBox{window}},
      PicArticleMask{platform::PictureBox{window}, platform::PictureBox{window}},
      PicClipD{platform::PictureBox{window}, platform::PictureBox{window}}, PicFinger(window), PicFingerMask(window),
      PicClipC(window), PicClipDummy(window), TmrArticleFlash(window), window_(window), module_(module)
{
    (void)flashEnabledAtDesign;
}

void ArticleView::ShowArticleView() {}
void ArticleView::DrawArticleLines() {}
void ArticleView::StepCursor(std::int16_t) {}
void ArticleView::RecolourPrevChar(int) {}
void ArticleView::DrawTypingLine(std::u16string_view) {}
void ArticleView::DrawPreviewLine(std::u16string_view) {}
void ArticleView::DrawCursorChar(std::u16string_view, std::int16_t) {}
char16_t ArticleView::CursorChar() const { return 0; }
std::u16string ArticleView::CursorText() const { return {}; }
void ArticleView::TmrArticleFlash_Timer() {}

} // namespace screens
