#pragma once

#include "services/ModuleValues.h"

#include <optional>
#include <string>
#include <string_view>

namespace services {

// The media folder "MEDIA/" in the program's folder, where every file is optional.
// The path of media file name + extension when it is present as an ordinary file.
std::optional<std::string> FindMediaFile(const ModuleValues& values, std::string_view name, std::string_view extension);

} // namespace services
