// Dravik: opens the display, the fonts, the sound and the clock, shows the setup dialog and runs
// the one event loop until the program ends. However it ends (the title's end choice, the OS
// window closed, SIGTERM, SIGINT or SIGHUP, which reach the loop as its Quit event, a message box up
// or not) the music stops and every device closes on the way out. The status is 0, 1 without a
// display, and 2 when no installed font has the traditional Chinese characters.

#include "screens/FrmSetup.h"
#include "screens/ProgramWindows.h"

#include "services/SharedModule.h"

#include "platform/toolkit/Application.h"
#include "platform/toolkit/Bmp.h"
#include "platform/toolkit/Timer.h"
#include "platform/system/Files.h"
#include "platform/system/InstanceLock.h"
#include "platform/system/Random.h"
#include "platform/system/SystemClock.h"
#include "platform/audio/DeferredMixerAudio.h"
#include "platform/sdl/SdlVideo.h"
#include "platform/text/FontconfigTextRenderer.h"
#include "resources/BuiltInFiles.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

// The tip of the pointing hand's index finger.
constexpr int HandHotX = 6;
constexpr int HandHotY = 0;

// How often an open audio device is asked whether all has been silent since the time before:
// it closes between one and two of these after the last sound, and stays open through the
// music repeat's pause of under a second.
constexpr int AudioRestInterval = 1000;

// One instance per program folder: a copy of the program elsewhere, with its own settings
// file, is another program.
std::string InstanceName(const std::string& programFolder)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : programFolder) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    char name[40];
    std::snprintf(name, sizeof name, "dravik-%016llx", static_cast<unsigned long long>(hash));
    return name;
}

} // namespace

int main()
{
    std::string error;
    const auto video = platform::SdlVideo::Open(error);
    if (!video) {
        std::fprintf(stderr, "dravik: cannot start: %s\n", error.c_str());
        return 1;
    }
    const std::string programFolder = platform::ProgramFolder();
    const platform::InstanceLock instance(InstanceName(programFolder));

    platform::FontconfigTextRenderer text;
    platform::SystemClock clock;
    platform::Random random;
    platform::Application app(*video, clock, text);
    video->SetIcon(resources::BuiltInPicture("ICON.BMP"));
    app.SetMessageIconPicture(platform::MessageIcon::Information, resources::BuiltInPicture("MSGINFO.BMP"));
    app.SetMessageIconPicture(platform::MessageIcon::Exclamation, resources::BuiltInPicture("MSGEXCL.BMP"));
    app.SetMessageFontPicture(resources::BuiltInPicture("MSGFONT.BMP"));

    platform::DeferredMixerAudio audio(clock);
    services::SharedModule module(app, random, audio.Sounds(), audio.Music(), platform::LoadPictureFile);
    screens::ProgramWindows windows(app, module, screens::StartupFacts{programFolder, instance.AnotherHolds()});

    // The audio device is open only while something sounds; the setup window, loaded for the
    // whole run, carries the timer that lets it rest.
    platform::Timer audioRest(windows.Setup());
    audioRest.SetInterval(AudioRestInterval);
    audioRest.Tick = [&] {
        if (audio.RestIfSilent()) {
            audioRest.SetEnabled(false);
        }
    };
    audio.DeviceInUse = [&] { audioRest.SetEnabled(true); };

    windows.Setup().Show();
    // The dialog reaches the screen first; the pointing hand and the sound's libraries, which
    // nothing needs before the dialog is up, are loaded behind it. A start-up that refused to run
    // loads neither. The device opens at the first sound or music: nothing plays on the dialog.
    app.RunPending();
    if (!app.HasEnded()) {
        video->SetHandCursorPicture(resources::BuiltInPicture("CURSOR.BMP"), HandHotX, HandHotY);
        platform::DeferredMixerAudio::LoadLibraries();
        app.Run();
    }

    if (audio.IsOpen()) {
        module.Music.StopBgm();
    }
    return app.ExitStatus();
}
