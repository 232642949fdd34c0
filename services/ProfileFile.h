#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace services {

// A profile (INI) file: "[Section]" header lines, "Key=Value" lines under them, comment lines
// beginning with ";". Section and key names match regardless of letter case; the first section
// of a name is the one read and written. A value ends at a NUL character.
//
// The file is UTF-8 text, with or without a byte-order mark, or UTF-16 (little- or big-endian)
// that begins with its byte-order mark, as editors save it. Values and names are UTF-8 on both
// sides of this class; a write keeps the file's own encoding and byte-order mark.
class ProfileFile {
public:
    // A larger file is no settings file of ours: it is not read, and a write leaves it alone.
    static constexpr std::size_t MaxFileBytes = 16 * 1024 * 1024;

    explicit ProfileFile(std::string path) : path_(std::move(path)) {}

    const std::string& Path() const { return path_; }

    // The value of key in section, without the blanks around it; nothing when the file, the
    // section or the key is missing or the file cannot be read. Reading never creates the file.
    std::optional<std::string> ReadProfileString(std::string_view section, std::string_view key) const;

    // Sets key in section to value, creating the file, the section or the key as needed; every
    // other line stays as it was. The new text goes to a temporary file beside the old one,
    // which then takes its place, so the file is never left half written. False, with the old
    // file untouched, when the file or its folder cannot be written (or the file not read).
    // A value is one line: it ends at a NUL or a line break.
    bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value) const;

    // The temporary file that a write fills before it takes the file's place.
    std::string TemporaryPath() const { return path_ + ".tmp"; }

    // What a read finds in the bytes of a whole profile file.
    static std::optional<std::string> FindProfileString(std::string_view fileBytes, std::string_view section,
                                                        std::string_view key);
    // The bytes of a whole profile file after a write into it; empty bytes are a new file.
    static std::string SetProfileString(std::string_view fileBytes, std::string_view section, std::string_view key,
                                        std::string_view value);

private:
    std::string path_;
};

} // namespace services
