#pragma once

#include "services/ArticleLoader.h"
#include "services/BackgroundMusic.h"
#include "services/MediaPictures.h"
#include "services/ModuleValues.h"
#include "services/PictureTransitions.h"
#include "services/ScreenLayout.h"
#include "services/SettingsReader.h"
#include "services/SoundEffects.h"
#include "services/SpriteDrawing.h"
#include "services/TextTable.h"

#include "platform/toolkit/Application.h"
#include "platform/system/Random.h"
#include "platform/audio/MusicDevice.h"
#include "platform/audio/SoundPlayer.h"

namespace services {

// The services that every window calls, one for the run: main creates it and hands it to the
// windows by reference. Its values (AppPath, ScaleFactor, ...) are set by the setup window's
// load, which also registers the live settings and the music-repeat timer.
class SharedModule : public ModuleValues {
public:
    SharedModule(platform::Application& app, platform::Random& random, platform::SoundPlayer& sound,
                 platform::MusicDevice& music, PictureFileLoader loadPicture)
        : Layout(*this), Drawing(), Transitions(*this, app, random), Sfx(*this, sound), Music(*this, music),
          Media(*this, std::move(loadPicture)), Texts(), Articles(Texts, app.Clock()), Settings(*this),
          random_(random)
    {
    }
    SharedModule(const SharedModule&) = delete;
    SharedModule& operator=(const SharedModule&) = delete;

    ScreenLayout Layout;
    SpriteDrawing Drawing;
    PictureTransitions Transitions;
    SoundEffects Sfx;
    BackgroundMusic Music;
    MediaPictures Media;
    TextTable Texts;
    ArticleLoader Articles;
    SettingsReader Settings;

    // The next number, in [0, 1), of the program's one generator, which the dissolves' block
    // orders draw from too.
    float NextRandom() { return random_.Next(); }

private:
    platform::Random& random_;
};

} // namespace services
