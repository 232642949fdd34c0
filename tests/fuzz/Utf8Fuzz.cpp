// UTF-8 and UTF-16 conversion with any bytes: both ways, and the cut of a settings value.
//  - Any bytes read as UTF-8 give a text that goes to UTF-8 and back unchanged, and valid UTF-8
//    comes back as its own bytes.
//  - The bytes as UTF-16 units go to UTF-8 and back as themselves, their unpaired surrogates
//    as U+FFFD.
//  - A cut is a start of the text no more than three bytes short of the cut, and never splits a
//    character of valid UTF-8.

#include "FuzzInput.h"

#include "platform/system/Utf8.h"
#include "services/TextEncoding.h"

namespace {

bool IsSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

std::u16string WithoutUnpairedSurrogates(std::u16string units)
{
    for (std::size_t i = 0; i < units.size(); ++i) {
        const bool pair = units[i] >= 0xD800 && units[i] <= 0xDBFF && i + 1 < units.size() &&
                          units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF;
        if (pair) {
            ++i;
        } else if (IsSurrogate(units[i])) {
            units[i] = u'\uFFFD';
        }
    }
    return units;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const std::u16string text = platform::FromUtf8(bytes);
    const std::string again = platform::ToUtf8(text);
    fuzz::Require(platform::FromUtf8(again) == text, "a text read from UTF-8 goes to UTF-8 and back unchanged");
    const bool valid = text.find(u'\uFFFD') == std::u16string::npos;
    if (valid) {
        fuzz::Require(again == bytes, "valid UTF-8 comes back as its own bytes");
    }
    fuzz::Require(services::FromUtf8(bytes) == text, "the services read UTF-8 as the platform does");

    std::u16string units;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        units.push_back(static_cast<char16_t>(data[i] | data[i + 1] << 8));
    }
    fuzz::Require(platform::FromUtf8(platform::ToUtf8(units)) == WithoutUnpairedSurrogates(units),
                  "UTF-16 goes to UTF-8 and back, unpaired surrogates as U+FFFD");

    const std::size_t limit = size == 0 ? 0 : data[0] % (size + 1);
    const std::string_view cut = services::CutUtf8(bytes, limit);
    fuzz::Require(bytes.starts_with(cut), "a cut is a start of the text");
    fuzz::Require(cut.size() <= limit || cut.size() == bytes.size(), "a cut is no longer than its limit");
    fuzz::Require(cut.size() == bytes.size() || cut.size() + 3 >= limit, "a cut is at most three bytes short");
    if (valid) {
        fuzz::Require(platform::ToUtf8(platform::FromUtf8(cut)) == cut, "a cut of valid UTF-8 splits no character");
    }
    return 0;
}
