#pragma once

#include "platform/system/Clock.h"
#include "platform/audio/MixerDevice.h"
#include "platform/audio/MixerMusicOutput.h"
#include "platform/audio/MixerSoundPlayer.h"
#include "platform/audio/MusicDevice.h"
#include "platform/audio/SequencerDevice.h"
#include "platform/audio/SilentMusicOutput.h"
#include "platform/audio/SilentSoundPlayer.h"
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

    // Whether the machine has an audio device to play on.
    bool HasDevice() const { return mixerSounds_ != nullptr; }
    // Whether the device is open now, between a sound and the rest after it.
    bool IsDeviceOpen() const { return device_.IsOpen(); }
    SoundPlayer& Sounds();
    MusicDevice& Music() { return music_; }

    // Asked now and then: closes the device when nothing has sounded since the last time it was
    // asked, nor sounds now, so that no audio thread runs while all is silent. The next sound or
    // track opens it again. True when the device is closed.
    bool RestIfSilent();

private:
    // Declared first so that it closes last, after everything that plays on it.
    MixerDevice device_;
    // None without an audio device.
    std::unique_ptr<MixerSoundPlayer> mixerSounds_;
    std::unique_ptr<MixerMusicOutput> mixerMusic_;
    SilentSoundPlayer silentSounds_;
    SilentMusicOutput silentMusic_;
    SequencerDevice music_;
};

} // namespace platform
