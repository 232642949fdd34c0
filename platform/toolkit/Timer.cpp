#include "platform/toolkit/Timer.h"

#include "platform/toolkit/Application.h"
#include "platform/toolkit/Form.h"

namespace platform {

// The window knows its timers, so that unloading it stops them.
Timer::Timer(Form& owner) : owner_(&owner), app_(owner.App())
{
    owner_->AddTimer(*this);
    app_.AddTimer(*this);
}

Timer::~Timer()
{
    app_.RemoveTimer(*this);
    if (owner_ != nullptr) {
        owner_->RemoveTimer(*this);
    }
}

void Timer::SetInterval(int milliseconds)
{
    interval_ = milliseconds;
    Restart();
}

void Timer::SetEnabled(bool enabled)
{
    // Only a change restarts the interval: enabling a running timer leaves its tick alone.
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    Restart();
}

void Timer::Restart() { due_ = app_.Clock().MonotonicMs() + interval_; }

void Timer::Fire(std::int64_t now)
{
    // The next tick counts from this one; ticks that came late are not made up.
    due_ = now + interval_;
    if (Tick) {
        Tick();
    }
}

} // namespace platform
