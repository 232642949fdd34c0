#pragma once

#include "platform/system/Clock.h"
#include "platform/audio/MixerAudio.h"
#include "platform/audio/MusicDevice.h"
#include "platform/audio/SoundPlayer.h"

#include <optional>

namespace platform {

// The program's sound, opened once the first window is on the screen rather than before it:
// opening the audio device (and loading the mixer) takes time that the first window need not
// wait for, since nothing plays while it comes up. A sound or a music command that comes before
// Open() opens it then.
class DeferredMixerAudio final : private SoundPlayer, private MusicDevice {
public:
    explicit DeferredMixerAudio(Clock& clock) : clock_(clock) {}
    DeferredMixerAudio(const DeferredMixerAudio&) = delete;
    DeferredMixerAudio& operator=(const DeferredMixerAudio&) = delete;

    void Open()
    {
        if (!audio_) {
            audio_.emplace(clock_);
        }
    }
    bool IsOpen() const { return audio_.has_value(); }

    SoundPlayer& Sounds() { return *this; }
    MusicDevice& Music() { return *this; }

private:
    void PlayFile(const std::string& path) override
    {
        Open();
        audio_->Sounds().PlayFile(path);
    }
    int SendCommand(std::string_view command, char* answer, std::size_t answerSize) override
    {
        Open();
        return audio_->Music().SendCommand(command, answer, answerSize);
    }

    Clock& clock_;
    std::optional<MixerAudio> audio_;
};

} // namespace platform
