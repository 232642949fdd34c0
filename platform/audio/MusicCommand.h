#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// One command string of the music device, taken apart.
struct MusicCommand {
    enum class Verb {
        Open,           // open <file> type sequencer alias <device>
        SeekToStart,    // seek <device> to start
        Play,           // play <device> [notify]
        Stop,           // stop <device>
        Close,          // close <device>
        SetMilliseconds,// set <device> time format milliseconds
        StatusLength,   // status <device> length
        StatusPosition, // status <device> position
    };

    Verb verb;
    std::string device;
    std::string file; // for Open only
};

// Words are separated by blanks; a word in double quotes may hold blanks, and within it a
// backslash takes the next character as it is. Nothing for anything but the commands above.
std::optional<MusicCommand> ParseMusicCommand(std::string_view text);

} // namespace platform
