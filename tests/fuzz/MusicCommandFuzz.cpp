// The music device's command interpreter with any command lines.
//  - A file name and an alias that a command carries come back whole when quoted again.
//  - The device, on a clock that moves between commands, writes its answers only within the
//    buffer it is given and ends them there, and never tells a position beyond the length.
//
// Input: lines of commands. An "open" line opens one of two files of the harness (a MIDI file of
// two seconds, or a broken one) under its alias, so that no file outside is read. The first byte
// of each line chooses the answer buffer's size and how far the clock moves.

#include "FuzzInput.h"

#include "platform/audio/MusicCommand.h"
#include "platform/audio/SequencerDevice.h"
#include "platform/audio/ShortPathName.h"
#include "platform/audio/SilentMusicOutput.h"

#include "fixtures/FakeClock.h"
#include "fixtures/MidiBytes.h"

#include <array>
#include <cstring>

namespace {

constexpr std::size_t AnswerRoom = 48;
constexpr char Untouched = '\x5A';

struct Files {
    Files()
        : Good(folder.Write("GOOD.MID", fixtures::MidiOfSeconds(2))),
          Broken(folder.Write("BROKEN.MID", fixtures::Bytes{'M', 'T', 'h', 'd', 0, 0}))
    {
    }
    fuzz::ScratchFolder folder;
    std::string Good;
    std::string Broken;
};

std::string OpenCommand(const std::string& file, const std::string& alias)
{
    return "open " + platform::ShortPathName(file) + " type sequencer alias " + platform::ShortPathName(alias);
}

void CheckQuotingKeepsWords(const platform::MusicCommand& command)
{
    const auto again = platform::ParseMusicCommand(OpenCommand(command.file, command.device));
    fuzz::Require(again && again->verb == platform::MusicCommand::Verb::Open && again->file == command.file &&
                      again->device == command.device,
                  "a quoted file name and alias read back whole");
}

// Sends one command with an answer buffer of the given size inside a larger one, or with none.
int Send(platform::SequencerDevice& device, std::string_view command, bool withBuffer, std::size_t answerSize)
{
    std::array<char, AnswerRoom + 8> buffer{};
    buffer.fill(Untouched);
    const int result = device.SendCommand(command, withBuffer ? buffer.data() : nullptr, answerSize);
    if (!withBuffer) {
        return result;
    }
    for (std::size_t i = answerSize; i < buffer.size(); ++i) {
        fuzz::Require(buffer[i] == Untouched, "nothing is written past the answer buffer");
    }
    if (answerSize > 0) {
        fuzz::Require(std::memchr(buffer.data(), '\0', answerSize) != nullptr, "the answer ends within its buffer");
    }
    return result;
}

// The answer of a status query as a number; -1 when it fails.
std::int64_t Status(platform::SequencerDevice& device, const std::string& alias, const char* what)
{
    std::array<char, 40> answer{};
    if (device.SendCommand("status " + platform::ShortPathName(alias) + " " + what, answer.data(), answer.size()) != 0) {
        return -1;
    }
    return std::strtoll(answer.data(), nullptr, 10);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Files files;
    fixtures::FakeClock clock;
    platform::SilentMusicOutput output;
    platform::SequencerDevice device(clock, output);

    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::string alias = "bgm";
    while (!rest.empty()) {
        const auto control = static_cast<std::uint8_t>(rest.front());
        rest.remove_prefix(1);
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        std::string command(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));

        const auto parsed = platform::ParseMusicCommand(command);
        if (parsed && parsed->verb == platform::MusicCommand::Verb::Open) {
            CheckQuotingKeepsWords(*parsed);
            alias = parsed->device;
            command = OpenCommand(control % 2 == 0 ? files.Good : files.Broken, alias);
        }
        Send(device, command, control != 0, control % (AnswerRoom + 1));
        clock.Advance(static_cast<std::int64_t>(control) * 37);

        const std::int64_t length = Status(device, alias, "length");
        const std::int64_t position = Status(device, alias, "position");
        if (length >= 0 && position >= 0) {
            fuzz::Require(position <= length, "the position is never beyond the length");
        }
    }
    return 0;
}
