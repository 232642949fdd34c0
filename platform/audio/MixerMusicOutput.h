#pragma once

#include "platform/audio/MidiSynthesizer.h"
#include "platform/audio/MixerDevice.h"
#include "platform/audio/MusicOutput.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

// Sounds the open track through the one MIDI synthesiser, made at the first track and kept,
// rendering on the mixer's audio thread behind its music hook. Opens the device when a track
// starts or goes on.
class MixerMusicOutput final : public MusicOutput {
public:
    explicit MixerMusicOutput(MixerDevice& device) : device_(device) {}
    ~MixerMusicOutput() override;
    MixerMusicOutput(const MixerMusicOutput&) = delete;
    MixerMusicOutput& operator=(const MixerMusicOutput&) = delete;

    bool Load(std::vector<std::uint8_t> midiFile) override;
    void StartFromBeginning() override;
    void Pause() override;
    void Resume() override;
    void Halt() override;
    void Unload() override;

    // True while the track plays or its last notes still ring.
    bool IsSounding() const;
    // Lets go of the device, which is about to close; a later start or resume takes it again.
    void Rest();

private:
    static void Render(void* output, std::uint8_t* stream, int length);
    void Hook();
    void Unhook();
    void DropPlayer();

    MixerDevice& device_;
    std::unique_ptr<MidiSynthesizer> synthesizer_;
    bool synthesizerTried_ = false;
    // Kept to make a new player at every start from the beginning.
    std::vector<std::uint8_t> file_;
    fluid_player_t* player_ = nullptr;
    // While hooked, the audio thread renders the synthesiser; everything it reads is changed
    // only while unhooked.
    bool hooked_ = false;
};

} // namespace platform
