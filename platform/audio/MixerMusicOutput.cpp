#include "platform/audio/MixerMusicOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <limits>
#include <utility>

namespace platform {

MixerMusicOutput::~MixerMusicOutput()
{
    Unload();
}

bool MixerMusicOutput::Load(std::vector<std::uint8_t> midiFile)
{
    Unload();
    if (midiFile.empty() || midiFile.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return false;
    }
    if (!synthesizerTried_) {
        synthesizerTried_ = true;
        synthesizer_ = MidiSynthesizer::Make(MixerDevice::SampleRate);
    }
    if (!synthesizer_) {
        return false;
    }
    file_ = std::move(midiFile);
    return true;
}

void MixerMusicOutput::StartFromBeginning()
{
    if (file_.empty() || !device_.Open()) {
        return;
    }
    Unhook();
    DropPlayer();
    synthesizer_->Reset();
    const FluidSynthLibrary& library = synthesizer_->Library();
    player_ = library.NewPlayer(synthesizer_->Synth());
    if (player_ == nullptr) {
        return;
    }
    if (library.AddMidiData(player_, file_.data(), file_.size()) != FLUID_OK
        || library.Play(player_) != FLUID_OK) {
        DropPlayer();
        return;
    }
    Hook();
}

// The notes stand still where they are and go on at Resume, as a paused sequencer's do.
void MixerMusicOutput::Pause()
{
    Unhook();
}

void MixerMusicOutput::Resume()
{
    if (player_ != nullptr && device_.Open()) {
        Hook();
    }
}

// The notes left sounding are silenced by the reset at the next start.
void MixerMusicOutput::Halt()
{
    Unhook();
    DropPlayer();
}

void MixerMusicOutput::Unload()
{
    Halt();
    file_.clear();
}

// The player goes on for two seconds past the track's last event before it calls itself done,
// so the track's end is where its ticks pass the last one. The ticks are known once the player
// has read the file on the audio thread, during its first buffer after the start; until then
// the track counts as playing.
bool MixerMusicOutput::IsSounding() const
{
    if (!hooked_) {
        return false;
    }
    if (synthesizer_->IsSounding()) {
        return true;
    }
    const FluidSynthLibrary& library = synthesizer_->Library();
    if (library.PlayerStatus(player_) != FLUID_PLAYER_PLAYING) {
        return false;
    }
    const int lastTick = library.TotalTicks(player_);
    return lastTick <= 0 || library.CurrentTick(player_) < lastTick;
}

void MixerMusicOutput::Rest()
{
    Unhook();
}

void MixerMusicOutput::Render(void* output, std::uint8_t* stream, int length)
{
    constexpr int FrameBytes = MixerDevice::ChannelCount * MixerDevice::BytesPerSample;
    auto& self = *static_cast<MixerMusicOutput*>(output);
    self.synthesizer_->Render(reinterpret_cast<std::int16_t*>(stream), length / FrameBytes);
}

void MixerMusicOutput::Hook()
{
    if (!hooked_) {
        Mix_HookMusic(Render, this);
        hooked_ = true;
    }
}

// The mixer swaps its hook under the audio lock, so once it is back the audio thread has left
// Render and does not come into it again.
void MixerMusicOutput::Unhook()
{
    if (hooked_) {
        Mix_HookMusic(nullptr, nullptr);
        hooked_ = false;
    }
}

void MixerMusicOutput::DropPlayer()
{
    if (player_ != nullptr) {
        synthesizer_->Library().DeletePlayer(player_);
        player_ = nullptr;
    }
}

} // namespace platform
