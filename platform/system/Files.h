#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The folder of the running program, ending in "/".
std::string ProgramFolder();

// Names of the ordinary files in folder whose names match pattern ("*" any run, "?" any one
// character; letters match regardless of case), in the order the directory gives them. Hidden
// (dot) files and folders are not found. At most maxCount names.
std::vector<std::string> ListFiles(const std::string& folder, const std::string& pattern,
                                   std::size_t maxCount = SIZE_MAX);

// The path of the ordinary file at path, found as the original platform finds it: when no file
// has exactly that name, one whose last part differs only in letter case counts. Hidden files,
// folders and missing files give nothing.
std::optional<std::string> FindOrdinaryFile(const std::string& path);

// Reads at most maxBytes of a file; nothing when it cannot be opened or read.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path, std::size_t maxBytes = SIZE_MAX);

// Whether a name matches a pattern as ListFiles matches them.
bool MatchesPattern(const std::string& name, const std::string& pattern);

} // namespace platform
