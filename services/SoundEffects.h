#pragma once

#include "services/ModuleValues.h"

#include "platform/audio/SoundPlayer.h"

#include <string_view>

namespace services {

// Short sound effects from the media folder, played while the sound switch is "ON".
class SoundEffects {
public:
    SoundEffects(const ModuleValues& values, platform::SoundPlayer& player) : values_(values), player_(player) {}

    // Plays "MEDIA/" Name ".WAV" in the background when it is present; a new sound cuts the last.
    void PlaySfx(std::string_view Name);

private:
    const ModuleValues& values_;
    platform::SoundPlayer& player_;
};

} // namespace services
