#include "platform/audio/MixerMusicOutput.h"

#include <SDL_mixer.h>

namespace platform {

void MixerMusicOutput::MusicDeleter::operator()(_Mix_Music* music) const
{
    Mix_FreeMusic(music);
}

MixerMusicOutput::~MixerMusicOutput()
{
    Unload();
}

bool MixerMusicOutput::Load(const std::string& path)
{
    Unload();
    music_.reset(Mix_LoadMUS(path.c_str()));
    return music_ != nullptr;
}

void MixerMusicOutput::StartFromBeginning()
{
    if (!music_) {
        return;
    }
    Mix_HaltMusic();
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
}

} // namespace platform
