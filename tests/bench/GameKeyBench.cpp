// The game screen's key road: from a digit's KeyPress to the end of its drawing, the screen
// repainted and presented. With a display (DISPLAY set) the screen is presented to it through the
// SDL backend, as the program does; without one, headlessly. The game runs on a virtual clock
// that does not move, so neither its tick nor the cursor flash comes between the keys, and its
// sounds are silent (starting one is a file test and a call).
//
//   bench_GameKeyBench [--benchmark_filter=...]

#include "screens/FrmGame.h"
#include "screens/FrmSetup.h"
#include "screens/ProgramWindows.h"
#include "services/SharedModule.h"

#include "platform/toolkit/Application.h"
#include "platform/toolkit/Bmp.h"
#include "platform/system/Random.h"
#include "platform/audio/SilentAudio.h"
#include "platform/headless/HeadlessRun.h"
#include "platform/headless/VirtualClock.h"
#include "platform/sdl/SdlVideo.h"
#include "platform/text/FontconfigTextRenderer.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// 趙 is typed "1", "0", "1": group 1, its surname list, the first candidate.
constexpr char16_t Character = u'趙';
constexpr std::int64_t TypingOpensMs = 200 * (screens::FrmGame::TickTypingOpens + 1);
const std::u16string ChineseFont = u"AR PL UMing TW";

// Keys typed by the benchmark; the screen goes to the display when there is one.
class BenchVideo final : public platform::VideoBackend {
public:
    BenchVideo()
    {
        std::string error;
        if (std::getenv("DISPLAY") != nullptr) {
            display_ = platform::SdlVideo::Open(error);
        }
    }

    bool Presents() const { return display_ != nullptr; }
    void Type(char16_t character)
    {
        platform::InputEvent press;
        press.Type = platform::InputEvent::Kind::KeyPress;
        press.Character = character;
        input_.push_back(press);
    }

    platform::ScreenMetrics Metrics() override
    {
        return display_ ? display_->Metrics() : platform::ScreenMetrics{1024, 768, 15.0f};
    }
    void Present(const platform::Surface& screen, const platform::Rect& visibleArea) override
    {
        if (display_) {
            display_->Present(screen, visibleArea);
        }
    }
    bool WaitForInput(platform::InputEvent& event, int /*timeoutMs*/) override
    {
        if (display_) {
            // What the desktop sends is not the benchmark's input.
            platform::InputEvent ignored;
            while (display_->WaitForInput(ignored, 0)) {
            }
        }
        if (input_.empty()) {
            return false;
        }
        event = input_.front();
        input_.pop_front();
        return true;
    }
    void SetCursor(platform::CursorShape) override {}
    void SetHandCursorPicture(const platform::Picture&, int, int) override {}
    void SetIcon(const platform::Picture&) override {}

private:
    std::unique_ptr<platform::SdlVideo> display_;
    std::deque<platform::InputEvent> input_;
};

// A program folder of its own with one long article of the one character and the game sounds.
class ProgramFolder {
public:
    ProgramFolder()
    {
        path_ = std::filesystem::temp_directory_path() / ("dravik-game-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path_ / "DOCTEST");
        std::filesystem::create_directories(path_ / "MEDIA");
        std::string article = "\xFF\xFE";
        for (int i = 0; i < 16000; ++i) {
            article.push_back(static_cast<char>(Character & 0xFF));
            article.push_back(static_cast<char>(Character >> 8));
        }
        std::ofstream(path_ / "DOCTEST" / "BENCH.B5", std::ios::binary) << article;
        for (const char* sound : {"01000002", "02000001", "03000001"}) {
            std::ofstream(path_ / "MEDIA" / (std::string(sound) + ".WAV"), std::ios::binary) << "RIFF";
        }
    }
    ~ProgramFolder()
    {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    std::string Path() const { return path_.string() + "/"; }

private:
    std::filesystem::path path_;
};

// The game screen with typing open, as the title menu shows it.
struct RunningGame {
    RunningGame()
    {
        clock.SetReadStep(0);
        module.AppPath = folder.Path();
        module.ScaleFactor = video.Metrics().TwipsPerPixel / 15.0f;
        windows.Setup().LblFontName.SetCaption(ChineseFont);
        windows.ClipArt();
        windows.Game().Show();
        platform::AdvanceAndRun(app, clock, TypingOpensMs + 10);
    }

    // Types keys and handles them, every drawing presented.
    void Type(std::u16string_view keys)
    {
        for (const char16_t key : keys) {
            video.Type(key);
        }
        app.RunPending();
    }
    int Column() { return windows.Game().View.CursorPos % 16 / 2; }

    ProgramFolder folder;
    BenchVideo video;
    platform::VirtualClock clock;
    platform::FontconfigTextRenderer text;
    platform::Application app{video, clock, text};
    platform::Random random;
    platform::SilentAudio audio{clock};
    services::SharedModule module{app, random, audio.Sounds(), audio.Music(), platform::LoadPictureFile};
    screens::ProgramWindows windows{app, module, screens::StartupFacts{folder.Path(), false}};
};

void Label(benchmark::State& state, const RunningGame& game)
{
    state.SetLabel(game.video.Presents() ? "presented on the display" : "headless");
}

// "1" with nothing typed: the nine squares get the characteristic pictures of group 1.
void KeyCodeDigit(benchmark::State& state)
{
    RunningGame game;
    for (auto _ : state) {
        game.Type(u"1");
        state.PauseTiming();
        game.Type(u".");
        state.ResumeTiming();
    }
    Label(state, game);
}
BENCHMARK(KeyCodeDigit)->Unit(benchmark::kMicrosecond)->Iterations(3000);

// The digit that picks the cursor character in columns 0 to 6: the right sound, the finger
// moved, the squares cleared, the character recoloured, the engine reset.
void CharacterInsideALine(benchmark::State& state)
{
    RunningGame game;
    for (auto _ : state) {
        state.PauseTiming();
        if (game.Column() == 7) {
            game.Type(u"101");
        }
        game.Type(u"10");
        state.ResumeTiming();
        game.Type(u"1");
    }
    Label(state, game);
}
BENCHMARK(CharacterInsideALine)->Unit(benchmark::kMicrosecond)->Iterations(3000);

// The digit that picks the last character of a line: both lines drawn anew.
void CharacterThatFinishesTheLine(benchmark::State& state)
{
    RunningGame game;
    for (auto _ : state) {
        state.PauseTiming();
        while (game.Column() != 7) {
            game.Type(u"101");
        }
        game.Type(u"10");
        state.ResumeTiming();
        game.Type(u"1");
    }
    Label(state, game);
}
BENCHMARK(CharacterThatFinishesTheLine)->Unit(benchmark::kMicrosecond)->Iterations(1500);

} // namespace

BENCHMARK_MAIN();
