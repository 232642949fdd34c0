#pragma once

#include "platform/audio/MusicOutput.h"

#include <memory>

struct _Mix_Music;

namespace platform {

// Sounds the open track through SDL_mixer's MIDI synthesiser; needs an open MixerDevice.
class MixerMusicOutput final : public MusicOutput {
public:
    MixerMusicOutput() = default;
    ~MixerMusicOutput() override;
    MixerMusicOutput(const MixerMusicOutput&) = delete;
    MixerMusicOutput& operator=(const MixerMusicOutput&) = delete;

    bool Load(const std::string& path) override;
    void StartFromBeginning() override;
    void Pause() override;
    void Resume() override;
    void Halt() override;
    void Unload() override;

private:
    struct MusicDeleter {
        void operator()(_Mix_Music* music) const;
    };

    std::unique_ptr<_Mix_Music, MusicDeleter> music_;
};

} // namespace platform
