#pragma once

#include "platform/audio/MusicOutput.h"

#include <cstdint>
#include <memory>
#include <vector>

struct _Mix_Music;

namespace platform {

// Sounds the open track through SDL_mixer's MIDI synthesiser; needs an open MixerDevice.
class MixerMusicOutput final : public MusicOutput {
public:
    MixerMusicOutput() = default;
    ~MixerMusicOutput() override;
    MixerMusicOutput(const MixerMusicOutput&) = delete;
    MixerMusicOutput& operator=(const MixerMusicOutput&) = delete;

    bool Load(std::vector<std::uint8_t> midiFile) override;
    void StartFromBeginning() override;
    void Pause() override;
    void Resume() override;
    void Halt() override;
    void Unload() override;

private:
    struct MusicDeleter {
        void operator()(_Mix_Music* music) const;
    };

    // The mixer may read the file while it plays, so the bytes live as long as the track.
    std::vector<std::uint8_t> file_;
    std::unique_ptr<_Mix_Music, MusicDeleter> music_;
};

} // namespace platform
