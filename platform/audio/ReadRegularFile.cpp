/*
 * Reads a whole ordinary file into memory as raw bytes, checking its kind before opening it.
 */
#include "platform/audio/ReadRegularFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace platform {

bool IsRegularFile(const std::string& path)
{
    // The error_code overload reports failure instead of throwing, so a path that cannot be
    // examined simply counts as not regular.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::optional<std::vector<std::uint8_t>> ReadRegularFile(const std::string& path)
{
    if (!IsRegularFile(path)) {
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                    std::istreambuf_iterator<char>()};
    if (file.bad()) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace platform
