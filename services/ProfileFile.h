#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace services {

// A profile (INI) file of UTF-8 text: "[Section]" header lines, "Key=Value" lines under them,
// comment lines beginning with ";". Section and key names match regardless of letter case;
// the first section of a name is the one read and written.
class ProfileFile {
public:
    explicit ProfileFile(std::string path) : path_(std::move(path)) {}

    const std::string& Path() const { return path_; }

    // The value of key in section, without the blanks around it; nothing when the file, the
    // section or the key is missing or the file cannot be read. Reading never creates the file.
    std::optional<std::string> ReadProfileString(std::string_view section, std::string_view key) const;

    // Sets key in section to value, creating the file, the section or the key as needed; every
    // other line stays as it was. The new text goes to a temporary file beside the old one,
    // which then takes its place, so the file is never left half written. False, with the old
    // file untouched, when the file or its folder cannot be written (or the file not read).
    bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value) const;

    // The temporary file that a write fills before it takes the file's place.
    std::string TemporaryPath() const { return path_ + ".tmp"; }

private:
    std::string path_;
};

} // namespace services
