#pragma once

#include "services/ServicesFixture.h"

#include "screens/FrmResult.h"
#include "screens/FrmSetup.h"
#include "screens/ProgramWindows.h"
#include "services/SharedModule.h"

#include "engine/CandidateData.h"
#include "platform/headless/HeadlessVideo.h"
#include "platform/headless/VirtualClock.h"
#include "platform/system/Random.h"
#include "platform/text/FontconfigTextRenderer.h"
#include "platform/toolkit/Application.h"
#include "platform/toolkit/Bmp.h"

#include <gtest/gtest.h>

#include <string>

// What the end-to-end tests of the training screens share: where the 800 x 598 screens stand on
// a 1024 x 768 display, the keys that type a character, and the result screen as it must look.

// The 800 x 598 screens, centred on a 1024 x 768 screen.
constexpr int ScreenLeft = 112;
constexpr int ScreenTop = 85;
constexpr platform::Rect Screen{ScreenLeft, ScreenTop, 800, 598};
// The keypad box, drawn when a training screen opens its typing.
constexpr int VantuBoxLeft = ScreenLeft + 610;
constexpr int VantuBoxTop = ScreenTop + 350;

// The keys of a character as the keypad types it: its key code, a "0" for every page before its
// own, then the key of its place on the page ("0" alone opens the punctuation list).
inline std::string KeysOf(char16_t character)
{
    for (const engine::CandidateRow& row : engine::BuiltInCandidateRows) {
        const std::size_t at = row.Candidates.find(character);
        if (at == std::u16string_view::npos) {
            continue;
        }
        std::string keys = row.KeyCode == "000" ? "0" : std::string(row.KeyCode);
        keys += std::string(at / 9, '0');
        keys += static_cast<char>('1' + at % 9);
        return keys;
    }
    ADD_FAILURE() << "no key code for " << static_cast<int>(character);
    return {};
}

// The same digits on the numeric keypad, by their X names.
inline std::string KeypadKeys(const std::string& digits)
{
    std::string names;
    for (const char digit : digits) {
        names += std::string(names.empty() ? "" : " ") + "KP_" + digit;
    }
    return names;
}

// The result screen with a score in a font, composed by the headless backend with the real
// fonts: the SDL display composes the same pixels.
inline platform::Surface ResultScreenShowing(const std::u16string& score, const std::u16string& font)
{
    platform::HeadlessVideo video({1024, 768, 15.0f});
    platform::VirtualClock clock;
    platform::FontconfigTextRenderer text;
    platform::Application app(video, clock, text);
    platform::Random random;
    RecordingSoundPlayer sounds;
    RecordingMusicDevice music;
    services::SharedModule module(app, random, sounds, music, platform::LoadPictureFile);
    module.AppPath = "/nonexistent/";
    module.ScaleFactor = 1.0f;
    screens::ProgramWindows windows(app, module, screens::StartupFacts{"/nonexistent/", false});
    windows.Setup().LblFontName.SetCaption(font);
    screens::FrmResult& result = windows.Result();
    result.Load();
    result.LblCPM.SetCaption(score);
    result.LblCPMBG.SetCaption(score);
    result.Show();
    app.RunPending();
    return app.Screen().Clone();
}
