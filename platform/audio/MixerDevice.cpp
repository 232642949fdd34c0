#include "platform/audio/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <dlfcn.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

namespace platform {

namespace {

constexpr int ChunkSamples = 1024;
// One mixing channel: each new sound effect takes it from the one before.
constexpr int SoundChannels = 1;

// The General MIDI sound fonts that Debian installs, the system's choice first.
constexpr std::array SoundFontPaths{
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf3/default-GM.sf3",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
};

void ChooseSoundFont()
{
    for (const char* path : SoundFontPaths) {
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error)) {
            Mix_SetSoundFonts(path);
            return;
        }
    }
}

// ALSA writes its own complaints on standard error when the computer has no sound card; the
// program then runs silent and says nothing. The library is there already (SDL needs it).
void IgnoreAlsaMessage(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                       const char* /*format*/, ...)
{
}

void SilenceAlsaMessages()
{
    using MessageHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetMessageHandler = int (*)(MessageHandler);
    void* found = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler");
    SetMessageHandler setHandler = nullptr;
    static_assert(sizeof setHandler == sizeof found);
    std::memcpy(&setHandler, &found, sizeof setHandler);
    if (setHandler != nullptr) {
        setHandler(IgnoreAlsaMessage);
    }
}

} // namespace

MixerDevice::MixerDevice()
{
    SilenceAlsaMessages();
    // A .WAV file whose data ends early counts as corrupt and plays nothing.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    if (Open()) {
        ChooseSoundFont();
    }
}

MixerDevice::~MixerDevice()
{
    Close();
}

bool MixerDevice::Open()
{
    usedSinceAsked_ = true;
    if (open_) {
        return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if (Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, ChannelCount, ChunkSamples, nullptr, 0)
        != 0) {
        // Without a device the subsystem goes too: it would go on looking for sound cards ten
        // times a second for the whole run.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    open_ = true;
    Mix_AllocateChannels(SoundChannels);
    return true;
}

// A paused device's thread still wakes for every buffer it would have played, and the sound
// card's driver keeps a thread of its own; closed, neither is left.
void MixerDevice::Close()
{
    if (open_) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        open_ = false;
    }
}

bool MixerDevice::UsedSinceAsked()
{
    return std::exchange(usedSinceAsked_, false);
}

} // namespace platform
