/*
 * Builds a complete toolkit application from in-memory parts, so that a test can queue input, move
 * time on by hand and read back pixels of the composed screen.
 */
#pragma once

#include "platform/toolkit/Application.h"
#include "platform/toolkit/TextRenderer.h"
#include "platform/headless/HeadlessRun.h"
#include "platform/headless/HeadlessVideo.h"
#include "platform/headless/VirtualClock.h"

#include <gtest/gtest.h>

// A headless toolkit: an in-memory screen, a virtual clock and no fonts.
class ToolkitFixture : public ::testing::Test {
protected:
    explicit ToolkitFixture(platform::ScreenMetrics metrics = {1024, 768, 15.0f}) : video(metrics) {}

    void Run() { app.RunPending(); }
    void Advance(std::int64_t ms) { platform::AdvanceAndRun(app, clock, ms); }
    platform::Color Pixel(int x, int y) const { return app.Screen().At(x, y); }

    // The initializer of app uses these three, so they must stay declared ahead of it.
    platform::HeadlessVideo video;
    platform::VirtualClock clock;
    platform::NullTextRenderer text;
    platform::Application app{video, clock, text};
};
