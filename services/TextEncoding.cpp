/*
 * Converts between UTF-8 and UTF-16 and shortens UTF-8 without splitting a character. Decoding
 * goes through one helper that consumes at least one byte per call, so the loop ends on any input.
 * Malformed input in either direction turns into the replacement character instead of stopping the
 * conversion.
 */
#include "services/TextEncoding.h"

#include <cstdint>

namespace services {

namespace {

constexpr char32_t Replacement = 0xFFFD;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes one character at bytes[i]; moves i past it.
char32_t DecodeOne(std::string_view bytes, std::size_t& i)
{
    const auto lead = static_cast<unsigned char>(bytes[i++]);
    if (lead < 0x80) {
        return lead;
    }
    int length = 0;
    char32_t code = 0;
    // The smallest code that needs this length; anything below it was written with too many bytes.
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1Fu;
        least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0Fu;
        least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07u;
        least = 0x10000;
    } else {
        // A stray continuation byte or a lead of F8 and above; only this one byte is consumed.
        return Replacement;
    }
    for (int k = 1; k < length; ++k) {
        if (i >= bytes.size() || !IsContinuation(static_cast<unsigned char>(bytes[i]))) {
            // The byte that does not fit is left for the next call: E4 41 gives U+FFFD and then
            // "A".
            return Replacement;
        }
        code = (code << 6) | (static_cast<unsigned char>(bytes[i++]) & 0x3Fu);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // C0 80 decodes to 0, below the least value 80, so the pair gives one U+FFFD.
    if (code < least || code > 0x10FFFF || surrogate) {
        return Replacement;
    }
    return code;
}

} // namespace

std::u16string FromUtf8(std::string_view bytes)
{
    std::u16string text;
    text.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const char32_t code = DecodeOne(bytes, i);
        if (code >= 0x10000) {
            // U+1F600 leaves F600 here; its upper ten bits give D83D and its lower ten DE00.
            const char32_t v = code - 0x10000;
            text.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
            text.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        } else {
            text.push_back(static_cast<char16_t>(code));
        }
    }
    return text;
}

std::string ToUtf8(std::u16string_view text)
{
    std::string bytes;
    // Enough for any text: a single unit takes at most three bytes, and a surrogate pair takes
    // four for its two units.
    bytes.reserve(text.size() * 3);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            code = 0x10000 + ((code - 0xD800) << 10) + (text[i + 1] - 0xDC00u);
            // The low half is already part of code, so the loop must skip it.
            ++i;
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            code = Replacement;
        }
        if (code < 0x80) {
            bytes.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            bytes.push_back(static_cast<char>(0xC0 | (code >> 6)));
            bytes.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            // U+4E2D becomes E4 B8 AD: four bits, then six, then six.
            bytes.push_back(static_cast<char>(0xE0 | (code >> 12)));
            bytes.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            bytes.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            bytes.push_back(static_cast<char>(0xF0 | (code >> 18)));
            bytes.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            bytes.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            bytes.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return bytes;
}

std::string_view CutUtf8(std::string_view bytes, std::size_t maxBytes)
{
    if (bytes.size() <= maxBytes) {
        return bytes;
    }
    // Here bytes[end] is the first byte dropped, and it exists because the text is longer than
    // maxBytes. Cutting 61 E4 B8 AD at 3 steps back over AD and B8 to E4 and keeps only 61.
    std::size_t end = maxBytes;
    // Step back over the continuation bytes of a character that the cut splits.
    while (end > 0 && IsContinuation(static_cast<unsigned char>(bytes[end]))) {
        --end;
    }
    return bytes.substr(0, end);
}

} // namespace services
