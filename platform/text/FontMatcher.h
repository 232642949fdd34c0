#pragma once

#include "platform/text/FontFile.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// Finds installed fonts through fontconfig: a family by name (through fontconfig's substitution,
// so "Arial" finds a metric-compatible font), the font to borrow a glyph from when a family lacks
// it, and the names of every installed family. Answers are kept, as fonts do not come and go
// while the program runs.
class FontMatcher {
public:
    FontMatcher();
    ~FontMatcher();
    FontMatcher(const FontMatcher&) = delete;
    FontMatcher& operator=(const FontMatcher&) = delete;

    // The best installed face for a family name; nothing when no font is installed at all.
    // The name is only ever a family value, never a pattern, so no text in it has a meaning.
    std::optional<FontFile> Match(std::u16string_view family, bool bold);
    // The first font, in Traditional Chinese preference, that has a glyph for the code unit.
    std::optional<FontFile> FallbackFor(char16_t unit, bool bold);
    // Every family name of every installed font, localised names included, each once, in the
    // order fontconfig lists the fonts.
    std::vector<std::u16string> InstalledFamilies();
    // Whether one installed font has a glyph for every code unit of the text.
    bool HasFontCovering(std::u16string_view text);

private:
    struct Fontconfig;
    std::unique_ptr<Fontconfig> fc_;
    std::map<std::pair<std::u16string, bool>, std::optional<FontFile>> matches_;
    std::map<std::pair<char16_t, bool>, std::optional<FontFile>> fallbacks_;
};

} // namespace platform
