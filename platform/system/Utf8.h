#pragma once

#include <string>
#include <string_view>

namespace platform {

// UTF-16 to UTF-8 and back: the one conversion of the program, for files and for the system
// interfaces that take UTF-8. An unpaired surrogate becomes U+FFFD. Broken UTF-8 becomes U+FFFD
// too, one for each longest run of bytes that begins a character well and then breaks off (a
// lone continuation byte, or a byte that can begin no character, is a run of its own), so
// "\xE6\xA8" is one U+FFFD and the byte that breaks a sequence is read again as a new start.
std::string ToUtf8(std::u16string_view text);
std::u16string FromUtf8(std::string_view text);

// Appends the UTF-8 form of one code point as it stands; a lone surrogate is written as its own
// three bytes (the settings file keeps what the user wrote, unit for unit).
void AppendUtf8(std::string& out, char32_t codePoint);

} // namespace platform
