#pragma once

#include "platform/audio/SoundPlayer.h"

#include <memory>

struct Mix_Chunk;

namespace platform {

// Plays sound effects on SDL_mixer's one channel; needs an open MixerDevice.
class MixerSoundPlayer final : public SoundPlayer {
public:
    MixerSoundPlayer() = default;
    ~MixerSoundPlayer() override;
    MixerSoundPlayer(const MixerSoundPlayer&) = delete;
    MixerSoundPlayer& operator=(const MixerSoundPlayer&) = delete;

    void PlayFile(const std::string& path) override;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };

    std::unique_ptr<Mix_Chunk, ChunkDeleter> playing_;
};

} // namespace platform
