#pragma once

#include "platform/system/Clock.h"
#include "platform/audio/MusicDevice.h"
#include "platform/audio/SequencerDevice.h"
#include "platform/audio/SilentMusicOutput.h"
#include "platform/audio/SilentSoundPlayer.h"
#include "platform/audio/SoundPlayer.h"

namespace platform {

// The headless backend's sound: the same music device on the given clock, with nothing heard.
class SilentAudio {
public:
    explicit SilentAudio(Clock& clock) : music_(clock, output_) {}
    SilentAudio(const SilentAudio&) = delete;
    SilentAudio& operator=(const SilentAudio&) = delete;

    SoundPlayer& Sounds() { return sounds_; }
    MusicDevice& Music() { return music_; }

private:
    SilentSoundPlayer sounds_;
    SilentMusicOutput output_;
    SequencerDevice music_;
};

} // namespace platform
