#pragma once

#include <compare>
#include <string>

namespace platform {

// One face of an installed font file, as fontconfig names it.
struct FontFile {
    std::string Path;
    int Index = 0;         // the face within a collection (.ttc)
    bool Embolden = false; // bold asked for, but the family has no bold face: thicken the strokes

    auto operator<=>(const FontFile&) const = default;
};

} // namespace platform
