#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace resources {

// One embedded file: its name and where its bytes lie in the executable.
struct BuiltInFileEntry {
    std::string_view name;
    const std::uint8_t* begin;
    const std::uint8_t* end;
};

// Every embedded file, sorted by name; written by the build from the files in resources/pictures/.
std::span<const BuiltInFileEntry> BuiltInFileTable();

} // namespace resources
