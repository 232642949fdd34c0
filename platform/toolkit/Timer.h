#pragma once

#include <cstdint>
#include <functional>

namespace platform {

class Application;
class Form;

// Fires its Tick between handlers every Interval milliseconds while enabled. Enabling it again,
// or changing the interval, starts the interval anew. Late ticks are not made up.
class Timer {
public:
    explicit Timer(Form& owner);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    std::function<void()> Tick;

    // For the event loop.
    bool IsDue(std::int64_t now) const { return enabled_ && interval_ > 0 && now >= due_; }
    std::int64_t Due() const { return due_; }
    bool IsRunning() const { return enabled_ && interval_ > 0; }
    void Fire(std::int64_t now);
    // Its window is going away before it.
    void Detach() { owner_ = nullptr; }

private:
    void Restart();

    Form* owner_;
    Application& app_;
    int interval_ = 0;
    bool enabled_ = false;
    std::int64_t due_ = 0;
};

} // namespace platform
