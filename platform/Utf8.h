#pragma once

#include <string>
#include <string_view>

namespace platform {

// UTF-16 to UTF-8 and back, for the system interfaces that take UTF-8. An unpaired surrogate
// becomes U+FFFD, and so does a broken UTF-8 sequence.
std::string ToUtf8(std::u16string_view text);
std::u16string FromUtf8(std::string_view text);

} // namespace platform
