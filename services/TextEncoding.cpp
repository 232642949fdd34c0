#include "services/TextEncoding.h"

#include "platform/system/Utf8.h"

namespace services {

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the character that a lead byte begins; 1 for any other byte.
std::size_t SequenceLength(unsigned char lead)
{
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 1;
}

} // namespace

std::u16string FromUtf8(std::string_view bytes) { return platform::FromUtf8(bytes); }

std::string ToUtf8(std::u16string_view text) { return platform::ToUtf8(text); }

std::string_view CutUtf8(std::string_view bytes, std::size_t maxBytes)
{
    if (bytes.size() <= maxBytes) {
        return bytes;
    }
    // The character that the cut splits begins at most three bytes before it; a run of stray
    // continuation bytes is no character and is cut where it stands.
    std::size_t start = maxBytes;
    while (start > 0 && maxBytes - start < 3 && IsContinuation(static_cast<unsigned char>(bytes[start - 1]))) {
        --start;
    }
    if (start > 0) {
        const std::size_t lead = start - 1;
        if (lead + SequenceLength(static_cast<unsigned char>(bytes[lead])) > maxBytes) {
            return bytes.substr(0, lead);
        }
    }
    return bytes.substr(0, maxBytes);
}

} // namespace services
