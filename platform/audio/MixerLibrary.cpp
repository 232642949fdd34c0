// SDL_mixer, loaded when the sound device is first opened instead of when the program starts.
//
// The mixer brings some thirty libraries with it (its MIDI synthesiser and theirs), which would
// otherwise all be loaded, relocated and initialised before the first window can show. So the
// program is not linked with SDL_mixer: these are the mixer functions that it calls, each of
// which looks up the library's own function at its first call and hands the call on. Without the
// library every call fails the way the mixer reports a failure (no device opens), and the
// program runs silent, as on a computer without a sound device.

#include "platform/audio/MixerLibrary.h"

#include <SDL_mixer.h>

#include <dlfcn.h>

#include <cstring>

namespace {

constexpr const char* MixerLibraryName = "libSDL2_mixer-2.0.so.0";

void* MixerLibrary()
{
    // Loaded once, at the first call, and kept for the rest of the run.
    static void* const library = dlopen(MixerLibraryName, RTLD_NOW | RTLD_LOCAL);
    return library;
}

template <class Function> Function* MixerFunction(const char* name)
{
    void* library = MixerLibrary();
    void* found = library != nullptr ? dlsym(library, name) : nullptr;
    Function* function = nullptr;
    static_assert(sizeof function == sizeof found);
    std::memcpy(&function, &found, sizeof function);
    return function;
}

} // namespace

bool platform::LoadMixerLibrary()
{
    return MixerLibrary() != nullptr;
}

// Each function finds the library's own once; the value of a call that finds none is the mixer's
// own answer for a failure.
#define DRAVIK_MIXER_CALL(name, failed, ...)                                                           \
    static auto* const function = MixerFunction<decltype(name)>(#name);                                \
    if (function == nullptr) {                                                                         \
        return failed;                                                                                 \
    }                                                                                                  \
    return function(__VA_ARGS__)

extern "C" {

int Mix_OpenAudioDevice(int frequency, Uint16 format, int channels, int chunksize, const char* device,
                        int allowed_changes)
{
    DRAVIK_MIXER_CALL(Mix_OpenAudioDevice, -1, frequency, format, channels, chunksize, device, allowed_changes);
}

void Mix_CloseAudio(void) { DRAVIK_MIXER_CALL(Mix_CloseAudio, ); }

int Mix_AllocateChannels(int numchans) { DRAVIK_MIXER_CALL(Mix_AllocateChannels, 0, numchans); }

int Mix_SetSoundFonts(const char* paths) { DRAVIK_MIXER_CALL(Mix_SetSoundFonts, 0, paths); }

int Mix_EachSoundFont(int (*each)(const char*, void*), void* data)
{
    DRAVIK_MIXER_CALL(Mix_EachSoundFont, 0, each, data);
}

Mix_Chunk* Mix_LoadWAV_RW(SDL_RWops* src, int freesrc)
{
    DRAVIK_MIXER_CALL(Mix_LoadWAV_RW, nullptr, src, freesrc);
}

void Mix_FreeChunk(Mix_Chunk* chunk) { DRAVIK_MIXER_CALL(Mix_FreeChunk, , chunk); }

int Mix_PlayChannel(int channel, Mix_Chunk* chunk, int loops)
{
    DRAVIK_MIXER_CALL(Mix_PlayChannel, -1, channel, chunk, loops);
}

int Mix_HaltChannel(int channel) { DRAVIK_MIXER_CALL(Mix_HaltChannel, 0, channel); }

int Mix_Playing(int channel) { DRAVIK_MIXER_CALL(Mix_Playing, 0, channel); }

void Mix_HookMusic(void (*mix_func)(void* udata, Uint8* stream, int len), void* arg)
{
    DRAVIK_MIXER_CALL(Mix_HookMusic, , mix_func, arg);
}

} // extern "C"
