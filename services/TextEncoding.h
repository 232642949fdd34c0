#pragma once

#include <string>
#include <string_view>

namespace services {

// UTF-8 is the text of files on this platform; the program's strings are UTF-16. The two
// conversions are the platform's (platform/Utf8.h), so every caller reads broken text alike.

// Bytes that are no valid UTF-8 become U+FFFD, so a broken file still gives a text.
std::u16string FromUtf8(std::string_view bytes);
// An unpaired surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);
// The longest start of a UTF-8 text that is at most maxBytes long and ends on a character
// boundary, so a cut never leaves half a character.
std::string_view CutUtf8(std::string_view bytes, std::size_t maxBytes);

} // namespace services
