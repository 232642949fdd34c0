#pragma once

#include "platform/toolkit/Surface.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace resources {

// The bytes of a built-in picture by its file name (e.g. "TITLE.BMP"); empty for an unknown name.
// The pictures are part of the executable, so the bytes live as long as the program.
std::span<const std::uint8_t> BuiltInFile(std::string_view name);

// A built-in picture, decoded; an empty picture for an unknown name.
platform::Picture BuiltInPicture(std::string_view name);

} // namespace resources
