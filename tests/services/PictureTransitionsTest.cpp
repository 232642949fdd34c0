#include "ServicesFixture.h"

#include "services/PictureTransitions.h"

#include "platform/toolkit/Form.h"
#include "platform/toolkit/PictureBox.h"
#include "platform/system/Random.h"
#include "platform/toolkit/Timer.h"

#include <chrono>
#include <cmath>
#include <functional>
#include <set>
#include <vector>

using platform::Color;
using platform::Rgb;
using services::PictureTransitions;
using Extent = PictureTransitions::Extent;

namespace {

constexpr Color OldPicture = Rgb(0, 0, 255);
constexpr Color NewPicture = Rgb(255, 0, 0);

// A screen that lets the test look at every frame presented.
class FrameWatchingVideo final : public platform::VideoBackend {
public:
    platform::ScreenMetrics Metrics() override { return {1024, 768, 15.0f}; }
    void Present(const platform::Surface& screen, const platform::Rect&) override
    {
        if (OnFrame) {
            OnFrame(screen);
        }
    }
    bool WaitForInput(platform::InputEvent&, int) override { return false; }
    void SetCursor(platform::CursorShape) override {}
    void SetHandCursorPicture(const platform::Picture&, int, int) override {}
    void SetIcon(const platform::Picture&) override {}

    std::function<void(const platform::Surface&)> OnFrame;
};

class PictureTransitionsTest : public ::testing::Test {
protected:
    PictureTransitionsTest()
    {
        // The fitting factor for a display of 15 twips a pixel, which is what video reports.
        values.ScaleFactor = 1.0f;
        form.Design(800, 598);
        dest.Design(0, 0, 800, 598);
        source.Design(0, 0, 800, 598);
        source.SetVisible(false);
        // The pictures are 600 pixels high and the box 598, so they cover it down to its last row.
        dest.SetPicture(Solid(800, 600, OldPicture));
        newPicture = Solid(800, 600, NewPicture);
        source.SetPicture(newPicture);
        form.Show();
        // Paints the window once, so that a test starts with the old picture on the screen and not
        // just assigned to dest.
        app.RunPending();
    }

    static platform::Picture Solid(int w, int h, Color c)
    {
        return platform::MakePicture(platform::Surface(w, h, c));
    }
    // Dest's pixel on the screen (the window stands at the screen's top-left corner).
    Color Shown(int x, int y) const { return app.Screen().At(x, y); }
    // Compares all 800 x 598 pixels of the box, so one stripe or block left out is enough to fail.
    bool DestShowsOnly(Color c) const
    {
        for (int y = 0; y < 598; ++y) {
            for (int x = 0; x < 800; ++x) {
                if (Shown(x, y) != c) {
                    return false;
                }
            }
        }
        return true;
    }
    // Gives the virtual milliseconds that pass during the call. Real computing time does not
    // count, so tight upper bounds hold on a slow machine too.
    std::int64_t TimedTransition(std::int16_t effect, float stepDelay)
    {
        const std::int64_t start = clock.MonotonicMs();
        transitions.PictureTransition(source, dest, effect, stepDelay);
        return clock.MonotonicMs() - start;
    }

    // The members below are built in this order and destroyed in reverse: app needs video, clock
    // and text, and the form and boxes need app.
    FrameWatchingVideo video;
    platform::VirtualClock clock;
    platform::NullTextRenderer text;
    platform::Application app{video, clock, text};
    platform::Random random;
    services::ModuleValues values;
    PictureTransitions transitions{values, app, random};
    platform::Form form{app, platform::ScaleMode::Twips};
    platform::PictureBox dest{form};
    platform::PictureBox source{form};
    platform::Picture newPicture;
};

} // namespace

TEST_F(PictureTransitionsTest, EffectsCoverTheWholeBoxWithBlocksAndStripesOfTheWidenedExtent)
{
    // 800 * 1.05 is 840, and 598 * 1.05 is 627.9, which comes out as 628.
    EXPECT_EQ(transitions.EffectExtent(dest).W, 840);
    EXPECT_EQ(transitions.EffectExtent(dest).H, 628);
    const Extent extent{840, 628};
    // The 768 blocks form 32 columns and 24 rows: 840 / 32 and 628 / 24 both give 26 whole pixels.
    // Block 767 is the last one, at 31 * 26 = 806 and 23 * 26 = 598, so the blocks reach to 832
    // and 624, past the box's edges.
    EXPECT_EQ(PictureTransitions::BlockRect(0, extent), (platform::Rect{0, 0, 26, 26}));
    EXPECT_EQ(PictureTransitions::BlockRect(767, extent), (platform::Rect{806, 598, 26, 26}));
    // Without the factor 1.05 the blocks would end 22 pixels above the box's bottom edge.
    EXPECT_EQ(PictureTransitions::BlockRect(767, Extent{800, 598}).Bottom(), 576);

    struct Case {
        std::int16_t Effect;
        std::size_t Copies;
    };
    // Positions run from 0 up to and including the extent, which gives 841 columns for 13 and 629
    // rows for 14. Effect 16 draws both, 841 + 629 = 1470. Effect 15 works with blocks and 12 is
    // unknown, so neither has stripes.
    for (const Case c : {Case{13, 841}, Case{14, 629}, Case{16, 1470}, Case{15, 0}, Case{12, 0}}) {
        std::size_t copies = 0;
        for (int phase = 0; phase < PictureTransitions::Phases; ++phase) {
            copies += PictureTransitions::StripeCopies(c.Effect, phase, extent).size();
        }
        EXPECT_EQ(copies, c.Copies) << c.Effect;
    }
    const auto firstColumns = PictureTransitions::StripeCopies(13, 0, extent);
    EXPECT_EQ(firstColumns.front(), (platform::Rect{0, 0, 1, 628}));
    EXPECT_EQ(firstColumns.back(), (platform::Rect{840, 0, 1, 628})); // up to and including W
}

// The box is designed as 800 * 15 = 12000 twips wide, which would be 1000 pixels at 12 twips each.
// Scaled by 0.8 it is 9600 twips, 800 pixels again, so the extent must match the one on the other
// display.
TEST_F(PictureTransitionsTest, ExtentIsTheSameOnADisplayOf12TwipsAPixel)
{
    platform::HeadlessVideo video12({1024, 768, 12.0f});
    platform::Application app12{video12, clock, text};
    services::ModuleValues values12;
    values12.ScaleFactor = 0.8f;
    PictureTransitions transitions12{values12, app12, random};
    platform::Form form12{app12, platform::ScaleMode::Twips};
    platform::PictureBox box{form12};
    box.Design(0, 0, 800, 598);
    box.SetWidth(box.Width() * values12.ScaleFactor); // as the window's load scales it
    box.SetHeight(box.Height() * values12.ScaleFactor);
    const Extent extent = transitions12.EffectExtent(box);
    EXPECT_EQ(extent.W, 840);
    EXPECT_EQ(extent.H, 628);
}

TEST_F(PictureTransitionsTest, EveryEffectEndsWithTheNewPictureShownAndOwned)
{
    for (const std::int16_t effect : {std::int16_t{13}, std::int16_t{14}, std::int16_t{15}, std::int16_t{16}}) {
        dest.SetPicture(Solid(800, 600, OldPicture));
        // These three settings are the opposite of what is expected after the transition, so the
        // checks below can only pass if the transition changes them itself.
        dest.SetAutoRedraw(true);
        dest.SetVisible(false);
        source.SetAutoRedraw(false);
        app.RunPending();
        transitions.PictureTransition(source, dest, effect, 0);
        // Before any repaint: what the screen shows is what the effect drew.
        EXPECT_TRUE(DestShowsOnly(NewPicture)) << effect;
        EXPECT_TRUE(dest.Visible());
        EXPECT_FALSE(dest.AutoRedraw());
        EXPECT_TRUE(source.AutoRedraw());
        EXPECT_EQ(dest.Picture(), newPicture);
    }
}

TEST_F(PictureTransitionsTest, UnknownEffectTakesTheNewPictureAtOnceWithoutDrawing)
{
    for (const std::int16_t effect : {std::int16_t{12}, std::int16_t{17}}) {
        dest.SetPicture(Solid(800, 600, OldPicture));
        app.RunPending();
        // A delay of 5 seconds is passed on purpose: were it used for an unknown effect, thousands
        // of milliseconds would show here.
        EXPECT_LE(TimedTransition(effect, 5.0f), 1) << effect; // one clock reading, no pause
        EXPECT_TRUE(DestShowsOnly(OldPicture)) << effect;
        EXPECT_EQ(dest.Picture(), newPicture);
        // The picture has been assigned but not painted. The repaint that brings it to the screen
        // happens here.
        app.RunPending();
        EXPECT_TRUE(DestShowsOnly(NewPicture)) << effect;
    }
}

TEST_F(PictureTransitionsTest, StripesAreShownPhaseByPhaseAsTheyAreDrawn)
{
    struct Case {
        std::int16_t Effect;
        bool Columns;
        bool Rows;
    };
    for (const Case c : {Case{13, true, false}, Case{14, false, true}, Case{16, true, true}}) {
        dest.SetPicture(Solid(800, 600, OldPicture));
        app.RunPending();
        std::set<int> firstColumns;
        std::set<int> firstRows;
        bool seen = false;
        // Keeps the stripes of the first frame that has any red pixel on the two probe lines.
        // Frames before it leave both sets empty and are passed over, and later ones are ignored
        // because seen stays true.
        video.OnFrame = [&](const platform::Surface& screen) {
            if (seen) {
                return;
            }
            for (int x = 0; x < 800; ++x) {
                // 301 is 50 * 6 + 1, so with effect 16 no row stripe of phase 0 lies here to make
                // all columns look red. Column 401, which is 66 * 6 + 5, serves the rows in the
                // same way.
                if (screen.At(x, 301) == NewPicture) {
                    firstColumns.insert(x);
                }
            }
            for (int y = 0; y < 598; ++y) {
                if (screen.At(401, y) == NewPicture) {
                    firstRows.insert(y);
                }
            }
            seen = !firstColumns.empty() || !firstRows.empty();
        };
        transitions.PictureTransition(source, dest, c.Effect, 0.1f);
        // The callback refers to locals of this loop pass, so it must be gone before they are.
        video.OnFrame = nullptr;

        std::set<int> everySixthColumn;
        for (int x = 0; x < 800; x += 6) {
            everySixthColumn.insert(x);
        }
        std::set<int> everySixthRow;
        for (int y = 0; y < 598; y += 6) {
            everySixthRow.insert(y);
        }
        // The first frame shows phase 0: every sixth column, or row, from 0 (row 301 and column 401
        // are no stripes of it).
        EXPECT_EQ(firstColumns, c.Columns ? everySixthColumn : std::set<int>{}) << c.Effect;
        EXPECT_EQ(firstRows, c.Rows ? everySixthRow : std::set<int>{}) << c.Effect;
    }
}

TEST_F(PictureTransitionsTest, PausesFollowTheStepDelayOnTheClock)
{
    struct Case {
        std::int16_t Effect;
        float StepDelay;
        std::int64_t AtLeastMs;
        std::int64_t BelowMs;
    };
    // The stripe effects pause for the delay itself in each of six phases. Effect 15 rounds the
    // delay first and then divides by 4 in whole numbers: cutting 3.5 down to 3 would give no
    // pause at all, and 7.5 cut to 7 would give 1 second instead of 2.
    const Case cases[] = {
        {13, 0.1f, 600, 660},     // six phases of at least 0.1 seconds
        {16, 1.0f, 6000, 6060},
        {14, 0.0f, 0, 60},        // each pause only waits for a higher reading
        {15, 0.1f, 0, 100},       // 0.1 rounds to 0
        {15, 2.5f, 0, 100},       // 2.5 rounds to 2, and 2 div 4 is 0
        {15, 3.5f, 12000, 12100}, // 3.5 rounds to 4: twelve pauses of 1 second
        {15, 7.5f, 24000, 24100}, // 7.5 rounds to 8: twelve pauses of 2 seconds
    };
    for (const Case& c : cases) {
        const std::int64_t elapsed = TimedTransition(c.Effect, c.StepDelay);
        EXPECT_GE(elapsed, c.AtLeastMs) << c.Effect << " " << c.StepDelay;
        // The upper bound leaves room for the small steps the clock makes when it is read, but not
        // for one more pause.
        EXPECT_LT(elapsed, c.BelowMs) << c.Effect << " " << c.StepDelay;
    }
}

TEST_F(PictureTransitionsTest, BlockOrderTakesItsNumbersFromTheProgramsGenerator)
{
    // A copy of the generator carries its state, so both give the same numbers until one of them
    // draws more often.
    platform::Random expected = random;
    transitions.PictureTransition(source, dest, 13, 0);
    EXPECT_EQ(random.Next(), expected.Next()); // stripes draw no number

    // Copied afresh, since the state to compare with is the one just before this transition.
    expected = random;
    transitions.PictureTransition(source, dest, 15, 0);
    for (int i = 0; i < PictureTransitions::BlockCount; ++i) {
        expected.Next();
    }
    EXPECT_EQ(random.Next(), expected.Next()); // one number per block
}

TEST_F(PictureTransitionsTest, DelayWaitsOnTheClockAcrossMidnight)
{
    clock.SetReadStep(1.0);
    // Starts 0.2 seconds before midnight, so a delay of 0.5 ends 0.3 seconds into the new day. The
    // reading falls back to 0 on the way and never gets to 86400.3, so a plain comparison with
    // start plus delay would not end.
    clock.SetTimeOfDay(86400.0 - 0.2);
    transitions.Delay(clock.SecondsSinceMidnight(), 0.5f);
    const float after = clock.SecondsSinceMidnight();
    // The bounds are loose because a float near 86400 moves in steps of about 0.008 seconds.
    EXPECT_GT(after, 0.29f);
    EXPECT_LT(after, 0.32f);

    // An end that already lies behind: one reading of the clock.
    const float from = clock.SecondsSinceMidnight();
    // The delay would have ended 2 seconds after from, and 3 have gone by.
    clock.Advance(3000);
    const std::int64_t start = clock.MonotonicMs();
    transitions.Delay(from, 2.0f);
    EXPECT_EQ(clock.MonotonicMs() - start, 1);
}

TEST_F(PictureTransitionsTest, DelayHandlesNoEventsOrTimers)
{
    int ticks = 0;
    platform::Timer timer(form);
    timer.SetInterval(100);
    timer.Tick = [&] { ++ticks; };
    timer.SetEnabled(true);
    // Half a second covers several intervals of 100 ms, yet no tick may run inside the wait.
    transitions.Delay(clock.SecondsSinceMidnight(), 0.5f);
    EXPECT_EQ(ticks, 0);
    app.RunPending();
    EXPECT_EQ(ticks, 1); // the tick that fell due meanwhile comes afterwards, once
}

namespace {

// A clock that moves only by the time each reading takes and by the time slept, and remembers
// every reading of the time of day with the exact moment it was taken.
class ReadingsClock final : public platform::Clock {
public:
    struct Reading {
        double AtSeconds; // the exact time of day of the reading
        float Value;
    };

    float SecondsSinceMidnight() override
    {
        const double now = std::fmod(TimeOfDay(), 86400.0);
        Readings.push_back({now, static_cast<float>(now)});
        nowUs_ += ReadUs;
        return Readings.back().Value;
    }
    int CurrentMinute() override { return static_cast<int>(TimeOfDay() / 60.0) % 60; }
    int CurrentSecond() override { return static_cast<int>(TimeOfDay()) % 60; }
    std::int64_t MonotonicMs() override { return static_cast<std::int64_t>(nowUs_ / 1000.0); }
    void Sleep(std::chrono::microseconds duration) override
    {
        nowUs_ += static_cast<double>(duration.count());
        SleptUs += static_cast<double>(duration.count());
    }

    double TimeOfDay() const { return dayStartSeconds_ + nowUs_ / 1e6; }
    void SetTimeOfDay(double seconds) { dayStartSeconds_ = seconds - nowUs_ / 1e6; }

    double ReadUs = 2.0;
    double SleptUs = 0;
    std::vector<Reading> Readings;

private:
    double dayStartSeconds_ = 70000.0;
    double nowUs_ = 0;
};

// The waits sleep between their readings of the clock where they once spun on it; everything
// else is the same.
class SleepingWaitTest : public ::testing::Test {
protected:
    FrameWatchingVideo video;
    ReadingsClock clock;
    platform::NullTextRenderer text;
    platform::Application app{video, clock, text};
    platform::Random random;
    services::ModuleValues values;
    PictureTransitions transitions{values, app, random};
};

} // namespace

TEST_F(SleepingWaitTest, DelaySleepsAndEndsAtTheFirstReadingAboveItsEnd)
{
    struct Case {
        double StartSeconds;
        float Seconds;
    };
    // Pauses of the title menu and the tutorial, at times of day where a reading's step is a
    // 1/256 and a 1/128 of a second, and one across midnight.
    const Case cases[] = {{43200.0, 0.0f}, {70000.0, 0.0f}, {70000.4, 0.1f}, {43200.0, 0.5f},
                          {70000.0, 2.0f}, {86399.8, 0.5f}};
    for (const Case& c : cases) {
        clock.SetTimeOfDay(c.StartSeconds);
        const float from = clock.SecondsSinceMidnight();
        clock.Readings.clear();
        clock.SleptUs = 0;
        transitions.Delay(from, c.Seconds);

        const auto& readings = clock.Readings;
        ASSERT_GE(readings.size(), 2u);
        const auto passed = [&](const ReadingsClock::Reading& r) {
            float t = r.Value;
            if (t < from) {
                t += 86400.0f;
            }
            return t > from + c.Seconds;
        };
        EXPECT_TRUE(passed(readings.back())) << c.StartSeconds << " " << c.Seconds;
        for (std::size_t i = 0; i + 1 < readings.size(); ++i) {
            EXPECT_FALSE(passed(readings[i])) << c.StartSeconds << " " << c.Seconds << " reading " << i;
        }
        // The last reading that did not end the wait came at most a short sleep before the one that did.
        double gap = readings.back().AtSeconds - readings[readings.size() - 2].AtSeconds;
        if (gap < 0) {
            gap += 86400.0;
        }
        EXPECT_LE(gap, 0.0003) << c.StartSeconds << " " << c.Seconds;
        // A spinning wait reads the clock thousands of times; a sleeping one a few dozen times
        // at most, and sleeps for nearly all of the pause.
        EXPECT_LE(readings.size(), 50u) << c.StartSeconds << " " << c.Seconds;
        EXPECT_GE(clock.SleptUs / 1e6, c.Seconds * 0.99) << c.StartSeconds << " " << c.Seconds;
    }
}

TEST_F(SleepingWaitTest, WhatWasDrawnIsShownTenMillisecondsAfterTheLastPresentWhileTheWaitSleeps)
{
    platform::Form form{app, platform::ScaleMode::Pixels};
    form.Design(100, 100);
    form.Show();
    app.RunPending();
    const std::int64_t lastPresent = clock.MonotonicMs();
    std::vector<std::int64_t> frames;
    video.OnFrame = [&](const platform::Surface&) { frames.push_back(clock.MonotonicMs()); };

    app.ScreenDrawn({0, 0, 10, 10});
    transitions.Delay(clock.SecondsSinceMidnight(), 0.5f);
    ASSERT_EQ(frames.size(), 1u); // once, and not again while nothing more is drawn
    EXPECT_GE(frames[0], lastPresent + 10);
    EXPECT_LE(frames[0], lastPresent + 11);

    // Nothing waits to be shown: the whole pause is slept, without a present.
    frames.clear();
    transitions.Delay(clock.SecondsSinceMidnight(), 0.5f);
    EXPECT_TRUE(frames.empty());
}
