/*
 * Keeps one music track's position from the clock alone and answers text commands about it, while
 * the output merely follows. Once a command is parsed, a track that has run out is first brought
 * to its end, and then the command runs. A position is a stored base plus, while playing, the time
 * since the last start, so no timer is needed.
 */
#include "platform/audio/SequencerDevice.h"

#include "platform/audio/MeasureMidiLength.h"
#include "platform/system/Files.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

namespace platform {

namespace {

void ClearAnswer(char* answer, std::size_t answerSize)
{
    if (answer != nullptr && answerSize > 0) {
        answer[0] = '\0';
    }
}

// A cut number would read as a different one, so a cut answer counts as an error.
MusicDeviceError WriteAnswer(std::int64_t value, char* answer, std::size_t answerSize)
{
    if (answer == nullptr) {
        return MusicDeviceError::None;
    }
    // Zero is caught here because answerSize - 1 below would wrap to a huge count.
    if (answerSize == 0) {
        return MusicDeviceError::AnswerTooLong;
    }
    const std::string text = std::to_string(value);
    // One byte is kept for the terminator: 12345 with an answerSize of 4 leaves "123" and gives
    // AnswerTooLong.
    const std::size_t kept = std::min(text.size(), answerSize - 1);
    std::memcpy(answer, text.data(), kept);
    answer[kept] = '\0';
    return kept == text.size() ? MusicDeviceError::None : MusicDeviceError::AnswerTooLong;
}

} // namespace

SequencerDevice::SequencerDevice(Clock& clock, MusicOutput& output)
    : clock_(clock), output_(output)
{
}

SequencerDevice::~SequencerDevice()
{
    // The output is only referenced, so it must outlive this device.
    if (track_) {
        output_.Unload();
    }
}

int SequencerDevice::SendCommand(std::string_view command, char* answer, std::size_t answerSize)
{
    ClearAnswer(answer, answerSize);
    auto parsed = ParseMusicCommand(command);
    if (!parsed) {
        return static_cast<int>(MusicDeviceError::UnknownCommand);
    }
    SettleEnd();
    MusicDeviceError result = Run(*parsed, answer, answerSize);
    // A cut answer keeps its leading digits; other errors leave an empty text.
    if (result != MusicDeviceError::None && result != MusicDeviceError::AnswerTooLong) {
        ClearAnswer(answer, answerSize);
    }
    return static_cast<int>(result);
}

MusicDeviceError SequencerDevice::Run(const MusicCommand& command, char* answer,
                                      std::size_t answerSize)
{
    using Verb = MusicCommand::Verb;
    if (command.verb == Verb::Open) {
        return Open(command);
    }
    if (!track_ || track_->alias != command.device) {
        return MusicDeviceError::NoSuchDevice;
    }
    OpenTrack& track = *track_;
    switch (command.verb) {
    case Verb::Open:
        break;
    case Verb::SeekToStart:
        // Seeking stops the track, as it does on a sequencer.
        output_.Halt();
        track.playing = false;
        track.positionMs = 0;
        break;
    case Verb::Play:
        // Play on a track that is already playing, or stands at its end, succeeds without effect;
        // a finished track needs a seek to the start before it plays again.
        if (!track.playing && track.positionMs < track.lengthMs) {
            if (track.positionMs == 0) {
                output_.StartFromBeginning();
            } else {
                output_.Resume();
            }
            track.playing = true;
            track.playStartMs = clock_.MonotonicMs();
        }
        break;
    case Verb::Stop:
        output_.Pause();
        // Read before playing is cleared, since PositionMs ignores elapsed time for a stopped
        // track. A track started from 2000 at clock 10000 and stopped at 10500 stores 2500.
        track.positionMs = PositionMs();
        track.playing = false;
        break;
    case Verb::Close:
        output_.Unload();
        track_.reset();
        break;
    case Verb::SetMilliseconds:
        break; // the device counts in milliseconds already
    case Verb::StatusLength:
        return WriteAnswer(track.lengthMs, answer, answerSize);
    case Verb::StatusPosition:
        return WriteAnswer(PositionMs(), answer, answerSize);
    }
    return MusicDeviceError::None;
}

MusicDeviceError SequencerDevice::Open(const MusicCommand& command)
{
    // An open track blocks another, even under a different alias.
    if (track_) {
        return MusicDeviceError::DeviceInUse;
    }
    auto bytes = ReadFileBytes(command.file);
    auto lengthMs = bytes ? MeasureMidiLength(*bytes) : std::nullopt;
    // The output sounds the very bytes that were measured.
    if (!lengthMs || !output_.Load(std::move(*bytes))) {
        return MusicDeviceError::UnplayableFile;
    }
    track_ = OpenTrack{command.device, *lengthMs, 0, 0, false};
    return MusicDeviceError::None;
}

// A playing track that has run its length has ended: it stands at its end, stopped.
void SequencerDevice::SettleEnd()
{
    // The output is not halted here, so the last notes can ring out.
    if (track_ && track_->playing && PositionMs() >= track_->lengthMs) {
        track_->positionMs = track_->lengthMs;
        track_->playing = false;
    }
}

std::int64_t SequencerDevice::PositionMs() const
{
    if (!track_->playing) {
        return track_->positionMs;
    }
    // A clock reading before the start counts as zero elapsed time, and the sum below stops at the
    // track's length.
    const std::int64_t elapsed =
        std::max<std::int64_t>(0, clock_.MonotonicMs() - track_->playStartMs);
    return std::min(track_->positionMs + elapsed, track_->lengthMs);
}

} // namespace platform
