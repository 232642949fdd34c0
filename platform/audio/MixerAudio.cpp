/*
 * Joins one audio device, its sound and music players and the music sequencer, with silent
 * substitutes where the device did not open. That choice is made once, during construction. Later
 * rests close the device but keep the players, which can open it again.
 */
#include "platform/audio/MixerAudio.h"

namespace platform {

namespace {

template <class Player> std::unique_ptr<Player> MakeIfOpen(MixerDevice& device)
{
    return device.IsOpen() ? std::make_unique<Player>(device) : nullptr;
}

MusicOutput& OutputOf(const std::unique_ptr<MixerMusicOutput>& mixerMusic, MusicOutput& silent)
{
    return mixerMusic ? static_cast<MusicOutput&>(*mixerMusic) : silent;
}

} // namespace

MixerAudio::MixerAudio(Clock& clock)
    : mixerSounds_(MakeIfOpen<MixerSoundPlayer>(device_)),
      mixerMusic_(MakeIfOpen<MixerMusicOutput>(device_)),
      music_(clock, OutputOf(mixerMusic_, silentMusic_))
{
}

SoundPlayer& MixerAudio::Sounds()
{
    return mixerSounds_ ? static_cast<SoundPlayer&>(*mixerSounds_) : silentSounds_;
}

bool MixerAudio::RestIfSilent()
{
    if (!device_.IsOpen()) {
        return true;
    }
    // Asked whatever else is found, so that the next question covers the time from now on.
    const bool used = device_.UsedSinceAsked();
    // An open device implies that both players exist, because only they reopen it after
    // construction.
    if (used || mixerSounds_->IsPlaying() || mixerMusic_->IsSounding()) {
        return false;
    }
    mixerSounds_->Rest();
    mixerMusic_->Rest();
    device_.Close();
    return true;
}

} // namespace platform
