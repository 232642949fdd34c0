#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

// The background-music sequencer, driven by command strings such as "play bgm notify".
class MusicDevice {
public:
    virtual ~MusicDevice() = default;

    // Runs one command string; writes the answer as decimal text (NUL-terminated, cut to
    // answerSize) into answer when answer is non-null; returns 0 on success, non-zero on error.
    // A command that fails, or has no answer, leaves an empty text in the answer.
    virtual int SendCommand(std::string_view command, char* answer, std::size_t answerSize) = 0;
};

} // namespace platform
