#pragma once

#include "platform/audio/MusicOutput.h"

namespace platform {

// For a machine without an audio device: tracks open and run their time, but nothing sounds.
class SilentMusicOutput final : public MusicOutput {
public:
    bool Load(std::vector<std::uint8_t>) override { return true; }
    void StartFromBeginning() override {}
    void Pause() override {}
    void Resume() override {}
    void Halt() override {}
    void Unload() override {}
};

} // namespace platform
