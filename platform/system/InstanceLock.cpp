#include "platform/system/InstanceLock.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>

namespace platform {

InstanceLock::InstanceLock(std::string_view name)
{
    // One name space per user, so that two users of one computer each run their own instance.
    const std::string address = std::string(name) + "." + std::to_string(::getuid());
    sockaddr_un socketAddress{};
    socketAddress.sun_family = AF_UNIX;
    // An abstract address: a leading NUL, then the name, which is no path in the file system.
    const std::size_t length = std::min(address.size(), sizeof(socketAddress.sun_path) - 1);
    std::memcpy(socketAddress.sun_path + 1, address.data(), length);
    const int handle = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (handle < 0) {
        return;
    }
    const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length);
    if (::bind(handle, reinterpret_cast<const sockaddr*>(&socketAddress), size) != 0) {
        anotherHolds_ = errno == EADDRINUSE;
        ::close(handle);
        return;
    }
    socket_ = handle;
}

InstanceLock::~InstanceLock()
{
    if (socket_ >= 0) {
        ::close(socket_);
    }
}

} // namespace platform
