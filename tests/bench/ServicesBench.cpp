#include "services/ArticleLoader.h"
#include "services/PictureTransitions.h"
#include "services/SpriteDrawing.h"
#include "services/TextTable.h"

#include "platform/toolkit/Application.h"
#include "platform/toolkit/Form.h"
#include "platform/toolkit/PictureBox.h"
#include "platform/headless/HeadlessVideo.h"
#include "platform/headless/VirtualClock.h"
#include "platform/system/Random.h"
#include "platform/system/SystemClock.h"
#include "platform/text/FontconfigTextRenderer.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Paints each character as a solid block of its em square (72 points: 96 pixels at 15 twips a
// pixel), about the pixels a bold ideograph covers.
class SolidGlyphRenderer final : public platform::TextRenderer {
public:
    void DrawText(platform::Surface& target, const platform::Rect& clip, int x, int y, std::u16string_view text,
                  const platform::Font& font, platform::Color color, float twipsPerPixel) override
    {
        // A point is 20 twips, so 72 points at 15 twips a pixel give 72 * 20 / 15 = 96 pixels.
        const int em = static_cast<int>(font.Size * 20.0f / twipsPerPixel);
        for (std::size_t i = 0; i < text.size(); ++i) {
            // The ideographic space takes up its square but paints nothing.
            if (text[i] != u'\u3000') {
                // With an em of 96 the block starts 9 pixels in and is 76 wide, which leaves a gap
                // between neighbours.
                const platform::Rect glyph{x + static_cast<int>(i) * em + em / 10, y + em / 10, em * 8 / 10, em * 8 / 10};
                target.FillRect(glyph.Intersect(clip), color);
            }
        }
    }
    platform::Rect MeasureText(std::u16string_view text, const platform::Font& font, float twipsPerPixel) override
    {
        // Must use the same em as DrawText, or measured and painted widths would differ: eight
        // characters measure 768 x 96.
        const int em = static_cast<int>(font.Size * 20.0f / twipsPerPixel);
        return {0, 0, static_cast<int>(text.size()) * em, em};
    }
    std::vector<std::u16string> InstalledFontNames() override { return {}; }
};

// One 72-point line drawn as a masked sprite, with solid blocks or with the installed fonts.
template <typename Renderer>
void DrawMaskedTextOfOneLine(benchmark::State& state)
{
    platform::HeadlessVideo video({1024, 768, 15.0f});
    platform::VirtualClock clock;
    Renderer text;
    platform::Application app(video, clock, text);
    platform::Form form(app, platform::ScaleMode::Pixels);
    form.Design(800, 598);
    form.SetPicture(platform::MakePicture(platform::Surface(800, 600, platform::Rgb(40, 90, 160))));
    platform::PictureBox strip(form);
    platform::PictureBox mask(form);
    platform::PictureBox clip(form);
    for (platform::PictureBox* box : {&strip, &mask, &clip}) {
        box->Design(0, 0, 785, 97);
        box->SetVisible(false);
        box->SetFont({u"Arial", 72.0f, true});
    }
    form.Show();
    // Handles what Show left pending before timing starts, so that it isn't counted in the first
    // pass.
    app.RunPending();
    services::SpriteDrawing drawing;
    const std::u16string line = u"床前明月光，疑是";
    for (auto _ : state) {
        drawing.DrawMaskedText(15, 100, line, clip, strip, mask, form, platform::Rgb(0, 0, 0));
        benchmark::ClobberMemory();
    }
}
BENCHMARK_TEMPLATE(DrawMaskedTextOfOneLine, SolidGlyphRenderer)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(DrawMaskedTextOfOneLine, platform::FontconfigTextRenderer)->Unit(benchmark::kMicrosecond);

// A folder holding one article file of 5 MB.
class ArticleFolder {
public:
    explicit ArticleFolder(char16_t unit)
    {
        // The character's number is part of the name, so the two benchmarks use separate folders:
        // 'a' gives dravik-bench-97.
        path_ = std::filesystem::temp_directory_path() / ("dravik-bench-" + std::to_string(unit));
        std::filesystem::create_directories(path_);
        // The UTF-16 byte order mark for low byte first, which the loop below follows: 'a' becomes
        // 61 00 in hex.
        std::string bytes = "\xFF\xFE";
        // 2.5 million units of two bytes make 5,000,000 bytes after the mark.
        for (int i = 0; i < 2'500'000; ++i) {
            bytes.push_back(static_cast<char>(unit & 0xFF));
            bytes.push_back(static_cast<char>(unit >> 8));
        }
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a loader opens it.
        std::ofstream(path_ / "big.B5", std::ios::binary) << bytes;
    }
    ~ArticleFolder() { std::filesystem::remove_all(path_); }
    std::string Path() const { return path_.string() + "/"; }

private:
    std::filesystem::path path_;
};

void LoadArticleOf5Megabytes(benchmark::State& state, char16_t unit)
{
    // Lives as long as the benchmark and removes its folder on return.
    const ArticleFolder folder(unit);
    platform::VirtualClock clock;
    services::TextTable texts;
    services::ArticleLoader loader(texts, clock);
    for (auto _ : state) {
        benchmark::DoNotOptimize(loader.LoadArticle(folder.Path()));
    }
}
// Chinese text: reading stops once the body is full.
BENCHMARK_CAPTURE(LoadArticleOf5Megabytes, Chinese, u'床')->Unit(benchmark::kMicrosecond);
// Latin letters only: every byte is read, and the default article is used.
BENCHMARK_CAPTURE(LoadArticleOf5Megabytes, Latin, u'a')->Unit(benchmark::kMillisecond);

// The waits on the computer's clock, on a screen in memory: the time they take ("Time") and the
// processor time the waiting thread uses meanwhile ("CPU"), which a wait that sleeps keeps small.
class WaitsOnTheClock {
public:
    WaitsOnTheClock()
    {
        values_.ScaleFactor = 1.0f;
        form_.Design(800, 598);
        for (platform::PictureBox* box : {&source_, &dest_}) {
            box->Design(0, 0, 800, 598);
        }
        source_.SetVisible(false);
        source_.SetPicture(platform::MakePicture(platform::Surface(800, 600, platform::Rgb(200, 30, 30))));
        form_.Show();
        app_.RunPending();
    }

    // The title menu's choice of the game: a pause, the dissolve into white and into the game's
    // background, and the wait up to two seconds from the choice.
    void ChooseTheGame()
    {
        const float t = clock_.SecondsSinceMidnight();
        transitions_.Delay(t, 0.5f);
        transitions_.PictureTransition(source_, dest_, services::PictureTransitions::RandomBlocks, 0);
        transitions_.PictureTransition(source_, dest_, services::PictureTransitions::RandomBlocks, 0);
        transitions_.Delay(t, 2.0f);
    }
    // A tutorial page turned in vertical stripes: six phases of at least a tenth of a second.
    void TurnAPageInStripes()
    {
        transitions_.PictureTransition(source_, dest_, services::PictureTransitions::VerticalStripes, 0.1f);
    }

private:
    platform::HeadlessVideo video_{{1024, 768, 15.0f}};
    platform::SystemClock clock_;
    platform::NullTextRenderer text_;
    platform::Application app_{video_, clock_, text_};
    platform::Random random_;
    services::ModuleValues values_;
    services::PictureTransitions transitions_{values_, app_, random_};
    platform::Form form_{app_, platform::ScaleMode::Twips};
    platform::PictureBox dest_{form_};
    platform::PictureBox source_{form_};
};

void ChooseTheGameOnTheTitle(benchmark::State& state)
{
    WaitsOnTheClock waits;
    for (auto _ : state) {
        waits.ChooseTheGame();
    }
}
BENCHMARK(ChooseTheGameOnTheTitle)->Unit(benchmark::kMillisecond)->Iterations(3);

void TurnATutorialPageInStripes(benchmark::State& state)
{
    WaitsOnTheClock waits;
    for (auto _ : state) {
        waits.TurnAPageInStripes();
    }
}
BENCHMARK(TurnATutorialPageInStripes)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
