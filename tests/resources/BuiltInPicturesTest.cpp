#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "resources/BmpPicture.h"
#include "resources/BuiltInFiles.h"

namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kMagenta{255, 0, 255};

struct ExpectedPicture {
    std::string name;
    int width;
    int height;
    int bits;
    std::set<Rgb> colours; // the exact colours of a two-colour picture; empty: not checked
};

std::string Numbered(const char* prefix, int number, const char* suffix = ".BMP")
{
    std::string digits = std::to_string(number);
    return prefix + digits + suffix;
}

std::string KeypadPicture(int index)
{
    return std::string("KEYPIC") + (index < 10 ? "0" : "") + std::to_string(index) + ".BMP";
}

std::vector<ExpectedPicture> EveryPicture()
{
    std::vector<ExpectedPicture> all = {
        {"TITLE.BMP", 800, 600, 8, {}},
        {"RESULT.BMP", 800, 600, 8, {}},
        {"PRACTISE.BMP", 800, 600, 8, {}},
        {"GAME.BMP", 800, 600, 8, {}},
        {"SETUP.BMP", 480, 320, 8, {}},
        {"FACE.BMP", 200, 200, 8, {}},
        {"VANTUBOX.BMP", 180, 240, 8, {}},
        {"KEYOK.BMP", 100, 48, 1, {kWhite, kBlue}},
        {"KEYDEL.BMP", 48, 48, 1, {kWhite, kBlue}},
        {"FINGER.BMP", 50, 50, 8, {}},
        {"FINGERMASK.BMP", 50, 50, 1, {kWhite, kBlack}},
        {"CURSOR.BMP", 32, 32, 24, {}},
        {"ICON.BMP", 64, 64, 24, {}},
    };
    for (int page = 0; page <= 6; ++page) {
        all.push_back({Numbered("TUTOR", page), 800, 600, 8, {}});
    }
    for (int i = 0; i <= 2; ++i) {
        all.push_back({Numbered("MSG", i), 400, 200, 8, {}});
        all.push_back({Numbered("MSGMASK", i), 400, 200, 1, {kWhite, kBlack}});
    }
    for (int d = 0; d <= 9; ++d) {
        all.push_back({Numbered("DIGIT", d), 120, 120, 8, {}});
        all.push_back({Numbered("DIGITMASK", d), 120, 120, 1, {kWhite, kBlack}});
    }
    // Keypad pictures: 0 to 8 the group shapes and 9 the "0" key in blue; 10g + q black.
    for (int i = 0; i <= 9; ++i) {
        all.push_back({KeypadPicture(i), 32, 32, 1, {kWhite, kBlue}});
    }
    for (int group = 1; group <= 9; ++group) {
        for (int square = 0; square <= 8; ++square) {
            all.push_back({KeypadPicture(10 * group + square), 32, 32, 1, {kWhite, kBlack}});
        }
    }
    return all;
}

BmpPicture Picture(const std::string& name)
{
    auto decoded = BmpPicture::Decode(resources::BuiltInFile(name));
    if (!decoded) {
        ADD_FAILURE() << name << " is missing or is no BMP we can read";
        return {};
    }
    return std::move(*decoded);
}

TEST(BuiltInPictures, EachHasItsSizeDepthAndColours)
{
    for (const auto& expected : EveryPicture()) {
        SCOPED_TRACE(expected.name);
        const BmpPicture picture = Picture(expected.name);
        EXPECT_EQ(picture.Width(), expected.width);
        EXPECT_EQ(picture.Height(), expected.height);
        EXPECT_EQ(picture.BitsPerPixel(), expected.bits);
        if (expected.colours.empty() || picture.Width() != expected.width ||
            picture.Height() != expected.height) {
            continue;
        }
        std::set<Rgb> used;
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                used.insert(picture.At(x, y));
            }
        }
        EXPECT_EQ(used, expected.colours);
    }
}

TEST(BuiltInPictures, UnknownNamesGiveNothing)
{
    for (const char* name : {"", "title.bmp", "TITLE", "KEYPIC19.BMP", "KEYPIC99.BMP",
                             "KEYPIC9.BMP", "TUTOR7.BMP", "00000001.BMP"}) {
        EXPECT_TRUE(resources::BuiltInFile(name).empty()) << name;
    }
}

// Within a group each key stands for its own component, so no two of its pictures may look alike
// (a blank or a repeated picture would leave the learner guessing); the group pictures likewise.
TEST(BuiltInPictures, KeypadPicturesOfOneGroupAllDiffer)
{
    auto pixels = [](const BmpPicture& picture) {
        std::vector<Rgb> all;
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                all.push_back(picture.At(x, y));
            }
        }
        return all;
    };
    for (int group = 0; group <= 9; ++group) {
        SCOPED_TRACE(testing::Message() << "group " << group);
        std::set<std::vector<Rgb>> seen;
        for (int square = 0; square <= 8; ++square) {
            const auto shown = pixels(Picture(KeypadPicture(10 * group + square)));
            EXPECT_TRUE(seen.insert(shown).second) << "square " << square << " repeats a picture";
            EXPECT_NE(std::count(shown.begin(), shown.end(), kWhite),
                      static_cast<std::ptrdiff_t>(shown.size()))
                << "square " << square << " is blank";
        }
    }
}

// A sprite is see-through where it is black; its mask must be black exactly where it is not.
TEST(BuiltInPictures, EachMaskHasExactlyTheShapeOfItsSprite)
{
    std::vector<std::pair<std::string, std::string>> pairs = {{"FINGER.BMP", "FINGERMASK.BMP"}};
    for (int i = 0; i <= 2; ++i) {
        pairs.emplace_back(Numbered("MSG", i), Numbered("MSGMASK", i));
    }
    for (int d = 0; d <= 9; ++d) {
        pairs.emplace_back(Numbered("DIGIT", d), Numbered("DIGITMASK", d));
    }
    for (const auto& [spriteName, maskName] : pairs) {
        SCOPED_TRACE(spriteName);
        const BmpPicture sprite = Picture(spriteName);
        const BmpPicture mask = Picture(maskName);
        ASSERT_EQ(sprite.Width(), mask.Width());
        ASSERT_EQ(sprite.Height(), mask.Height());
        int wrong = 0;
        bool anySolid = false;
        for (int y = 0; y < sprite.Height(); ++y) {
            for (int x = 0; x < sprite.Width(); ++x) {
                const bool solid = sprite.At(x, y) != kBlack;
                anySolid = anySolid || solid;
                if (mask.At(x, y) != (solid ? kBlack : kWhite)) {
                    ++wrong;
                }
            }
        }
        EXPECT_EQ(wrong, 0) << "pixels where the mask does not follow the sprite";
        EXPECT_TRUE(anySolid) << "the sprite shows nothing";
    }
}

// The keypad box lies at (610, 350); the squares, the "0" key and the "." key stand on it, each in
// a white cell four pixels wider on every side, framed in grey.
TEST(BuiltInPictures, KeypadBoxCellsLieUnderTheSquaresAndKeys)
{
    constexpr int kBoxX = 610;
    constexpr int kBoxY = 350;
    constexpr int kCellMargin = 4;
    struct Rect {
        int x, y, width, height;
    };
    std::vector<Rect> keys;
    for (int q = 0; q < 9; ++q) {
        keys.push_back({628 + 56 * (q % 3), 368 + 56 * (q / 3), 32, 32});
    }
    keys.push_back({620, 528, 100, 48}); // the "0" key
    keys.push_back({732, 528, 48, 48});  // the "." key
    const BmpPicture box = Picture("VANTUBOX.BMP");
    ASSERT_EQ(box.Width(), 180);
    ASSERT_EQ(box.Height(), 240);
    for (const Rect& key : keys) {
        SCOPED_TRACE(testing::Message() << "key at (" << key.x << ", " << key.y << ")");
        const int left = key.x - kBoxX - kCellMargin;
        const int top = key.y - kBoxY - kCellMargin;
        const int right = key.x - kBoxX + key.width + kCellMargin; // one past the cell
        const int bottom = key.y - kBoxY + key.height + kCellMargin;
        int notWhite = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                notWhite += box.At(x, y) != kWhite;
            }
        }
        EXPECT_EQ(notWhite, 0) << "the cell is not white all under the key";
        // The frame closes in right outside the cell, on all four sides.
        const int midX = (left + right) / 2;
        const int midY = (top + bottom) / 2;
        EXPECT_NE(box.At(left - 1, midY), kWhite);
        EXPECT_NE(box.At(right, midY), kWhite);
        EXPECT_NE(box.At(midX, top - 1), kWhite);
        EXPECT_NE(box.At(midX, bottom), kWhite);
    }
}

// The face is shown over the practice background's lower-left corner at (0, 400): it must match it
// pixel for pixel except on the mascot's head.
TEST(BuiltInPictures, FaceMatchesThePracticeBackgroundOutsideTheHead)
{
    constexpr int kHeadLeft = 39;
    constexpr int kHeadTop = 31;
    constexpr int kHeadRight = 150; // inclusive
    constexpr int kHeadBottom = 126;
    const BmpPicture face = Picture("FACE.BMP");
    const BmpPicture background = Picture("PRACTISE.BMP");
    ASSERT_EQ(face.Width(), 200);
    ASSERT_EQ(face.Height(), 200);
    ASSERT_EQ(background.Height(), 600);
    int differentOutside = 0;
    int differentOnHead = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            const bool differs = face.At(x, y) != background.At(x, 400 + y);
            const bool onHead =
                x >= kHeadLeft && x <= kHeadRight && y >= kHeadTop && y <= kHeadBottom;
            (onHead ? differentOnHead : differentOutside) += differs;
        }
    }
    EXPECT_EQ(differentOutside, 0);
    EXPECT_GT(differentOnHead, 0) << "the face looks the same as on the background";
}

struct HotArea {
    int left, top, width, height;
    bool Contains(int x, int y) const
    {
        return x >= left && x < left + width && y >= top && y < top + height;
    }
};

// The setup dialog's arrows lie under their hot areas: the up arrow widens downwards, the down
// arrow narrows, and no arrow ink lies beside them.
TEST(BuiltInPictures, SetupArrowsLieUnderTheirHotAreas)
{
    struct Arrow {
        HotArea area;
        bool up;
    };
    std::vector<Arrow> arrows;
    for (const int top : {100, 140, 180, 220}) {
        arrows.push_back({{360, top, 33, 17}, true});
        arrows.push_back({{360, top + 16, 33, 17}, false});
    }
    const BmpPicture setup = Picture("SETUP.BMP");
    ASSERT_EQ(setup.Width(), 480);
    auto gold = [&](int x, int y) {
        const Rgb c = setup.At(x, y);
        return c.r > 200 && c.g > 150 && c.b < 140; // the arrows' colour
    };
    for (const Arrow& arrow : arrows) {
        SCOPED_TRACE(testing::Message() << (arrow.up ? "up" : "down") << " arrow at "
                                        << arrow.area.top);
        const HotArea& a = arrow.area;
        int upper = 0;
        int lower = 0;
        for (int y = a.top; y < a.top + a.height; ++y) {
            for (int x = a.left; x < a.left + a.width; ++x) {
                (y < a.top + a.height / 2 ? upper : lower) += gold(x, y);
            }
        }
        EXPECT_GT(upper + lower, 0);
        EXPECT_EQ(arrow.up, lower > upper);
    }
    int astray = 0;
    for (int y = 92; y < 300; ++y) {
        for (int x = 300; x < 480; ++x) {
            const bool inArea = std::any_of(arrows.begin(), arrows.end(),
                                            [&](const Arrow& a) { return a.area.Contains(x, y); });
            astray += gold(x, y) && !inArea;
        }
    }
    EXPECT_EQ(astray, 0);
}

// The title's four menu words stand over their hot areas, and nowhere else along the bottom.
TEST(BuiltInPictures, TitleMenuWordsLieOverTheirHotAreas)
{
    const HotArea areas[] = {{40, 512, 113, 57}, {240, 512, 113, 57}, {440, 512, 121, 57},
                             {640, 512, 113, 57}};
    const BmpPicture title = Picture("TITLE.BMP");
    ASSERT_EQ(title.Width(), 800);
    auto word = [&](int x, int y) {
        const Rgb c = title.At(x, y);
        const int dr = c.r - 20, dg = c.g - 50, db = c.b - 150; // the words' dark blue
        return dr * dr + dg * dg + db * db < 30 * 30;
    };
    int inside[4] = {};
    int astray = 0;
    for (int y = 480; y < 598; ++y) {
        for (int x = 0; x < 800; ++x) {
            if (!word(x, y)) {
                continue;
            }
            const auto* hit = std::find_if(std::begin(areas), std::end(areas),
                                           [&](const HotArea& a) { return a.Contains(x, y); });
            (hit == std::end(areas) ? astray : inside[hit - std::begin(areas)]) += 1;
        }
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_GT(inside[i], 0) << "no word over hot area " << i;
    }
    EXPECT_EQ(astray, 0);
}

// Practice draws its two prompt lines (362 x 33 with their saved background) at (228, 388) and
// (228, 442): they must fall on the speech bubble's white inside, framed in red left and right.
TEST(BuiltInPictures, PromptLinesLieInsideTheSpeechBubble)
{
    const BmpPicture practice = Picture("PRACTISE.BMP");
    ASSERT_EQ(practice.Width(), 800);
    auto red = [&](int x, int y) {
        const Rgb c = practice.At(x, y);
        return c.r > 180 && c.g < 90 && c.b < 90;
    };
    for (const int top : {388, 442}) {
        SCOPED_TRACE(testing::Message() << "prompt line at y " << top);
        int notWhite = 0;
        for (int y = top; y < top + 33; ++y) {
            for (int x = 228; x < 228 + 362; ++x) {
                notWhite += practice.At(x, y) != kWhite;
            }
        }
        EXPECT_EQ(notWhite, 0);
        const int middle = top + 16;
        bool frameLeft = false;
        bool frameRight = false;
        for (int x = 180; x < 228; ++x) {
            frameLeft = frameLeft || red(x, middle);
        }
        for (int x = 590; x < 610; ++x) {
            frameRight = frameRight || red(x, middle);
        }
        EXPECT_TRUE(frameLeft);
        EXPECT_TRUE(frameRight);
    }
}

TEST(BuiltInPictures, CursorIsOpaqueAtItsHotspotAndMagentaAround)
{
    constexpr int kHotspotX = 6;
    constexpr int kHotspotY = 0;
    const BmpPicture cursor = Picture("CURSOR.BMP");
    ASSERT_EQ(cursor.Width(), 32);
    EXPECT_NE(cursor.At(kHotspotX, kHotspotY), kMagenta);
    for (const auto& [x, y] : {std::pair{0, 0}, {31, 0}, {0, 31}, {31, 31}}) {
        EXPECT_EQ(cursor.At(x, y), kMagenta) << x << ", " << y;
    }
}

// On the first tutorial page a press at X 689 to 720, Y 537 to 544 shows a message; the mascot's
// name is printed there, dark on a light patch, and nowhere around it.
TEST(BuiltInPictures, MascotNameLiesInsideItsHotAreaOnTheFirstPage)
{
    const BmpPicture page = Picture("TUTOR0.BMP");
    ASSERT_EQ(page.Width(), 800);
    auto dark = [&](int x, int y) {
        const Rgb c = page.At(x, y);
        return c.r + c.g + c.b < 300 && c.b > c.r; // the name's dark blue ink
    };
    int inside = 0;
    int around = 0;
    for (int y = 530; y <= 551; ++y) {
        for (int x = 680; x <= 730; ++x) {
            const bool inArea = x >= 689 && x <= 720 && y >= 537 && y <= 544;
            (inArea ? inside : around) += dark(x, y);
        }
    }
    EXPECT_GT(inside, 0);
    EXPECT_EQ(around, 0);
}

} // namespace
