#include "engine/VantuKey.h"
#include "platform/toolkit/Application.h"
#include "platform/toolkit/Form.h"
#include "platform/toolkit/PictureBox.h"
#include "platform/headless/HeadlessVideo.h"
#include "platform/headless/VirtualClock.h"
#include "tests/engine/CodeUnitPatternRenderer.h"

#include <benchmark/benchmark.h>

#include <initializer_list>

#include <memory>
#include <vector>

using engine::VantuKey;

namespace {

// A shown window with nine 32 x 32 squares that keep their drawing, as the training screens have.
struct Keypad {
    Keypad()
    {
        form.Design(200, 200);
        for (int q = 0; q < 9; ++q) {
            auto square = std::make_unique<platform::PictureBox>(form);
            square->Design(q % 3 * 40, q / 3 * 40, 32, 32);
            square->SetAutoRedraw(true);
            pointers.push_back(square.get());
            squares.push_back(std::move(square));
        }
        for (int n = 0; n < 90; ++n) {
            pictures.push_back(platform::MakePicture(platform::Surface(32, 32, platform::Rgb(0, 0, 255))));
        }
        zeroKey.push_back(pictures.front());
        form.Show();
        app.RunPending();
    }

    platform::HeadlessVideo video;
    platform::VirtualClock clock;
    CodeUnitPatternRenderer text;
    platform::Application app{video, clock, text};
    platform::Form form{app, platform::ScaleMode::Pixels};
    std::vector<std::unique_ptr<platform::PictureBox>> squares;
    std::vector<platform::PictureBox*> pointers;
    std::vector<platform::Picture> pictures;
    std::vector<platform::Picture> zeroKey;
};

// "0" on the surname list of group 1: its six pages are all full.
void KeyPressShowingAFullPage(benchmark::State& state)
{
    Keypad keypad;
    VantuKey engine;
    engine.Initialize(keypad.pointers, keypad.zeroKey, keypad.pictures);
    engine.Reset();
    engine.KeyPress(1);
    engine.KeyPress(0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine.KeyPress(0));
    }
}
BENCHMARK(KeyPressShowingAFullPage);

// GetKeyToPress for a character after the digits typed so far.
void RunGetKeyToPress(benchmark::State& state, std::initializer_list<std::int16_t> typed, const std::u16string& character)
{
    Keypad keypad;
    VantuKey engine;
    engine.Initialize(keypad.pointers, keypad.zeroKey, keypad.pictures);
    engine.Reset();
    for (const std::int16_t digit : typed) {
        engine.KeyPress(digit);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine.GetKeyToPress(character, VantuKey::True));
    }
}

// The last candidate of the 54 on the surname list of group 1, while its first page is shown.
void GetKeyToPressLastPageOfShownList(benchmark::State& state) { RunGetKeyToPress(state, {1, 0}, u"幸"); }
BENCHMARK(GetKeyToPressLastPageOfShownList);

// The same character with nothing typed: its key code is looked up through the whole table.
void GetKeyToPressWithNothingTyped(benchmark::State& state) { RunGetKeyToPress(state, {}, u"幸"); }
BENCHMARK(GetKeyToPressWithNothingTyped);

// A character that no list holds: every list is searched to its end.
void GetKeyToPressForACharacterWithoutKeyCode(benchmark::State& state) { RunGetKeyToPress(state, {}, u"A"); }
BENCHMARK(GetKeyToPressForACharacterWithoutKeyCode);

// A new engine and its table fill.
void InitializeNewEngine(benchmark::State& state)
{
    Keypad keypad;
    for (auto _ : state) {
        auto engine = std::make_unique<VantuKey>();
        benchmark::DoNotOptimize(engine->Initialize(keypad.pointers, keypad.zeroKey, keypad.pictures));
    }
}
BENCHMARK(InitializeNewEngine);

} // namespace

BENCHMARK_MAIN();
