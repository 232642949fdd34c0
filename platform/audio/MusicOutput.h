#pragma once

#include <string>

namespace platform {

// What makes the open track heard. The sequencer keeps the time itself; the output only
// follows its starts, pauses and halts.
class MusicOutput {
public:
    virtual ~MusicOutput() = default;

    // Takes the file as the track to sound, dropping the one before; false when it cannot.
    virtual bool Load(const std::string& path) = 0;
    virtual void StartFromBeginning() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Halt() = 0;
    virtual void Unload() = 0;
};

} // namespace platform
