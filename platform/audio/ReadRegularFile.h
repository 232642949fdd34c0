#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The bytes of an ordinary file; nothing for a missing or unreadable file, a folder or a device
// (which could block the one thread).
std::optional<std::vector<std::uint8_t>> ReadRegularFile(const std::string& path);

// True when the path names an ordinary file (following links).
bool IsRegularFile(const std::string& path);

} // namespace platform
