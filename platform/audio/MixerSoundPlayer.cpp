#include "platform/audio/MixerSoundPlayer.h"

#include "platform/system/Files.h"
#include "platform/audio/WaveFile.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <limits>

namespace platform {

namespace {

constexpr int SoundChannel = 0;

} // namespace

void MixerSoundPlayer::ChunkDeleter::operator()(Mix_Chunk* chunk) const
{
    Mix_FreeChunk(chunk);
}

// A closed device has no channel left to halt, and the mixer would not check.
MixerSoundPlayer::~MixerSoundPlayer()
{
    if (device_.IsOpen()) {
        Mix_HaltChannel(SoundChannel);
    }
}

void MixerSoundPlayer::PlayFile(const std::string& path)
{
    // One byte more than a sound may have tells a file that is too large without reading it all.
    auto bytes = ReadFileBytes(path, MaxWaveFileBytes + 1);
    // The mixer would also load music and other formats as sounds (a damaged MIDI file among
    // them); sound effects are .WAV files, so nothing else is handed on.
    if (!bytes || !IsWholeWaveFile(*bytes)) {
        return;
    }
    // The mixer converts the sound to the open device's format as it loads it.
    if (!device_.Open()) {
        return;
    }
    static_assert(MaxWaveFileBytes <= static_cast<std::size_t>(std::numeric_limits<int>::max()));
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

bool MixerSoundPlayer::IsPlaying() const
{
    return playing_ && Mix_Playing(SoundChannel) != 0;
}

void MixerSoundPlayer::Rest()
{
    Mix_HaltChannel(SoundChannel);
    playing_.reset();
}

} // namespace platform
