#pragma once

#include "platform/audio/SoundPlayer.h"

namespace platform {

// For a machine without an audio device: every sound is skipped.
class SilentSoundPlayer final : public SoundPlayer {
public:
    void PlayFile(const std::string&) override {}
};

} // namespace platform
