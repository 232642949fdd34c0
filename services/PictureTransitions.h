#pragma once

#include "services/ModuleValues.h"

#include "platform/toolkit/Application.h"
#include "platform/toolkit/PictureBox.h"
#include "platform/system/Random.h"
#include "platform/toolkit/Rect.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

namespace services {

// Replaces what a picture box on screen shows by another box's picture, step by step, and the
// busy-wait pause between the steps. Both hold the program: no event is handled meanwhile,
// and only what they draw is shown.
class PictureTransitions {
public:
    static constexpr std::int16_t VerticalStripes = 13;
    static constexpr std::int16_t HorizontalStripes = 14;
    static constexpr std::int16_t RandomBlocks = 15;
    static constexpr std::int16_t CrossedStripes = 16;
    static constexpr int Phases = 6;
    static constexpr int GridColumns = 32;
    static constexpr int GridRows = 24;
    static constexpr int BlockCount = GridColumns * GridRows;
    // Random blocks pause after the first block and after every further run of this many.
    static constexpr int BlocksPerPause = 64;

    // The width and height in pixels over which an effect draws.
    struct Extent {
        std::int16_t W = 0;
        std::int16_t H = 0;
    };

    PictureTransitions(const ModuleValues& values, platform::Application& app, platform::Random& random)
        : values_(values), app_(app), random_(random)
    {
    }

    // Afterwards Dest is visible and shows Source's picture, which it has as its own; Dest's
    // persistent drawing is off and Source's on. Effect 13 to 16 draws step by step with at
    // least StepDelay seconds from one step's start to the next; any other effect at once.
    void PictureTransition(platform::PictureBox& Source, platform::PictureBox& Dest, std::int16_t Effect,
                           float StepDelay);

    // Returns at the first clock reading above FromTime + Seconds (seconds since midnight; a
    // reading below FromTime counts as one of the next day). Handles no events; between its
    // readings it shows what has been drawn, and sleeps.
    void Delay(float FromTime, float Seconds);

    // Dest's size in pixels times 1.05, rounded (halves to even): the 1.05 is intended, so the
    // grid of whole blocks covers the box.
    Extent EffectExtent(const platform::PictureBox& Dest) const;
    // The columns (effect 13), rows (14) or both (16) that one phase copies.
    static std::vector<platform::Rect> StripeCopies(std::int16_t effect, int phase, Extent extent);
    // Block b of the grid: column b mod 32, row b div 32.
    static platform::Rect BlockRect(int block, Extent extent);

private:
    std::array<std::int16_t, BlockCount> ShuffledBlockOrder();
    void Copy(platform::PictureBox& source, platform::PictureBox& dest, const platform::Rect& area);
    // How long a wait that read the clock may sleep before its next reading, which is to come
    // at the end of the wait or when what has been drawn is due to be shown.
    std::chrono::microseconds UntilNextReading(float reading, float end) const;

    const ModuleValues& values_;
    platform::Application& app_;
    platform::Random& random_;
};

} // namespace services
