#pragma once

#include "services/ModuleValues.h"

#include "platform/toolkit/Timer.h"
#include "platform/audio/MusicDevice.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace services {

// One background music track at a time on the music device (alias "bgm"), with an optional
// repeat, played while the music switch is "ON". The repeat is a 1000 ms timer of the setup
// window: it registers that timer here, and runs RepeatBgmStep at each of its ticks; PlayBgm
// with repeat enables it and StopBgm disables it.
class BackgroundMusic {
public:
    BackgroundMusic(const ModuleValues& values, platform::MusicDevice& device) : values_(values), device_(device) {}

    // The timer that runs RepeatBgmStep (the setup window's TmrMMBGM); none: no repeat.
    void SetRepeatTimer(platform::Timer* timer) { repeatTimer_ = timer; }

    // Opens "MEDIA/" Name ".MID" (when Name is not empty and the file is present) and plays the
    // open track from its start; IsRepeat enables the repeat timer.
    void PlayBgm(std::string_view Name, bool IsRepeat);
    // Stops and closes the track and disables the repeat timer.
    void StopBgm();
    // True while the open track is between its start and its end.
    bool IsBgmPlaying();
    // The repeat timer's tick: a track that has ended starts again from its start.
    void RepeatBgmStep();

private:
    void Send(std::string_view command);

    const ModuleValues& values_;
    platform::MusicDevice& device_;
    platform::Timer* repeatTimer_ = nullptr;
    // Receives the short form of the music file's path.
    std::array<char, 500> ShortPathBuf{};
};

} // namespace services
