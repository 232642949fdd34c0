/*
 * Decodes UTF-8 test data by the lead byte alone, without validating it; characters that need more
 * than one UTF-16 unit are dropped.
 */
#pragma once

#include <string>
#include <string_view>

// UTF-8 text (characters below U+10000, as all of ours are) as UTF-16 code units.
inline std::u16string FromUtf8(std::string_view text)
{
    std::u16string units;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // Keeps the payload bits of the lead byte: E9 has length 3 and mask 0x0F, leaving 9; with
        // 81 8A that makes 0x904A.
        char32_t code = length == 1 ? lead : lead & (0x3Fu >> (length - 1));
        for (int k = 1; k < length && i + static_cast<std::size_t>(k) < text.size(); ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            code = code << 6 | (next & 0x3Fu);
        }
        if (code < 0x10000) {
            units.push_back(static_cast<char16_t>(code));
        }
        i += static_cast<std::size_t>(length);
    }
    return units;
}
