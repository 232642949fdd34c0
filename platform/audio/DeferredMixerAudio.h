#pragma once

#include "platform/system/Clock.h"
#include "platform/audio/FluidSynthLibrary.h"
#include "platform/audio/MixerAudio.h"
#include "platform/audio/MixerLibrary.h"
#include "platform/audio/MusicDevice.h"
#include "platform/audio/SoundPlayer.h"

#include <functional>
#include <optional>

namespace platform {

// The program's sound, made at the first sound or music rather than before the first window:
// loading the mixer and opening the audio device take time that the first window need not wait
// for, and nothing plays on it. The device closes again while all is silent (RestIfSilent).
class DeferredMixerAudio final : private SoundPlayer, private MusicDevice {
public:
    explicit DeferredMixerAudio(Clock& clock) : clock_(clock) {}
    DeferredMixerAudio(const DeferredMixerAudio&) = delete;
    DeferredMixerAudio& operator=(const DeferredMixerAudio&) = delete;

    // Loads the mixer's and the synthesiser's code, which opens no device and starts no thread,
    // so that the first sound and the first music wait only for the device and the sound font.
    static void LoadLibraries()
    {
        if (LoadMixerLibrary()) {
            FluidSynthLibrary::Load();
        }
    }

    void Open()
    {
        if (!audio_) {
            audio_.emplace(clock_);
        }
    }
    bool IsOpen() const { return audio_.has_value(); }
    bool IsDeviceOpen() const { return audio_ && audio_->IsDeviceOpen(); }

    SoundPlayer& Sounds() { return *this; }
    MusicDevice& Music() { return *this; }

    // Closes the device when all has been silent since the last call; true when it is closed.
    bool RestIfSilent() { return !audio_ || audio_->RestIfSilent(); }
    // Called after a sound or a music command that left the device open, so that someone asks
    // for the rest from then on.
    std::function<void()> DeviceInUse;

private:
    void PlayFile(const std::string& path) override
    {
        Open();
        audio_->Sounds().PlayFile(path);
        TellDeviceInUse();
    }
    int SendCommand(std::string_view command, char* answer, std::size_t answerSize) override
    {
        Open();
        const int result = audio_->Music().SendCommand(command, answer, answerSize);
        TellDeviceInUse();
        return result;
    }
    void TellDeviceInUse()
    {
        if (DeviceInUse && audio_->IsDeviceOpen()) {
            DeviceInUse();
        }
    }

    Clock& clock_;
    std::optional<MixerAudio> audio_;
};

} // namespace platform
