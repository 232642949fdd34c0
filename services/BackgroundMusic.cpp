#include "services/BackgroundMusic.h"

#include "services/MediaFiles.h"

#include "platform/audio/ShortPathName.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace services {

namespace {

constexpr std::size_t StatusAnswerSize = 40;

// The decimal number at the start of an answer; no digits give 0.
std::int32_t AnswerNumber(const char* answer)
{
    std::int64_t number = 0;
    for (const char* c = answer; *c >= '0' && *c <= '9'; ++c) {
        number = std::min<std::int64_t>(number * 10 + (*c - '0'), std::numeric_limits<std::int32_t>::max());
    }
    return static_cast<std::int32_t>(number);
}

} // namespace

void BackgroundMusic::Send(std::string_view command)
{
    // Every failure of the device is silent: the next command goes out all the same.
    device_.SendCommand(command, nullptr, 0);
}

void BackgroundMusic::PlayBgm(std::string_view Name, bool IsRepeat)
{
    if (values_.BgmCaption() != u"ON") {
        return;
    }
    const auto path = Name.empty() ? std::nullopt : FindMediaFile(values_, Name, ".MID");
    if (path) {
        Send("stop bgm");
        Send("close bgm");
        ShortPathBuf.fill('\0');
        // Like the short-name call, a path that does not fit the buffer writes nothing.
        const std::string shortPath = platform::ShortPathName(*path);
        if (shortPath.size() < ShortPathBuf.size()) {
            std::copy(shortPath.begin(), shortPath.end(), ShortPathBuf.begin());
        }
        const std::string_view written(ShortPathBuf.data());
        Send("open " + std::string(written) + " type sequencer alias bgm");
    }
    // With no name, or no file, these restart whatever track is open.
    Send("seek bgm to start");
    Send("play bgm notify");
    if (IsRepeat && repeatTimer_ != nullptr) {
        repeatTimer_->SetEnabled(true);
    }
}

void BackgroundMusic::StopBgm()
{
    Send("stop bgm");
    Send("close bgm");
    if (repeatTimer_ != nullptr) {
        repeatTimer_->SetEnabled(false);
    }
}

bool BackgroundMusic::IsBgmPlaying()
{
    std::array<char, StatusAnswerSize> answer{};
    Send("set bgm time format milliseconds");
    answer.fill('\0');
    device_.SendCommand("status bgm length", answer.data(), answer.size());
    answer.back() = '\0';
    const std::int32_t length = AnswerNumber(answer.data());
    answer.fill('\0');
    device_.SendCommand("status bgm position", answer.data(), answer.size());
    answer.back() = '\0';
    const std::int32_t position = AnswerNumber(answer.data());
    return position != 0 && position != length;
}

void BackgroundMusic::RepeatBgmStep()
{
    if (values_.BgmCaption() != u"ON") {
        return; // the timer stays enabled
    }
    if (!IsBgmPlaying()) {
        PlayBgm("", true);
    }
}

} // namespace services
