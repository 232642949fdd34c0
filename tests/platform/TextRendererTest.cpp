#include "platform/toolkit/BlockCopy.h"
#include "platform/text/FontconfigTextRenderer.h"
#include "platform/text/FontMatcher.h"
#include "platform/text/FreeTypeFace.h"
#include "platform/text/FreeTypeLibrary.h"
#include "services/DoubleByteCharacters.h"
#include "services/TextTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using platform::Color;
using platform::Font;
using platform::FontconfigTextRenderer;
using platform::Rect;
using platform::Rgb;
using platform::Surface;

namespace {

constexpr float TwipsAt96Dpi = 15.0f;
// Eight characters of an article line, the width of one line strip.
const std::u16string ArticleLine = u"天地玄黃宇宙洪荒";

// One renderer for the whole program, as the program has: fonts are opened once.
FontconfigTextRenderer& Renderer()
{
    static FontconfigTextRenderer renderer;
    return renderer;
}

// A background in which no two neighbouring pixels are alike, so that any stray write shows.
Surface PatternedSurface(int width, int height)
{
    Surface surface(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            surface.Set(x, y, Rgb(static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 13),
                                  static_cast<std::uint8_t>((x + y) * 3 + 1)));
        }
    }
    return surface;
}

// The pixels that differ between two surfaces of the same size.
std::set<std::pair<int, int>> ChangedPixels(const Surface& before, const Surface& after)
{
    std::set<std::pair<int, int>> changed;
    for (int y = 0; y < before.Height(); ++y) {
        for (int x = 0; x < before.Width(); ++x) {
            if (before.At(x, y) != after.At(x, y)) {
                changed.insert({x, y});
            }
        }
    }
    return changed;
}

// The smallest rectangle that holds every changed pixel.
Rect InkBounds(const std::set<std::pair<int, int>>& ink)
{
    Rect bounds;
    for (const auto& [x, y] : ink) {
        bounds = bounds.Union({x, y, 1, 1});
    }
    return bounds;
}

std::set<std::pair<int, int>> InkOf(std::u16string_view text, const Font& font, int width, int height, int x = 0,
                                    int y = 0, float twips = TwipsAt96Dpi)
{
    Surface before(width, height, Rgb(255, 255, 255));
    Surface after = before.Clone();
    Renderer().DrawText(after, after.Bounds(), x, y, text, font, 0, twips);
    return ChangedPixels(before, after);
}

struct TextCase {
    const char* Label;
    Font TextFont;
    std::u16string Text;
};

const TextCase TextCases[] = {
    {"Chinese font, Chinese text", {u"AR PL UMing TW", 72.0f, false}, ArticleLine},
    {"Chinese font, small and bold", {u"AR PL UMing TW", 12.0f, true}, u"遊戲時間"},
    {"Latin font, bold", {u"Arial", 24.0f, true}, u"180 ON"},
    {"Latin font lacking the Chinese glyphs", {u"Arial", 36.0f, false}, u"字型 Font"},
    {"a name that no font has", {u"SYSTEM", 12.0f, false}, u"Dravik ★"},
};

} // namespace

TEST(TextRenderer, OnlyTheInkChangesAndItTakesExactlyTheColour)
{
    for (const TextCase& c : TextCases) {
        for (const Color color : {Rgb(255, 0, 0), Rgb(0, 0, 0), Rgb(255, 128, 255)}) {
            const Surface before = PatternedSurface(800, 120);
            Surface after = before.Clone();
            Renderer().DrawText(after, after.Bounds(), 3, 2, c.Text, c.TextFont, color, TwipsAt96Dpi);
            const auto changed = ChangedPixels(before, after);
            EXPECT_FALSE(changed.empty()) << c.Label;
            // No grey edge: every pixel is either left alone or given the text colour itself.
            int foreign = 0;
            for (int y = 0; y < after.Height(); ++y) {
                for (int x = 0; x < after.Width(); ++x) {
                    if (after.At(x, y) != before.At(x, y) && after.At(x, y) != color) {
                        ++foreign;
                    }
                }
            }
            EXPECT_EQ(foreign, 0) << c.Label;
            // The ink is the same whatever the colour and the background (no background pixel
            // has one of the colours drawn here).
            EXPECT_EQ(InkOf(c.Text, c.TextFont, 800, 120, 3, 2), changed) << c.Label;
        }
    }
}

TEST(TextRenderer, AMaskAndItsSpriteHaveTheSameInk)
{
    for (const TextCase& c : TextCases) {
        Surface sprite(800, 120, 0);
        Surface mask(800, 120, Rgb(255, 255, 255));
        Renderer().DrawText(sprite, sprite.Bounds(), 0, 0, c.Text, c.TextFont, Rgb(255, 255, 0), TwipsAt96Dpi);
        Renderer().DrawText(mask, mask.Bounds(), 0, 0, c.Text, c.TextFont, 0, TwipsAt96Dpi);
        for (int y = 0; y < sprite.Height(); ++y) {
            for (int x = 0; x < sprite.Width(); ++x) {
                ASSERT_EQ(sprite.At(x, y) != 0, mask.At(x, y) == 0) << c.Label << " at " << x << "," << y;
            }
        }
    }
}

TEST(TextRenderer, TextDrawnThroughItsMaskShowsNoHaloOnAnyBackground)
{
    // The sprite (colour on black) and the mask (black on white), copied with AND and then XOR
    // onto a picture: each pixel shows either the picture or the text colour, nothing between.
    for (const TextCase& c : TextCases) {
        const Color color = Rgb(255, 255, 0);
        Surface sprite(800, 120, 0);
        Surface mask(800, 120, Rgb(255, 255, 255));
        Renderer().DrawText(sprite, sprite.Bounds(), 0, 0, c.Text, c.TextFont, color, TwipsAt96Dpi);
        Renderer().DrawText(mask, mask.Bounds(), 0, 0, c.Text, c.TextFont, 0, TwipsAt96Dpi);
        const Surface before = PatternedSurface(820, 140);
        Surface picture = before.Clone();
        platform::CopyBlock(picture, 10, 10, 800, 120, mask, 0, 0, platform::SRCAND);
        platform::CopyBlock(picture, 10, 10, 800, 120, sprite, 0, 0, platform::SRCINVERT);
        int halo = 0;
        int ink = 0;
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                ink += picture.At(x, y) == color && before.At(x, y) != color ? 1 : 0;
                halo += picture.At(x, y) != color && picture.At(x, y) != before.At(x, y) ? 1 : 0;
            }
        }
        EXPECT_EQ(halo, 0) << c.Label;
        EXPECT_GT(ink, 0) << c.Label;
    }
}

TEST(TextRenderer, ALineOfEightChineseCharactersAt72PointsFitsItsStrip)
{
    // The article strips are 785 x 97 pixels; the ink must lie inside one drawn at (0, 0) in a
    // Chinese font, or in a Latin one whose cell is no taller than the Chinese font's.
    for (const char16_t* name : {u"AR PL UMing TW", u"AR PL UMing CN", u"Times New Roman"}) {
        const Font font{name, 72.0f, false};
        const auto ink = InkOf(ArticleLine, font, 1000, 200);
        const Rect bounds = InkBounds(ink);
        EXPECT_GE(bounds.Left, 0);
        EXPECT_GE(bounds.Top, 0);
        EXPECT_LE(bounds.Right(), 785) << std::string(name, name + 3);
        EXPECT_LE(bounds.Bottom(), 97) << std::string(name, name + 3) << " top " << bounds.Top;
        // Every character has its own ink: eight cells of 96 pixels each hold some.
        for (int cell = 0; cell < 8; ++cell) {
            const bool inked = std::any_of(ink.begin(), ink.end(), [&](const auto& p) { return p.first / 96 == cell; });
            EXPECT_TRUE(inked) << "cell " << cell;
        }
    }
}

TEST(TextRenderer, PointsBecomePixelsPerEmAtTheDisplaysDensity)
{
    struct Case {
        float Points;
        float Twips;
        int PixelsPerEm;
    };
    const Case cases[] = {
        {72.0f, 15.0f, 96}, {57.6f, 12.0f, 96}, {72.0f, 12.0f, 120}, {12.0f, 15.0f, 16},
        {8.25f, 15.0f, 11}, {24.0f, 15.0f, 32}, {0.0f, 15.0f, 1},    {12.0f, 0.0f, 16},
        // Sizes that give a fraction of a pixel are rounded to the nearest, a half upwards.
        {10.0f, 15.0f, 13}, {11.0f, 15.0f, 15}, {7.875f, 15.0f, 11}, {10.0f, 12.0f, 17}, {19.2f, 12.0f, 32},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FontconfigTextRenderer::PixelsPerEm(c.Points, c.Twips), c.PixelsPerEm) << c.Points << " " << c.Twips;
        // A Chinese character fills its em: its advance is the em in pixels.
        if (c.PixelsPerEm > 1) {
            const Rect size = Renderer().MeasureText(u"中", {u"AR PL UMing TW", c.Points, false}, c.Twips);
            EXPECT_EQ(size.Width, c.PixelsPerEm) << c.Points << " " << c.Twips;
        }
    }
}

TEST(TextRenderer, TheEmOfA72PointFontIs96PixelsHigh)
{
    // A full-width box-drawing block spans the em from its top to its bottom.
    const auto ink = InkOf(u"█", {u"AR PL UMing TW", 72.0f, false}, 200, 200);
    const Rect bounds = InkBounds(ink);
    EXPECT_NEAR(bounds.Height, 96, 2);
    const Rect cell = Renderer().MeasureText(u"天", {u"AR PL UMing TW", 72.0f, false}, TwipsAt96Dpi);
    EXPECT_GE(cell.Height, 96);
    EXPECT_LE(cell.Height, 104);
}

TEST(TextRenderer, DrawingStaysInsideTheClip)
{
    const Font font{u"AR PL UMing TW", 24.0f, false};
    const Surface before = PatternedSurface(200, 60);
    Surface whole = before.Clone();
    Renderer().DrawText(whole, whole.Bounds(), 5, 5, u"天地玄黃", font, Rgb(0, 0, 255), TwipsAt96Dpi);
    const Rect clips[] = {{20, 10, 40, 15}, {0, 0, 1, 1}, {-50, -50, 80, 80}, {150, 0, 500, 500}, {30, 30, 0, 10}};
    for (const Rect& clip : clips) {
        Surface clipped = before.Clone();
        Renderer().DrawText(clipped, clip, 5, 5, u"天地玄黃", font, Rgb(0, 0, 255), TwipsAt96Dpi);
        for (int y = 0; y < before.Height(); ++y) {
            for (int x = 0; x < before.Width(); ++x) {
                const Color expected = clip.Contains(x, y) ? whole.At(x, y) : before.At(x, y);
                ASSERT_EQ(clipped.At(x, y), expected) << clip.Left << "," << clip.Top << " at " << x << "," << y;
            }
        }
    }
}

TEST(TextRenderer, TextAtAnyPlaceIsCutAtTheSurfacesEdges)
{
    const Font font{u"Arial", 24.0f, false};
    struct Case {
        int X;
        int Y;
        bool Shows; // whether any of the text lands on the surface
    };
    const Case cases[] = {{-30, -20, true},           {190, 50, true},           {-100000, 0, false},
                          {0, 2000000000, false},     {-2000000000, -2000000000, false}, {2000000000, 0, false}};
    for (const Case& c : cases) {
        Surface surface(200, 60, Rgb(255, 255, 255));
        Renderer().DrawText(surface, {-1000, -1000, 5000, 5000}, c.X, c.Y, u"Ag天", font, 0, TwipsAt96Dpi);
        const bool inked = std::any_of(surface.Pixels().begin(), surface.Pixels().end(),
                                       [](Color pixel) { return pixel != Rgb(255, 255, 255); });
        EXPECT_EQ(inked, c.Shows) << c.X << "," << c.Y;
    }
}

TEST(TextRenderer, NamesResolveThroughSubstitutionAndAreNeverParsed)
{
    const std::u16string text = u"Ag";
    struct Case {
        const char16_t* Name;
        bool Bold;
    };
    // Each of these names must draw something.
    for (const Case c : {Case{u"Times New Roman", false}, Case{u"Arial", true}, Case{u"SYSTEM", false},
                         Case{u"No such font", false}, Case{u"", false}, Case{u"文鼎明體", false}}) {
        EXPECT_FALSE(InkOf(text, {c.Name, 24.0f, c.Bold}, 100, 50).empty()) << std::string(c.Name, c.Name + 1);
    }
    // Metric-compatible stand-ins: the serif and the sans-serif font differ.
    EXPECT_NE(InkOf(text, {u"Times New Roman", 24.0f, false}, 100, 50), InkOf(text, {u"Arial", 24.0f, false}, 100, 50));
    // Pattern syntax in a name is part of the name: it finds what any unknown name finds, not the bold serif.
    const auto unknown = InkOf(text, {u"No such font", 24.0f, false}, 100, 50);
    for (const char16_t* name : {u"Liberation Serif:bold", u"Liberation Serif:weight=200", u"Liberation Serif,Arial"}) {
        EXPECT_EQ(InkOf(text, {name, 24.0f, false}, 100, 50), unknown);
    }
}

TEST(TextRenderer, BoldIsHeavierThanRegular)
{
    for (const char16_t* name : {u"Arial", u"AR PL UMing TW"}) {
        const auto regular = InkOf(u"遊戲 180", {name, 24.0f, false}, 300, 60);
        const auto bold = InkOf(u"遊戲 180", {name, 24.0f, true}, 300, 60);
        EXPECT_GT(bold.size(), regular.size());
    }
}

TEST(TextRenderer, EmptyTextAndMissingGlyphsDrawSafely)
{
    const Font font{u"AR PL UMing TW", 24.0f, false};
    EXPECT_TRUE(InkOf(u"", font, 100, 50).empty());
    EXPECT_EQ(Renderer().MeasureText(u"", font, TwipsAt96Dpi).Width, 0);
    // A lone surrogate and a private-use character are in no font: they take room and do not crash.
    const std::u16string odd{char16_t{0xD800}, char16_t{0xE123}, u'A'};
    EXPECT_GT(Renderer().MeasureText(odd, font, TwipsAt96Dpi).Width, 0);
    InkOf(odd, font, 200, 50);
}

TEST(TextRenderer, MeasuredWidthIsWhereTheNextTextWouldStart)
{
    const Font font{u"Arial", 24.0f, false};
    const int width = Renderer().MeasureText(u"Dra", font, TwipsAt96Dpi).Width;
    Surface together(300, 60, Rgb(255, 255, 255));
    Renderer().DrawText(together, together.Bounds(), 0, 0, u"Dravik", font, 0, TwipsAt96Dpi);
    Surface apart(300, 60, Rgb(255, 255, 255));
    Renderer().DrawText(apart, apart.Bounds(), 0, 0, u"Dra", font, 0, TwipsAt96Dpi);
    Renderer().DrawText(apart, apart.Bounds(), width, 0, u"vik", font, 0, TwipsAt96Dpi);
    EXPECT_TRUE(ChangedPixels(together, apart).empty());
}

TEST(TextRenderer, InstalledNamesListEveryFamilyNameOnce)
{
    const auto names = Renderer().InstalledFontNames();
    const std::set<std::u16string> unique(names.begin(), names.end());
    EXPECT_EQ(unique.size(), names.size());
    // A font named in several ways lists each name ("DejaVu Sans Condensed" is also "DejaVu Sans").
    for (const char16_t* name : {u"AR PL UMing TW", u"Liberation Sans", u"Liberation Serif", u"DejaVu Sans",
                                 u"DejaVu Sans Condensed"}) {
        EXPECT_TRUE(unique.contains(name)) << std::string(name, name + 5);
    }
}

namespace {

// The fonts the setup dialog offers, sorted as it sorts them: every installed family name but
// those for vertical writing.
std::vector<std::u16string> OfferedFonts()
{
    std::vector<std::u16string> names;
    for (std::u16string& name : Renderer().InstalledFontNames()) {
        if (!name.empty() && name[0] != u'@') {
            names.push_back(std::move(name));
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Whether the face that a family name finds has a glyph of its own for the code unit.
bool HasOwnGlyph(const std::u16string& family, bool bold, char16_t unit)
{
    static platform::FontMatcher matcher;
    static platform::FreeTypeLibrary library;
    const auto file = matcher.Match(family, bold);
    if (!file) {
        return false;
    }
    const auto face = platform::FreeTypeFace::Open(library, *file, 96);
    return face != nullptr && face->HasGlyph(unit);
}

bool Within(const Rect& inner, const Rect& outer)
{
    return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right() <= outer.Right() &&
           inner.Bottom() <= outer.Bottom();
}

std::string Printable(const std::u16string& name) { return std::string(name.begin(), name.end()); }

// A box that the program draws text into at its top-left corner, with the font it takes.
struct TextBox {
    const char* Label;
    int Width;
    int Height;
    float Points;
};

} // namespace

TEST(TextRenderer, ACharacterThatTheChosenFontLacksStandsWholeInItsBoxInEveryOfferedFont)
{
    // The first character of the default article, in the typing line's strip (72 points bold)
    // and in a practice prompt line (24 points bold), drawn at the box's corner as the program
    // draws them; the box stands inside a larger surface, so that ink beyond it shows.
    const char16_t character = services::TextTable().GetLangStr(21).at(0);
    const std::vector<std::u16string> offered = OfferedFonts();
    const auto chosenAtFirst = std::find_if(offered.begin(), offered.end(), [](const std::u16string& name) {
        return services::BeginsWithDoubleByteCharacter(name);
    });
    ASSERT_NE(chosenAtFirst, offered.end()) << "no Chinese-named font, which a fresh dialog would choose";
    const TextBox boxes[] = {{"article strip", 785, 97, 72.0f}, {"prompt line", 361, 33, 24.0f}};
    constexpr int Margin = 300;
    int lacking = 0;
    for (const TextBox& box : boxes) {
        const auto inkIn = [&](const std::u16string& family) {
            return InkOf(std::u16string(1, character), {family, box.Points, true}, box.Width + 2 * Margin,
                         box.Height + 2 * Margin, Margin, Margin);
        };
        const Rect inside{Margin, Margin, box.Width, box.Height};
        const auto expected = inkIn(*chosenAtFirst);
        ASSERT_FALSE(expected.empty());
        ASSERT_TRUE(Within(InkBounds(expected), inside)) << box.Label << " in the first font the dialog chooses";
        for (const std::u16string& family : offered) {
            if (HasOwnGlyph(family, true, character)) {
                continue; // what a font draws of its own is its own affair
            }
            ++lacking;
            const auto ink = inkIn(family);
            const Rect bounds = InkBounds(ink);
            EXPECT_TRUE(Within(bounds, inside))
                << Printable(family) << ", " << box.Label << ": ink from " << bounds.Left - Margin << ","
                << bounds.Top - Margin << " to " << bounds.Right() - Margin << "," << bounds.Bottom() - Margin;
            EXPECT_GT(ink.size(), expected.size() * 3 / 4) << Printable(family) << ", " << box.Label;
            EXPECT_LT(ink.size(), expected.size() * 4 / 3) << Printable(family) << ", " << box.Label;
        }
    }
    EXPECT_GT(lacking, 0) << "every offered font has the character: the Latin fonts are missing";
}

TEST(TextRenderer, AFontCoversATextWhenItHasAGlyphForEveryCodeUnit)
{
    struct Case {
        const char* Label;
        std::u16string Text;
        bool Covered;
    };
    const Case cases[] = {
        {"the default article", services::TextTable().GetLangStr(21), true},
        {"Latin letters", u"Dravik", true},
        {"Chinese and a private-use character that no font has", u"床前\uE123", false},
        {"a lone surrogate", std::u16string{u'床', char16_t{0xD800}}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Renderer().HasFontCovering(c.Text), c.Covered) << c.Label;
    }
}
