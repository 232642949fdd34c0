#pragma once

#include "services/ServicesFixture.h"

#include "screens/FrmClipArt.h"
#include "screens/FrmSetup.h"
#include "screens/ProgramWindows.h"

#include "services/SharedModule.h"

#include "platform/toolkit/Bmp.h"
#include "platform/system/Random.h"

#include <gtest/gtest.h>

// The whole program on the headless backend: a program folder of its own, the virtual clock,
// the block-painting text renderer, recorded sounds and music commands, the shared module and
// the seven windows, made at their first use as in the program.
class ScreensFixture : public ::testing::Test {
protected:
    explicit ScreensFixture(platform::ScreenMetrics metrics = {1024, 768, 15.0f}, bool previousInstanceRunning = false)
        : video(metrics), windows(app, module, screens::StartupFacts{folder.Path(), previousInstanceRunning})
    {
    }

    // The module's values as the start-up sets them, for tests that begin at a screen rather
    // than at the setup dialog; the setup window is made, so its captions are the live settings.
    void SetUpModuleAsStartupWould()
    {
        module.AppPath = folder.Path();
        module.CrLf = u"\r\n";
        module.ScaleFactor = video.Metrics().TwipsPerPixel / 15.0f;
        windows.Setup();
        windows.ClipArt();
    }

    void Run() { app.RunPending(); }
    void Advance(std::int64_t ms) { platform::AdvanceAndRun(app, clock, ms); }
    platform::Color Pixel(int x, int y) const { return app.Screen().At(x, y); }

    TemporaryFolder folder;
    platform::HeadlessVideo video;
    platform::VirtualClock clock;
    BlockTextRenderer text;
    platform::Application app{video, clock, text};
    platform::Random random;
    RecordingSoundPlayer sounds;
    RecordingMusicDevice music;
    services::SharedModule module{app, random, sounds, music, platform::LoadPictureFile};
    screens::ProgramWindows windows;
};
