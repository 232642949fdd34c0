#include "platform/text/FontconfigTextRenderer.h"
#include "services/TextTable.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using platform::Font;
using platform::FontconfigTextRenderer;
using platform::Rgb;
using platform::Surface;

const std::u16string ArticleLine = u"天地玄黃宇宙洪荒";
const Font ArticleFont{u"AR PL UMing TW", 72.0f, false};
constexpr float TwipsAt96Dpi = 15.0f;

// One article line into its 785 x 97 strip, as the article view draws it, once the glyphs are known.
void DrawArticleLine(benchmark::State& state)
{
    FontconfigTextRenderer text;
    Surface strip(785, 97, Rgb(255, 255, 255));
    text.DrawText(strip, strip.Bounds(), 0, 0, ArticleLine, ArticleFont, 0, TwipsAt96Dpi);
    for (auto _ : state) {
        text.DrawText(strip, strip.Bounds(), 0, 0, ArticleLine, ArticleFont, 0, TwipsAt96Dpi);
        benchmark::DoNotOptimize(strip.Pixels().data());
    }
}
BENCHMARK(DrawArticleLine)->Unit(benchmark::kMicrosecond);

// The same line in a Latin font: every glyph is borrowed from the Chinese font.
void DrawArticleLineInALatinFont(benchmark::State& state)
{
    FontconfigTextRenderer text;
    const Font font{u"Arial", 72.0f, false};
    Surface strip(785, 97, Rgb(255, 255, 255));
    text.DrawText(strip, strip.Bounds(), 0, 0, ArticleLine, font, 0, TwipsAt96Dpi);
    for (auto _ : state) {
        text.DrawText(strip, strip.Bounds(), 0, 0, ArticleLine, font, 0, TwipsAt96Dpi);
        benchmark::DoNotOptimize(strip.Pixels().data());
    }
}
BENCHMARK(DrawArticleLineInALatinFont)->Unit(benchmark::kMicrosecond);

// A line of characters never drawn before: each glyph is rendered from its outline first.
void DrawArticleLineOfNewCharacters(benchmark::State& state)
{
    FontconfigTextRenderer text;
    Surface strip(785, 97, Rgb(255, 255, 255));
    text.DrawText(strip, strip.Bounds(), 0, 0, u"一", ArticleFont, 0, TwipsAt96Dpi);
    char16_t next = 0x4E00;
    for (auto _ : state) {
        std::u16string line;
        for (int i = 0; i < 8; ++i) {
            line += next++;
        }
        text.DrawText(strip, strip.Bounds(), 0, 0, line, ArticleFont, 0, TwipsAt96Dpi);
        benchmark::DoNotOptimize(strip.Pixels().data());
        if (next > 0x9F00) {
            state.SkipWithError("ran out of new characters");
            break;
        }
    }
}
BENCHMARK(DrawArticleLineOfNewCharacters)->Unit(benchmark::kMicrosecond)->Iterations(500);

// Starting the renderer and drawing the first line: fontconfig's font list, the face, the glyphs.
void FirstArticleLine(benchmark::State& state)
{
    for (auto _ : state) {
        auto text = std::make_unique<FontconfigTextRenderer>();
        Surface strip(785, 97, Rgb(255, 255, 255));
        text->DrawText(strip, strip.Bounds(), 0, 0, ArticleLine, ArticleFont, 0, TwipsAt96Dpi);
        benchmark::DoNotOptimize(strip.Pixels().data());
    }
}
BENCHMARK(FirstArticleLine)->Unit(benchmark::kMillisecond)->Iterations(10);

// The installed font list, as the setup dialog's start-up builds it.
void ListInstalledFonts(benchmark::State& state)
{
    FontconfigTextRenderer text;
    for (auto _ : state) {
        benchmark::DoNotOptimize(text.InstalledFontNames());
    }
}
BENCHMARK(ListInstalledFonts)->Unit(benchmark::kMillisecond);

// The start-up's question whether an installed font has the default article's characters.
void FindAFontForTheDefaultArticle(benchmark::State& state)
{
    FontconfigTextRenderer text;
    const std::u16string article = services::TextTable().GetLangStr(21);
    for (auto _ : state) {
        benchmark::DoNotOptimize(text.HasFontCovering(article));
    }
}
BENCHMARK(FindAFontForTheDefaultArticle)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
