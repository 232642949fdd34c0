#pragma once

namespace platform {

// The SDL audio subsystem and SDL_mixer's output, open for the object's lifetime when the
// machine has an audio device. Only one may live at a time.
class MixerDevice {
public:
    // The format that the mixer holds and plays every sound in: 16-bit stereo at 44100 Hz.
    static constexpr int SampleRate = 44100;
    static constexpr int ChannelCount = 2;
    static constexpr int BytesPerSample = 2;

    MixerDevice();
    ~MixerDevice();
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    bool IsOpen() const { return open_; }

private:
    bool subsystemStarted_ = false;
    bool open_ = false;
};

} // namespace platform
