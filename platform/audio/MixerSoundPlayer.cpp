#include "platform/audio/MixerSoundPlayer.h"

#include "platform/audio/ReadRegularFile.h"

#include <SDL_mixer.h>

namespace platform {

namespace {
constexpr int SoundChannel = 0;
}

void MixerSoundPlayer::ChunkDeleter::operator()(Mix_Chunk* chunk) const
{
    Mix_FreeChunk(chunk);
}

MixerSoundPlayer::~MixerSoundPlayer()
{
    Mix_HaltChannel(SoundChannel);
}

void MixerSoundPlayer::PlayFile(const std::string& path)
{
    if (!IsRegularFile(path)) {
        return;
    }
    std::unique_ptr<Mix_Chunk, ChunkDeleter> sound(Mix_LoadWAV(path.c_str()));
    if (!sound) {
        return;
    }
    // Halting waits for the mixer to let go of the old sound, so it can be freed after.
    Mix_HaltChannel(SoundChannel);
    playing_ = std::move(sound);
    Mix_PlayChannel(SoundChannel, playing_.get(), 0);
}

} // namespace platform
