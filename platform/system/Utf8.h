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

// The same conversions for text that must come back unit for unit (a UTF-16 settings file): a
// surrogate without its partner is written as its own three bytes, and read back from them.
std::string ToUtf8KeepingSurrogates(std::u16string_view text);
std::u16string FromUtf8KeepingSurrogates(std::string_view text);

} // namespace platform
