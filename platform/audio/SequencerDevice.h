#pragma once

#include "platform/system/Clock.h"
#include "platform/audio/MusicCommand.h"
#include "platform/audio/MusicDevice.h"
#include "platform/audio/MusicDeviceError.h"
#include "platform/audio/MusicOutput.h"

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// The music device: holds at most one MIDI track, opened under an alias, and answers its length
// and position in milliseconds. The position runs on the clock while the track plays, stays
// where "stop" left it, and is the length once the track has reached its end. The output is
// told to start, pause and halt alongside, so that what is heard follows the commands.
class SequencerDevice final : public MusicDevice {
public:
    SequencerDevice(Clock& clock, MusicOutput& output);
    ~SequencerDevice() override;
    SequencerDevice(const SequencerDevice&) = delete;
    SequencerDevice& operator=(const SequencerDevice&) = delete;

    int SendCommand(std::string_view command, char* answer, std::size_t answerSize) override;

private:
    struct OpenTrack {
        std::string alias;
        std::int64_t lengthMs = 0;
        std::int64_t positionMs = 0;  // while playing: the position when play began
        std::int64_t playStartMs = 0; // the clock's reading when play began
        bool playing = false;
    };

    MusicDeviceError Run(const MusicCommand& command, char* answer, std::size_t answerSize);
    MusicDeviceError Open(const MusicCommand& command);
    void SettleEnd();
    std::int64_t PositionMs() const;

    Clock& clock_;
    MusicOutput& output_;
    std::optional<OpenTrack> track_;
};

} // namespace platform
