/*
 * Chooses real or silent sound and music together, once, by whether the device opened; the choice
 * holds for the object's lifetime.
 */
#include "platform/audio/MixerAudio.h"

#include "platform/audio/MixerMusicOutput.h"
#include "platform/audio/MixerSoundPlayer.h"
#include "platform/audio/SilentMusicOutput.h"
#include "platform/audio/SilentSoundPlayer.h"

namespace platform {

namespace {

std::unique_ptr<SoundPlayer> MakeSoundPlayer(bool hasDevice)
{
    if (hasDevice) {
        return std::make_unique<MixerSoundPlayer>();
    }
    return std::make_unique<SilentSoundPlayer>();
}

std::unique_ptr<MusicOutput> MakeMusicOutput(bool hasDevice)
{
    if (hasDevice) {
        return std::make_unique<MixerMusicOutput>();
    }
    return std::make_unique<SilentMusicOutput>();
}

} // namespace

// Members are built in the order of their declaration: device_ is open before it is asked, and
// musicOutput_ exists before music_ refers to it.
MixerAudio::MixerAudio(Clock& clock)
    : sounds_(MakeSoundPlayer(device_.IsOpen())),
      musicOutput_(MakeMusicOutput(device_.IsOpen())),
      music_(clock, *musicOutput_)
{
}

} // namespace platform
