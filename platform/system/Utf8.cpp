#include "platform/system/Utf8.h"

#include <cstdint>

namespace platform {

namespace {

constexpr char32_t Replacement = 0xFFFD;

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

void AppendUtf16(std::u16string& out, char32_t c)
{
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
        return;
    }
    c -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (c >> 10));
    out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
}

// What a lead byte begins: the number of bytes that follow it, its value bits, and the range
// that the byte after it must lie in. The narrow ranges after E0, ED, F0 and F4 keep out
// overlong forms, surrogates and values past U+10FFFF at the first byte that shows them.
struct Lead {
    int Following = -1; // -1: the byte begins no character
    char32_t Bits = 0;
    std::uint8_t SecondLow = 0x80;
    std::uint8_t SecondHigh = 0xBF;
};

Lead ReadLead(std::uint8_t byte, bool surrogatesKept)
{
    if (byte < 0x80) {
        return {0, byte};
    }
    if (byte >= 0xC2 && byte <= 0xDF) {
        return {1, byte & 0x1Fu};
    }
    if (byte >= 0xE0 && byte <= 0xEF) {
        const std::uint8_t low = byte == 0xE0 ? 0xA0 : 0x80;
        const std::uint8_t high = byte == 0xED && !surrogatesKept ? 0x9F : 0xBF;
        return {2, byte & 0x0Fu, low, high};
    }
    if (byte >= 0xF0 && byte <= 0xF4) {
        const std::uint8_t low = byte == 0xF0 ? 0x90 : 0x80;
        const std::uint8_t high = byte == 0xF4 ? 0x8F : 0xBF;
        return {3, byte & 0x07u, low, high};
    }
    return {};
}

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string EncodeUtf8(std::u16string_view text, bool surrogatesKept)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if ((IsHighSurrogate(c) || IsLowSurrogate(c)) && !surrogatesKept) {
            c = Replacement;
        }
        AppendUtf8(out, c);
    }
    return out;
}

std::u16string DecodeUtf8(std::string_view text, bool surrogatesKept)
{
    std::u16string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const Lead lead = ReadLead(static_cast<std::uint8_t>(text[i]), surrogatesKept);
        ++i;
        if (lead.Following < 0) {
            AppendUtf16(out, Replacement);
            continue;
        }
        char32_t c = lead.Bits;
        bool complete = true;
        for (int k = 0; k < lead.Following; ++k) {
            const std::uint8_t low = k == 0 ? lead.SecondLow : 0x80;
            const std::uint8_t high = k == 0 ? lead.SecondHigh : 0xBF;
            if (i == text.size() || static_cast<std::uint8_t>(text[i]) < low ||
                static_cast<std::uint8_t>(text[i]) > high) {
                complete = false;
                break;
            }
            c = (c << 6) | (static_cast<std::uint8_t>(text[i]) & 0x3Fu);
            ++i;
        }
        // A broken sequence gives one replacement for the bytes that began it well; the byte
        // that broke it starts afresh.
        AppendUtf16(out, complete ? c : Replacement);
    }
    return out;
}

} // namespace

std::string ToUtf8(std::u16string_view text) { return EncodeUtf8(text, false); }
std::u16string FromUtf8(std::string_view text) { return DecodeUtf8(text, false); }
std::string ToUtf8KeepingSurrogates(std::u16string_view text) { return EncodeUtf8(text, true); }
std::u16string FromUtf8KeepingSurrogates(std::string_view text) { return DecodeUtf8(text, true); }

} // namespace platform
