/*
 * Turns font questions into file paths and face indexes by asking a fontconfig configuration of
 * its own. A family name goes through substitution and a best match; a character that a font lacks
 * goes through a sorted fallback list, built once per boldness and walked in order. Both kinds of
 * answer are kept in maps, empty ones too, so a repeated question does not reach fontconfig again,
 * while the two listing queries ask anew at each call. If the configuration could not be loaded,
 * the queries give nothing, an empty list or false.
 */
#include "platform/text/FontMatcher.h"

#include "platform/system/Utf8.h"

#include <fontconfig/fontconfig.h>

#include <set>

namespace platform {

namespace {

// Characters that the chosen font lacks are borrowed from a Ming (serif) face for Traditional
// Chinese, the style the program's texts were written to be read in.
constexpr const char* FallbackFamily = "serif";
constexpr const char* FallbackLanguage = "zh-tw";

const FcChar8* AsFc(const char* text) { return reinterpret_cast<const FcChar8*>(text); }

int WeightFor(bool bold) { return bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR; }

// The file, face index and boldness of a font pattern that fontconfig prepared for rendering.
std::optional<FontFile> FontFileOf(FcPattern* font)
{
    // Only the file is required. A pattern without an index or an embolden value leaves the
    // defaults, face 0 and no thickening.
    FcChar8* file = nullptr;
    if (font == nullptr || FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || file == nullptr) {
        return std::nullopt;
    }
    FontFile result;
    // The string belongs to the pattern, so it is copied here, before the caller destroys that
    // pattern.
    result.Path = reinterpret_cast<const char*>(file);
    int index = 0;
    if (FcPatternGetInteger(font, FC_INDEX, 0, &index) == FcResultMatch) {
        result.Index = index;
    }
    FcBool embolden = FcFalse;
    if (FcPatternGetBool(font, FC_EMBOLDEN, 0, &embolden) == FcResultMatch) {
        result.Embolden = embolden == FcTrue;
    }
    return result;
}

} // namespace

// Owns the configuration and the fallback lists. Defining it here keeps fontconfig's types out of
// the header.
struct FontMatcher::Fontconfig {
    FcConfig* Config = nullptr;
    // Per boldness, the fallback pattern and the fonts sorted by preference (made when first needed).
    FcPattern* FallbackPattern[2] = {nullptr, nullptr};
    // Slot 0 is regular and slot 1 is bold, in both arrays.
    FcFontSet* FallbackFonts[2] = {nullptr, nullptr};

    ~Fontconfig()
    {
        for (int bold = 0; bold < 2; ++bold) {
            if (FallbackFonts[bold] != nullptr) {
                FcFontSetDestroy(FallbackFonts[bold]);
            }
            if (FallbackPattern[bold] != nullptr) {
                FcPatternDestroy(FallbackPattern[bold]);
            }
        }
        if (Config != nullptr) {
            FcConfigDestroy(Config);
        }
    }

    // Adds the configured substitutions and defaults to a pattern, as an application's request gets.
    void Substitute(FcPattern* pattern) const
    {
        FcConfigSubstitute(Config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
    }

    // The returned set stays owned by this object, so callers must not destroy it. It is null when
    // there is no configuration or the sort gave no list. The stored pattern marks the slot as
    // done, so a sort that failed is not tried again.
    FcFontSet* SortedFallbackFonts(bool bold)
    {
        const int slot = bold ? 1 : 0;
        if (FallbackPattern[slot] == nullptr && Config != nullptr) {
            FcPattern* pattern = FcPatternCreate();
            FcPatternAddString(pattern, FC_FAMILY, AsFc(FallbackFamily));
            FcPatternAddString(pattern, FC_LANG, AsFc(FallbackLanguage));
            FcPatternAddInteger(pattern, FC_WEIGHT, WeightFor(bold));
            // fontconfig expects both substitutions before a sort or a match, and they must follow
            // the values added above, since its rules act on what the pattern already holds.
            Substitute(pattern);
            FcResult result = FcResultNoMatch;
            // FcFalse asks for no trimming: fonts that add no new characters to those before them
            // stay in the list.
            FallbackFonts[slot] = FcFontSort(Config, pattern, FcFalse, nullptr, &result);
            FallbackPattern[slot] = pattern;
        }
        return FallbackFonts[slot];
    }
};

FontMatcher::FontMatcher() : fc_(std::make_unique<Fontconfig>())
{
    // The loaded configuration is not made the process's current one, which is why each call that
    // needs it is handed it explicitly.
    fc_->Config = FcInitLoadConfigAndFonts();
}

// Defined here because the unique_ptr can only destroy Fontconfig where that type is complete.
FontMatcher::~FontMatcher() = default;

// An unknown family still gets an answer, since fontconfig gives its closest font rather than
// none. The key is the name exactly as asked for, so two spellings of one family make two entries.
std::optional<FontFile> FontMatcher::Match(std::u16string_view family, bool bold)
{
    const auto key = std::make_pair(std::u16string(family), bold);
    if (const auto found = matches_.find(key); found != matches_.end()) {
        return found->second;
    }
    std::optional<FontFile> file;
    if (fc_->Config != nullptr) {
        FcPattern* pattern = FcPatternCreate();
        // A family value, not a parsed pattern: ":", "," or "=" in a name from the settings file
        // stay part of the name.
        const std::string name = ToUtf8(family);
        FcPatternAddString(pattern, FC_FAMILY, AsFc(name.c_str()));
        FcPatternAddInteger(pattern, FC_WEIGHT, WeightFor(bold));
        fc_->Substitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* font = FcFontMatch(fc_->Config, pattern, &result);
        file = FontFileOf(font);
        if (font != nullptr) {
            // The match is a pattern separate from the request, so each is destroyed by itself.
            FcPatternDestroy(font);
        }
        FcPatternDestroy(pattern);
    }
    matches_.emplace(key, file);
    return file;
}

std::optional<FontFile> FontMatcher::FallbackFor(char16_t unit, bool bold)
{
    const auto key = std::make_pair(unit, bold);
    if (const auto found = fallbacks_.find(key); found != fallbacks_.end()) {
        return found->second;
    }
    std::optional<FontFile> file;
    if (FcFontSet* fonts = fc_->SortedFallbackFonts(bold)) {
        // Stops at the first font that yields a file; one that has the character but names no file
        // is passed over.
        for (int i = 0; i < fonts->nfont && !file; ++i) {
            FcCharSet* charset = nullptr;
            // The character set belongs to the font's pattern and is not freed here. The unit is
            // looked up by itself as a code point, so the halves of a surrogate pair are two
            // separate questions.
            if (FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &charset) != FcResultMatch ||
                !FcCharSetHasChar(charset, unit)) {
                continue;
            }
            // The sorted list holds bare fonts that may be shared. Preparing one merges it with
            // the request it was sorted by and applies the font rules, from which the embolden
            // value can come, so the pattern must be the one of the same boldness.
            FcPattern* prepared = FcFontRenderPrepare(fc_->Config, fc_->FallbackPattern[bold ? 1 : 0], fonts->fonts[i]);
            file = FontFileOf(prepared);
            if (prepared != nullptr) {
                FcPatternDestroy(prepared);
            }
        }
    }
    fallbacks_.emplace(key, file);
    return file;
}

std::vector<std::u16string> FontMatcher::InstalledFamilies()
{
    std::vector<std::u16string> names;
    if (fc_->Config == nullptr) {
        return names;
    }
    // An empty pattern matches every font; the object set limits what is returned to the family
    // names.
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = FcFontList(fc_->Config, pattern, objects);
    std::set<std::u16string> seen;
    for (int i = 0; fonts != nullptr && i < fonts->nfont; ++i) {
        // A font carries one family value per language it is named in.
        FcChar8* family = nullptr;
        for (int n = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &family) == FcResultMatch; ++n) {
            std::u16string name = FromUtf8(reinterpret_cast<const char*>(family));
            // The set only tells whether a name is new, while the vector keeps the order of first
            // sight. insert copies the name, so it can still be moved afterwards.
            if (seen.insert(name).second) {
                names.push_back(std::move(name));
            }
        }
    }
    if (fonts != nullptr) {
        FcFontSetDestroy(fonts);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return names;
}

bool FontMatcher::HasFontCovering(std::u16string_view text)
{
    if (fc_->Config == nullptr) {
        return false;
    }
    FcCharSet* units = FcCharSetCreate();
    for (const char16_t unit : text) {
        FcCharSetAddChar(units, unit);
    }
    // Listing with a character set finds the fonts whose own set holds all of it.
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddCharSet(pattern, FC_CHARSET, units);
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* fonts = FcFontList(fc_->Config, pattern, objects);
    const bool covered = fonts != nullptr && fonts->nfont > 0;
    if (fonts != nullptr) {
        FcFontSetDestroy(fonts);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    // The pattern held the set in its own right, so this handle is released separately.
    FcCharSetDestroy(units);
    return covered;
}

} // namespace platform
