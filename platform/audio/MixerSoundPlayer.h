#pragma once

#include "platform/audio/MixerDevice.h"
#include "platform/audio/SoundPlayer.h"

#include <memory>

struct Mix_Chunk;

namespace platform {

// Plays sound effects on SDL_mixer's one channel, opening the device for a sound that is about
// to play.
class MixerSoundPlayer final : public SoundPlayer {
public:
    explicit MixerSoundPlayer(MixerDevice& device) : device_(device) {}
    ~MixerSoundPlayer() override;
    MixerSoundPlayer(const MixerSoundPlayer&) = delete;
    MixerSoundPlayer& operator=(const MixerSoundPlayer&) = delete;

    void PlayFile(const std::string& path) override;
    bool IsPlaying() const;
    // Lets go of the sound, before the device closes.
    void Rest();

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };

    MixerDevice& device_;
    std::unique_ptr<Mix_Chunk, ChunkDeleter> playing_;
};

} // namespace platform
