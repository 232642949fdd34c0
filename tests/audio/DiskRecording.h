#pragma once

// Runs the program's audio on SDL's file-writing driver and reads back what it wrote: 16-bit
// stereo at 44100 Hz, written at the pace of a real device from the moment the device opens.

#include "platform/audio/MixerAudio.h"

#include "fixtures/FakeClock.h"
#include "fixtures/TempFolder.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>
#include <vector>

namespace audiotest {

constexpr int FramesPerSecond = 44100;

class DiskRecording {
public:
    explicit DiskRecording(fixtures::TempFolder& folder, const char* driver = "disk")
        : output_(folder.PathOf("output.raw"))
    {
        // Read by SDL when the audio subsystem starts.
        setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
        audio_.emplace(clock_);
        opened_ = std::chrono::steady_clock::now();
    }

    platform::MixerAudio& Audio() { return *audio_; }
    fixtures::FakeClock& Clock() { return clock_; }

    // Milliseconds since the device opened.
    std::int64_t NowMs() const
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now() - opened_)
            .count();
    }

    static void Wait(int milliseconds)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }

    // Closes the device and gives the samples it wrote, both channels interleaved.
    std::vector<std::int16_t> Finish()
    {
        audio_.reset();
        std::ifstream file(output_, std::ios::binary);
        std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
        std::vector<std::int16_t> samples(bytes.size() / 2);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            samples[i] = static_cast<std::int16_t>(
                static_cast<std::uint8_t>(bytes[2 * i])
                | (static_cast<std::uint8_t>(bytes[2 * i + 1]) << 8));
        }
        return samples;
    }

private:
    std::string output_;
    fixtures::FakeClock clock_;
    std::optional<platform::MixerAudio> audio_;
    std::chrono::steady_clock::time_point opened_;
};

// The loudest sample between two moments of the recording (to its end when toMs is past it).
inline int Loudest(const std::vector<std::int16_t>& samples, std::int64_t fromMs,
                   std::int64_t toMs = INT64_MAX / FramesPerSecond)
{
    const auto index = [&](std::int64_t ms) {
        const std::int64_t i = ms * FramesPerSecond / 1000 * 2;
        return static_cast<std::size_t>(std::clamp<std::int64_t>(i, 0, std::ssize(samples)));
    };
    int loudest = 0;
    for (std::size_t i = index(fromMs); i < index(toMs); ++i) {
        loudest = std::max(loudest, std::abs(static_cast<int>(samples[i])));
    }
    return loudest;
}

// How many milliseconds of the recording have a sample at least this loud.
inline int LoudMs(const std::vector<std::int16_t>& samples, int threshold)
{
    std::int64_t loudFrames = 0;
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        if (std::abs(samples[i]) >= threshold || std::abs(samples[i + 1]) >= threshold) {
            ++loudFrames;
        }
    }
    return static_cast<int>(loudFrames * 1000 / FramesPerSecond);
}

inline std::int64_t LengthMs(const std::vector<std::int16_t>& samples)
{
    return std::ssize(samples) / 2 * 1000 / FramesPerSecond;
}

} // namespace audiotest
