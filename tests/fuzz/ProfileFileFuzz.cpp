// The settings file's reader and writer with any file: a value written is the value read back,
// a second write of it changes nothing, and the file keeps its encoding and byte-order mark.
//
// Input: a byte choosing the section, a byte choosing the key, a value (length byte and bytes),
// then the file's bytes.

#include "FuzzInput.h"

#include "services/ProfileFile.h"

#include "platform/system/Utf8.h"

#include <array>

namespace {

using services::ProfileFile;

constexpr std::array<std::string_view, 3> Sections = {"Common", "common", "Other"};
constexpr std::array<std::string_view, 5> Keys = {"GameTime", "BGM", "SFX", "Font", "gametime"};

std::string_view MarkOf(std::string_view file)
{
    for (const std::string_view mark : {std::string_view("\xEF\xBB\xBF"), std::string_view("\xFF\xFE"),
                                        std::string_view("\xFE\xFF")}) {
        if (file.starts_with(mark)) {
            return mark;
        }
    }
    return {};
}

// What a read gives back for a value that was written.
std::string ValueAsRead(std::string_view value, bool utf16)
{
    value = value.substr(0, value.find_first_of(std::string_view("\0\r\n", 3)));
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) {
        value.remove_prefix(1);
    }
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) {
        value.remove_suffix(1);
    }
    return utf16 ? platform::ToUtf8(platform::FromUtf8(value)) : std::string(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    const std::string_view section = Sections[input.TakeByte() % Sections.size()];
    const std::string_view key = Keys[input.TakeByte() % Keys.size()];
    const std::string value = input.TakeText(64);
    const std::string_view before = input.RestAsText();

    const std::optional<std::string> found = ProfileFile::FindProfileString(before, section, key);
    if (found) {
        fuzz::Require(found->find('\0') == std::string::npos, "a value read ends at a NUL");
        fuzz::Require(found->find('\n') == std::string::npos, "a value read is one line");
    }

    const std::string after = ProfileFile::SetProfileString(before, section, key, value);
    fuzz::Require(MarkOf(after) == MarkOf(before), "the byte-order mark stays");
    const ProfileFile::Encoding encoding = ProfileFile::EncodingOf(before);
    fuzz::Require(ProfileFile::EncodingOf(after) == encoding, "the encoding stays");
    const bool utf16 = encoding != ProfileFile::Encoding::Utf8;
    if (utf16) {
        fuzz::Require(after.size() % 2 == before.size() % 2, "UTF-16 stays in whole units");
    }
    const std::optional<std::string> readBack = ProfileFile::FindProfileString(after, section, key);
    fuzz::Require(readBack.has_value(), "the key written is found");
    fuzz::Require(*readBack == ValueAsRead(value, utf16), "the value written is read back");
    fuzz::Require(ProfileFile::SetProfileString(after, section, key, value) == after,
                  "writing the same value again changes nothing");
    return 0;
}
