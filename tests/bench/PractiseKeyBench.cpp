// The practice screen's key road, from a digit's KeyPress to the end of its drawing: the
// handler, the repaint of what it changed and the presenting of the screen. Three digits: one
// that extends the key code, one that finishes a character inside a line (one character
// recoloured) and one that finishes the line (both lines drawn anew).
//
// On the headless backend by default. With --sdl the same keys run on the real display (an X
// server, e.g. Xvfb; measure-practise-keys.sh starts one), where presenting copies the program's
// visible area, the whole screen once the white backdrop shows, into its window.

#include "screens/ArticleView.h"
#include "screens/FrmClipArt.h"
#include "screens/FrmPractise.h"
#include "screens/FrmSetup.h"
#include "screens/ProgramWindows.h"

#include "services/SharedModule.h"

#include "platform/toolkit/Application.h"
#include "platform/toolkit/Bmp.h"
#include "platform/system/Random.h"
#include "platform/system/SystemClock.h"
#include "platform/headless/HeadlessVideo.h"
#include "platform/headless/VirtualClock.h"
#include "platform/sdl/SdlVideo.h"
#include "platform/text/FontconfigTextRenderer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct SilentSound final : platform::SoundPlayer {
    void PlayFile(const std::string&) override {}
};

struct SilentMusic final : platform::MusicDevice {
    int SendCommand(std::string_view, char* answer, std::size_t answerSize) override
    {
        if (answer != nullptr && answerSize > 0) {
            answer[0] = '\0';
        }
        return 0;
    }
};

// 三 (7 9 0, then key 1) throughout, so that every column holds a character typed the same way.
constexpr const char16_t* KeyCode = u"790";
constexpr char16_t FinishingKey = u'1';

// The whole program with practice open on one article, in a program folder of its own.
class PractiseProgram {
public:
    PractiseProgram(platform::VideoBackend& video, platform::Clock& clock)
        : folder_(std::filesystem::temp_directory_path() / ("dravik-practise-bench-" + std::to_string(getpid()))),
          app_(video, clock, text_), module_(app_, random_, sound_, music_, platform::LoadPictureFile),
          windows_(app_, module_, screens::StartupFacts{folder_.string() + "/", false})
    {
        std::filesystem::create_directories(folder_ / "DOCEX");
        std::ofstream article(folder_ / "DOCEX" / "BENCH.B5", std::ios::binary);
        article << "\xFF\xFE";
        for (int i = 0; i < 1000; ++i) {
            article << "\x09\x4E"; // 三
        }
        article.close();
        module_.AppPath = folder_.string() + "/";
        module_.CrLf = u"\r\n";
        module_.ScaleFactor = video.Metrics().TwipsPerPixel / 15.0f;
        windows_.Setup().LblFontName.SetCaption(u"AR PL Mingti2L Big5");
        // The white backdrop over the whole screen, as once the setup dialog has closed.
        screens::FrmClipArt& backdrop = windows_.ClipArt();
        backdrop.Move(0, 0, app_.ScreenWidthTwips(), app_.ScreenHeightTwips());
        backdrop.Show();
        windows_.Practise().Show();
        app_.RunPending();
        // Flash ticks would fall among the keys on the real clock.
        windows_.Practise().View.TmrArticleFlash.SetEnabled(false);
    }
    ~PractiseProgram()
    {
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
    }

    // One key through the window's KeyPress, then the repaint and the presenting that follow it.
    void Key(char16_t character)
    {
        windows_.Practise().OnKeyPress(static_cast<std::int16_t>(character));
        app_.RunPending();
    }
    void Keys(std::u16string_view characters)
    {
        for (const char16_t c : characters) {
            Key(c);
        }
    }
    screens::ArticleView& View() { return windows_.Practise().View; }

private:
    std::filesystem::path folder_;
    platform::FontconfigTextRenderer text_;
    platform::Application app_;
    platform::Random random_;
    SilentSound sound_;
    SilentMusic music_;
    services::SharedModule module_;
    screens::ProgramWindows windows_;
};

// The least of the repetitions: the figure least disturbed by other work on the computer.
double Least(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }

// The display of the run: headless unless --sdl asked for the real one.
bool UseSdl = false;

struct Display {
    Display()
    {
        if (UseSdl) {
            std::string error;
            sdl = platform::SdlVideo::Open(error);
            if (!sdl) {
                std::fprintf(stderr, "no display: %s\n", error.c_str());
            }
        }
    }
    platform::VideoBackend* Video() { return UseSdl ? static_cast<platform::VideoBackend*>(sdl.get()) : &headless; }
    platform::Clock& Clock() { return UseSdl ? static_cast<platform::Clock&>(system) : virtualClock; }

    platform::HeadlessVideo headless{{1280, 1024, 15.0f}};
    std::unique_ptr<platform::SdlVideo> sdl;
    platform::VirtualClock virtualClock;
    platform::SystemClock system;
};

Display& TheDisplay()
{
    static Display display;
    return display;
}

std::unique_ptr<PractiseProgram> OpenPractise(benchmark::State& state)
{
    Display& display = TheDisplay();
    if (display.Video() == nullptr) {
        state.SkipWithError("no display");
        return nullptr;
    }
    return std::make_unique<PractiseProgram>(*display.Video(), display.Clock());
}

// The group digit: the keypad shows the group's characteristics, two prompt lines change.
void KeyCodeDigit(benchmark::State& state)
{
    auto program = OpenPractise(state);
    if (!program) {
        return;
    }
    for (auto _ : state) {
        program->Key(KeyCode[0]);
        state.PauseTiming();
        program->Key(u'.');
        state.ResumeTiming();
    }
}
BENCHMARK(KeyCodeDigit)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Least);

// The last digit of a character in column 0: sound, finger, one character recoloured, prompts,
// keypad reset.
void CharacterInsideALine(benchmark::State& state)
{
    auto program = OpenPractise(state);
    if (!program) {
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        program->Keys(KeyCode);
        state.ResumeTiming();
        program->Key(FinishingKey);
        state.PauseTiming();
        program->Key(u'\b');
        state.ResumeTiming();
    }
}
BENCHMARK(CharacterInsideALine)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Least);

// The last digit of the eighth character: both article lines drawn anew from the next line.
void CharacterEndingALine(benchmark::State& state)
{
    auto program = OpenPractise(state);
    if (!program) {
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        // Back to the last column of the first line, as if skipped there.
        screens::ArticleView& view = program->View();
        view.StepCursor(static_cast<std::int16_t>(-view.CursorPos));
        view.DrawArticleLines();
        view.StepCursor(14);
        program->Keys(KeyCode);
        state.ResumeTiming();
        program->Key(FinishingKey);
    }
}
BENCHMARK(CharacterEndingALine)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Least);

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--sdl") == 0) {
            UseSdl = true;
            for (int j = i; j + 1 < argc; ++j) {
                argv[j] = argv[j + 1];
            }
            --argc;
            break;
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
