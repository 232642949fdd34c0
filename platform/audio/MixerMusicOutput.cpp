/*
 * Keeps one MIDI file in memory and steers SDL_mixer's single music stream with it. Load must
 * succeed before StartFromBeginning has any effect.
 */
#include "platform/audio/MixerMusicOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <limits>
#include <utility>

namespace platform {

void MixerMusicOutput::MusicDeleter::operator()(_Mix_Music* music) const
{
    Mix_FreeMusic(music);
}

MixerMusicOutput::~MixerMusicOutput()
{
    Unload();
}

bool MixerMusicOutput::Load(std::vector<std::uint8_t> midiFile)
{
    // The old track must be gone before file_ is replaced, since it may still read those bytes.
    Unload();
    if (midiFile.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return false;
    }
    file_ = std::move(midiFile);
    SDL_RWops* stream = SDL_RWFromConstMem(file_.data(), static_cast<int>(file_.size()));
    // The 1 hands the stream to the mixer, which closes it even when loading fails.
    music_.reset(Mix_LoadMUSType_RW(stream, MUS_MID, 1));
    if (!music_) {
        file_.clear();
        return false;
    }
    return true;
}

void MixerMusicOutput::StartFromBeginning()
{
    if (!music_) {
        return;
    }
    Mix_HaltMusic();
    // With 0 the track plays once, without repeating.
    Mix_PlayMusic(music_.get(), 0);
}

void MixerMusicOutput::Pause()
{
    Mix_PauseMusic();
}

void MixerMusicOutput::Resume()
{
    Mix_ResumeMusic();
}

void MixerMusicOutput::Halt()
{
    Mix_HaltMusic();
}

void MixerMusicOutput::Unload()
{
    Mix_HaltMusic();
    music_.reset();
    file_.clear();
}

} // namespace platform
