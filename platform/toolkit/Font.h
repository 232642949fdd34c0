#pragma once

#include <string>

namespace platform {

// A font as the controls carry it: a family name, a size in points and boldness.
struct Font {
    std::u16string Name = u"Arial";
    float Size = 8.25f;
    bool Bold = false;

    bool operator==(const Font&) const = default;
};

} // namespace platform
