#pragma once

namespace platform {

// The SDL audio subsystem and SDL_mixer's output, open for the object's lifetime when the
// machine has an audio device. Only one may live at a time.
class MixerDevice {
public:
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
