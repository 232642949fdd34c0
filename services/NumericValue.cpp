#include "services/NumericValue.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <system_error>

namespace services {

namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

} // namespace

double NumericValue(std::u16string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && IsBlank(text[at])) {
        ++at;
    }
    std::string number;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-')) {
        if (text[at] == u'-') {
            number += '-';
        }
        ++at;
    }
    bool sawDigit = false;
    bool sawPoint = false;
    for (; at < text.size(); ++at) {
        const char16_t c = text[at];
        if (IsDigit(c)) {
            sawDigit = true;
        } else if (c == u'.' && !sawPoint) {
            sawPoint = true;
        } else {
            break;
        }
        number += static_cast<char>(c);
    }
    if (!sawDigit) {
        return 0;
    }
    if (number.back() == '.') {
        number.pop_back();
    }
    // A lone point before the digits ("-.5") reads as "-0.5".
    const std::size_t point = number.find('.');
    if (point != std::string::npos && (point == 0 || number[point - 1] == '-')) {
        number.insert(point, 1, '0');
    }
    double value = 0;
    const std::from_chars_result read = std::from_chars(number.data(), number.data() + number.size(), value);
    if (read.ec == std::errc::result_out_of_range) {
        // Beyond a double: a whole part of hundreds of digits is endlessly large; a fraction
        // with hundreds of zeros after the point is nothing.
        const bool negative = number.front() == '-';
        std::string_view digits = number;
        digits.remove_prefix(negative ? 1 : 0);
        const std::string_view whole = digits.substr(0, digits.find('.'));
        const bool large = whole.find_first_not_of('0') != std::string_view::npos;
        value = large ? HUGE_VAL : 0.0;
        return negative ? -value : value;
    }
    return value;
}

std::u16string SingleToText(float value)
{
    char text[64];
    // Seven significant digits are what single precision holds; %g drops the trailing zeros.
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    std::string written = text;
    if (written.find_first_of("eE") != std::string::npos && std::isfinite(value)) {
        // Too large or too small for %g to write plainly: a plain decimal all the same.
        std::snprintf(text, sizeof text, std::fabs(value) >= 1 ? "%.0f" : "%.9f", static_cast<double>(value));
        written = text;
        if (written.find('.') != std::string::npos) {
            while (written.back() == '0') {
                written.pop_back();
            }
            if (written.back() == '.') {
                written.pop_back();
            }
        }
    }
    return {written.begin(), written.end()};
}

} // namespace services
