/*
 * Wraps a path in double quotes for the open command, so that a\b "c" becomes "a\\b \"c\"".
 */
#include "platform/audio/ShortPathName.h"

namespace platform {

std::string ShortPathName(const std::string& path)
{
    std::string quoted;
    quoted.reserve(path.size() + 2);
    quoted += '"';
    for (char c : path) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

} // namespace platform
