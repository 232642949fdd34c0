#pragma once

#include "services/ServicesFixture.h"

#include <string>
#include <string_view>

// UTF-16 little-endian bytes of units behind a byte-order mark: an article file as the
// practice and game folders hold them.
inline std::string Utf16File(std::u16string_view units)
{
    std::string bytes = "\xFF\xFE";
    for (const char16_t unit : units) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

// Writes the one article of a folder ("DOCEX/" or "DOCTEST/") of the program folder.
inline void WriteOnlyArticle(const TemporaryFolder& folder, const std::string& articleFolder, std::u16string_view text)
{
    folder.Write(articleFolder + "ONLY.B5", Utf16File(text));
}
