#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// What makes the open track heard. The sequencer keeps the time itself; the output only
// follows its starts, pauses and halts.
class MusicOutput {
public:
    virtual ~MusicOutput() = default;

    // Takes a MIDI file's bytes as the track to sound, dropping the one before; false when it
    // cannot sound them.
    virtual bool Load(std::vector<std::uint8_t> midiFile) = 0;
    virtual void StartFromBeginning() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Halt() = 0;
    virtual void Unload() = 0;
};

} // namespace platform
