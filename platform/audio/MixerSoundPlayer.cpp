#include "platform/audio/MixerSoundPlayer.h"

#include "platform/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace platform {

namespace {

constexpr int SoundChannel = 0;
constexpr std::size_t WaveHeaderSize = 12;

// The mixer would also load music and other formats as sounds (a damaged MIDI file among
// them); sound effects are .WAV files, so nothing else is handed on.
bool IsWave(const std::vector<std::uint8_t>& bytes)
{
    return bytes.size() >= WaveHeaderSize
        && bytes.size() <= static_cast<std::size_t>(std::numeric_limits<int>::max())
        && std::memcmp(bytes.data(), "RIFF", 4) == 0
        && std::memcmp(bytes.data() + 8, "WAVE", 4) == 0;
}

} // namespace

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
    auto bytes = ReadFileBytes(path);
    if (!bytes || !IsWave(*bytes)) {
        return;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    std::unique_ptr<Mix_Chunk, ChunkDeleter> sound(Mix_LoadWAV_RW(stream, 1));
    if (!sound) {
        return;
    }
    // Halting waits for the mixer to let go of the old sound, so it can be freed after.
    Mix_HaltChannel(SoundChannel);
    playing_ = std::move(sound);
    Mix_PlayChannel(SoundChannel, playing_.get(), 0);
}

} // namespace platform
