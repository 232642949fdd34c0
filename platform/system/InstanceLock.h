#pragma once

#include <string>
#include <string_view>

namespace platform {

// The mark of a running instance: while one object holds a name, no other process of the same
// user can. It is an abstract unix socket, which the kernel frees however the process ends, so a
// crash leaves nothing stale behind and no file is written.
class InstanceLock {
public:
    // Tries to take the name; IsHeld() tells whether it was free.
    explicit InstanceLock(std::string_view name);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Whether this object holds the name.
    bool IsHeld() const { return socket_ >= 0; }
    // True only when another process holds the name. Any other failure to take it (no
    // descriptor left, no local sockets in a sandbox) is no other instance: this process then
    // runs as the only one, unguarded.
    bool AnotherHolds() const { return anotherHolds_; }

private:
    int socket_ = -1;
    bool anotherHolds_ = false;
};

} // namespace platform
