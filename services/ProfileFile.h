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
// A line ends at a line feed, a carriage return and a line feed, or a carriage return alone; a
// write adds lines with the file's own line break, the first one it holds.
//
// The file is UTF-8 text, with or without a byte-order mark, or UTF-16 (little- or big-endian),
// with its byte-order mark or without one (then told by the NULs beside its ASCII characters),
// as editors save it. Values and names are UTF-8 on both sides of this class; a write keeps the
// file's own encoding and byte-order mark.
//
// A settings file that is a symbolic link stays one: the write goes to the file it points to.
class ProfileFile {
public:
    enum class Encoding { Utf8, Utf16Le, Utf16Be };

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

    // The file that a write replaces: the path itself, or the file that its symbolic links lead
    // to; nothing when they lead nowhere (a loop). A write first fills that file's name with
    // ".tmp" appended, beside it, then puts it in the file's place.
    std::optional<std::string> WrittenPath() const;

    // How the bytes of a whole profile file are read; a write keeps it.
    static Encoding EncodingOf(std::string_view fileBytes);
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
