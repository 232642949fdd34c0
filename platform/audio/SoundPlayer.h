#pragma once

#include <string>

namespace platform {

// Short sound effects from .WAV files.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    // Plays a .WAV file in the background and returns at once; a new sound cuts the one playing.
    // A missing, unreadable or corrupt file plays nothing and leaves the playing sound alone.
    virtual void PlayFile(const std::string& path) = 0;
};

} // namespace platform
