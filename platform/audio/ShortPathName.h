#pragma once

#include <string>

namespace platform {

// The short form of a path, ready to stand in the music device's open command. This platform
// has no short names, so the path comes back quoted, with '"' and '\' escaped by a backslash:
// blanks or quotes in folder names can neither split nor bend the command.
std::string ShortPathName(const std::string& path);

} // namespace platform
