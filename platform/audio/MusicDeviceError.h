#pragma once

namespace platform {

// The results of MusicDevice::SendCommand, as ints; anything but None is an error.
enum class MusicDeviceError : int {
    None = 0,
    UnknownCommand,   // not one of the commands the device knows, or a malformed one
    NoSuchDevice,     // no track is open under the name the command gives
    DeviceInUse,      // "open" while a track is open
    UnplayableFile,   // missing, unreadable or not a MIDI file of format 0 or 1
    AnswerTooLong,    // the answer did not fit the caller's buffer and was cut
};

} // namespace platform
