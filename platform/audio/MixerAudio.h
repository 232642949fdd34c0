#pragma once

#include "platform/system/Clock.h"
#include "platform/audio/MixerDevice.h"
#include "platform/audio/MusicDevice.h"
#include "platform/audio/MusicOutput.h"
#include "platform/audio/SequencerDevice.h"
#include "platform/audio/SoundPlayer.h"

#include <memory>

namespace platform {

// The program's sound: owns the audio device and hands out the sound player and the music
// device. Without an audio device both are silent: sounds are skipped, and music tracks still
// open and run their time on the clock, unheard. Only one may live at a time.
class MixerAudio {
public:
    explicit MixerAudio(Clock& clock);
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    bool HasDevice() const { return device_.IsOpen(); }
    SoundPlayer& Sounds() { return *sounds_; }
    MusicDevice& Music() { return music_; }

private:
    // Declared first so that it closes last, after everything that plays on it.
    MixerDevice device_;
    std::unique_ptr<SoundPlayer> sounds_;
    std::unique_ptr<MusicOutput> musicOutput_;
    SequencerDevice music_;
};

} // namespace platform
