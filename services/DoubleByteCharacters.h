#pragma once

#include <string_view>

namespace services {

// Whether the Traditional Chinese code page (Big5) writes the code unit in two bytes: its
// ideographs, full-width forms, punctuation and symbols. ASCII, and every unit that Big5 cannot
// write at all, are not.
bool IsDoubleByteCharacter(char16_t unit);

// Whether a text's first character is one that Big5 writes in two bytes (a Chinese font name).
bool BeginsWithDoubleByteCharacter(std::u16string_view text);

} // namespace services
