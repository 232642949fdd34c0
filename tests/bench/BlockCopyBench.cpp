/*
 * Times CopyBlock on surfaces in memory, once as a single window-sized copy and once as the three
 * copies that draw a sprite. The surfaces are built before the timed loops, so their setup stays
 * out of the figures.
 */
#include "platform/toolkit/BlockCopy.h"

#include <benchmark/benchmark.h>

namespace {

using platform::CopyBlock;
using platform::Rgb;
using platform::Surface;

constexpr int WindowWidth = 800;
constexpr int WindowHeight = 600;
constexpr int SpriteSide = 32;

Surface MakeGradient(int width, int height)
{
    Surface surface(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The casts wrap at 256, so x = 300 gives a red of 44.
            surface.Set(x, y, Rgb(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0x40));
        }
    }
    return surface;
}

// A whole window's picture copied onto the window, as a background is put up.
void CopyFullWindow(benchmark::State& state)
{
    const Surface picture = MakeGradient(WindowWidth, WindowHeight);
    Surface window(WindowWidth, WindowHeight);
    for (auto _ : state) {
        CopyBlock(window, 0, 0, WindowWidth, WindowHeight, picture, 0, 0, platform::SRCCOPY);
        // Together with the clobber, this makes the compiler treat the pixels as read, so the copy
        // cannot be dropped.
        benchmark::DoNotOptimize(window.Pixels().data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * WindowWidth * WindowHeight);
}
BENCHMARK(CopyFullWindow);

// One sprite drawn the way the screens draw it: save the background, AND the mask, XOR the sprite.
void DrawSprite32(benchmark::State& state)
{
    Surface window = MakeGradient(WindowWidth, WindowHeight);
    const Surface sprite = MakeGradient(SpriteSide, SpriteSide);
    Surface mask(SpriteSide, SpriteSide, Rgb(255, 255, 255));
    // Black pixels clear the window under the AND, leaving the XOR to put down the sprite's own
    // colours; white ones keep the background.
    mask.FillRect({8, 8, 16, 16}, 0);
    Surface clip(SpriteSide, SpriteSide);
    // Centres the sprite: (800 - 32) / 2 = 384 and (600 - 32) / 2 = 284.
    constexpr int X = 384;
    constexpr int Y = 284;
    for (auto _ : state) {
        CopyBlock(clip, 0, 0, SpriteSide, SpriteSide, window, X, Y, platform::SRCCOPY);
        CopyBlock(window, X, Y, SpriteSide, SpriteSide, mask, 0, 0, platform::SRCAND);
        CopyBlock(window, X, Y, SpriteSide, SpriteSide, sprite, 0, 0, platform::SRCINVERT);
        benchmark::DoNotOptimize(window.Pixels().data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(DrawSprite32);

} // namespace

BENCHMARK_MAIN();
