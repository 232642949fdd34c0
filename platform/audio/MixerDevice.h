#pragma once

namespace platform {

// The SDL audio subsystem and SDL_mixer's output. Opened at once when the machine has an audio
// device; closed while nothing plays and opened again by the next sound. Only one may live at
// a time.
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
    // Opens the device if it is closed (the subsystem with it) for something that is about to
    // play; true when it is open.
    bool Open();
    // Closes the device and the subsystem, so that no audio thread is left.
    void Close();
    // Whether anything asked for the device since the last question.
    bool UsedSinceAsked();

private:
    bool open_ = false;
    bool usedSinceAsked_ = false;
};

} // namespace platform
