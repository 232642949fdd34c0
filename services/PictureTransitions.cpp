#include "services/PictureTransitions.h"

#include "platform/toolkit/BlockCopy.h"
#include "platform/toolkit/DeviceContext.h"
#include "platform/toolkit/Form.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace services {

namespace {

constexpr float SecondsPerDay = 86400.0f;
constexpr double CoverFactor = 1.05;
// A wait sleeps between its readings of the clock: in these short sleeps where the next reading
// may already end it, and no longer than the long one at a time, so that a time of day set anew
// meanwhile (by hand or by the network) ends it as soon after as the reading that sees it.
constexpr std::chrono::microseconds ShortSleep{250};
constexpr std::chrono::microseconds LongestSleep{100000};

std::int16_t RoundToInt16(double value) { return static_cast<std::int16_t>(std::nearbyint(value)); }

} // namespace

PictureTransitions::Extent PictureTransitions::EffectExtent(const platform::PictureBox& Dest) const
{
    const platform::Form& owner = Dest.Owner();
    // Twips become pixels by one divisor for both sides, as designed at 15 twips a pixel.
    const float divisor = values_.ScaleFactor * 15.0f;
    // At scale factor 1, a box 9600 twips wide is 9600 / 15 = 640 pixels, which the factor 1.05
    // extends to 672.
    const float widthPixels = owner.UnitsToTwips(Dest.Width()) / divisor;
    const float heightPixels = owner.UnitsToTwips(Dest.Height()) / divisor;
    return {RoundToInt16(widthPixels * CoverFactor), RoundToInt16(heightPixels * CoverFactor)};
}

std::vector<platform::Rect> PictureTransitions::StripeCopies(std::int16_t effect, int phase, Extent extent)
{
    std::vector<platform::Rect> copies;
    if (effect == VerticalStripes || effect == CrossedStripes) {
        // The phases interleave: phase 2 copies columns 2, 8, 14 and so on, so all six together
        // cover columns 0 to W without repeating one.
        for (int x = phase; x <= extent.W; x += Phases) {
            copies.push_back({x, 0, 1, extent.H});
        }
    }
    if (effect == HorizontalStripes || effect == CrossedStripes) {
        for (int y = phase; y <= extent.H; y += Phases) {
            copies.push_back({0, y, extent.W, 1});
        }
    }
    return copies;
}

platform::Rect PictureTransitions::BlockRect(int block, Extent extent)
{
    // Whole-number division drops the remainder: a width of 672 gives blocks of 21 pixels, but 671
    // gives 20, which reach only 640 pixels across.
    const int bw = extent.W / GridColumns;
    const int bh = extent.H / GridRows;
    return {(block % GridColumns) * bw, (block / GridColumns) * bh, bw, bh};
}

std::array<std::int16_t, PictureTransitions::BlockCount> PictureTransitions::ShuffledBlockOrder()
{
    std::array<std::int16_t, BlockCount> order{};
    for (int i = 0; i < BlockCount; ++i) {
        order[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i);
    }
    // Swapping only rearranges the numbers, so each block is still drawn exactly once.
    for (std::size_t i = 0; i < order.size(); ++i) {
        const float r = random_.Next();
        // Worked out in single precision, as the blocks always were: 0 to 766, never 767.
        const auto j = static_cast<std::size_t>(767.0f * r);
        std::swap(order[i], order[j]);
    }
    return order;
}

void PictureTransitions::Copy(platform::PictureBox& source, platform::PictureBox& dest, const platform::Rect& area)
{
    platform::BitBlt(dest.Dc(), area.Left, area.Top, area.Width, area.Height, source.Dc(), area.Left, area.Top,
                     platform::SRCCOPY);
}

void PictureTransitions::PictureTransition(platform::PictureBox& Source, platform::PictureBox& Dest,
                                           std::int16_t Effect, float StepDelay)
{
    Dest.SetAutoRedraw(false); // straight onto the screen
    Source.SetAutoRedraw(true); // its image holds its picture, or its background colour
    Dest.SetVisible(true);
    const Extent extent = EffectExtent(Dest);
    platform::Clock& clock = app_.Clock();
    float t = clock.SecondsSinceMidnight();

    switch (Effect) {
    case VerticalStripes:
    case HorizontalStripes:
    case CrossedStripes:
        for (int phase = 0; phase < Phases; ++phase) {
            for (const platform::Rect& stripe : StripeCopies(Effect, phase, extent)) {
                Copy(Source, Dest, stripe);
            }
            // The wait counts from the step's start, so time spent drawing is part of StepDelay
            // rather than added to it.
            Delay(t, StepDelay);
            t = clock.SecondsSinceMidnight();
        }
        break;
    case RandomBlocks: {
        const std::array<std::int16_t, BlockCount> order = ShuffledBlockOrder();
        // The pause is StepDelay rounded (halves to even) and divided by 4: 0 below 3.5 seconds.
        const auto pause = static_cast<float>(static_cast<int>(std::nearbyint(StepDelay)) / 4);
        for (int i = 0; i < BlockCount; ++i) {
            Copy(Source, Dest, BlockRect(order[static_cast<std::size_t>(i)], extent));
            // The pauses follow i = 0, 64 and so on up to 704, twelve in all.
            if (i % BlocksPerPause == 0) {
                Delay(t, pause);
                t = clock.SecondsSinceMidnight();
            }
        }
        break;
    }
    default:
        break;
    }
    Dest.SetPicture(Source.Picture());
    app_.PresentIfChanged();
}

void PictureTransitions::Delay(float FromTime, float Seconds)
{
    platform::Clock& clock = app_.Clock();
    const float end = FromTime + Seconds;
    for (;;) {
        float t = clock.SecondsSinceMidnight();
        if (t < FromTime) {
            t += SecondsPerDay; // past midnight
        }
        if (t > end) {
            return;
        }
        // No event is handled, but what has been drawn is shown as it is drawn.
        app_.PresentIfChanged();
        clock.Sleep(UntilNextReading(t, end));
    }
}

// A reading rounds the time to the nearest value the float holds, and the first reading above
// the end comes half a step of those values past the end: sleeping for the end minus the reading
// never sleeps past that moment. Within the reading's last step, where that difference is 0, the
// wait goes on in short sleeps; so does it up to a present that falls due, whose millisecond
// count may lag the time by up to one.
std::chrono::microseconds PictureTransitions::UntilNextReading(float reading, float end) const
{
    using std::chrono::microseconds;
    const auto untilEnd = microseconds(static_cast<std::int64_t>((static_cast<double>(end) - reading) * 1e6));
    microseconds sleep = std::min(untilEnd, LongestSleep);
    if (const auto due = app_.PresentDue()) {
        const std::int64_t untilPresentMs = *due - app_.Clock().MonotonicMs() - 1;
        sleep = std::min(sleep, microseconds(std::max<std::int64_t>(untilPresentMs, 0) * 1000));
    }
    return std::max(sleep, ShortSleep);
}

} // namespace services
