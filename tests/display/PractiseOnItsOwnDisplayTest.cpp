#include "ProgramOnItsOwnDisplay.h"
#include "TypingOnTheKeypad.h"

#include "engine/VantuKey.h"
#include "platform/toolkit/Application.h"
#include "platform/toolkit/Form.h"
#include "platform/toolkit/PictureBox.h"
#include "platform/toolkit/TextRenderer.h"
#include "platform/headless/HeadlessVideo.h"
#include "platform/headless/VirtualClock.h"
#include "platform/text/FontconfigTextRenderer.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::Rect;
using platform::Rgb;
using platform::Surface;

// The typing line's strip and the keypad, in window pixels.
constexpr int LineLeft = 15;
constexpr int TypingTop = 100;
constexpr int StripHeight = 97;
constexpr int FaceTop = 400;
constexpr platform::Color LightBlue = Rgb(0, 0, 255);
const std::u16string ArticleFont = u"AR PL UMing TW";
constexpr float ArticlePoints = 72.0f;
// The built-in article kept in the practice folder.
const std::string BuiltInArticle = "TYPING.B5";
constexpr std::size_t CharactersTyped = 6;

// The article's characters as the program reads them: units with a high byte, after two bytes.
std::u16string CharactersOf(const std::string& file)
{
    std::u16string characters;
    for (std::size_t i = 2; i + 1 < file.size(); i += 2) {
        const auto low = static_cast<unsigned char>(file[i]);
        const auto high = static_cast<unsigned char>(file[i + 1]);
        if (high != 0) {
            characters.push_back(static_cast<char16_t>(high << 8 | low));
        }
    }
    return characters;
}

// An engine of our own on a headless keypad, to ask the keys the way practice asks them.
class KeyAdviser {
public:
    KeyAdviser()
    {
        form_.Design(200, 200);
        std::vector<platform::PictureBox*> squares;
        for (auto& square : squares_) {
            square = std::make_unique<platform::PictureBox>(form_);
            square->Design(0, 0, 32, 32);
            square->SetAutoRedraw(true);
            squares.push_back(square.get());
        }
        const platform::Picture blank = platform::MakePicture(Surface(32, 32, Rgb(255, 255, 255)));
        EXPECT_EQ(engine_.Initialize(squares, {blank}, std::vector<platform::Picture>(90, blank)),
                  engine::VantuKey::True);
        engine_.Reset();
    }

    // The digits that type a character, each the engine's answer towards it (an empty answer
    // being "0", which opens the punctuation list).
    std::string KeysOf(char16_t character)
    {
        engine_.Reset();
        const std::u16string text(1, character);
        std::string keys;
        for (int step = 0; step < 12; ++step) {
            const std::u16string key = engine_.GetKeyToPress(text, engine::VantuKey::True);
            EXPECT_NE(key, u".") << static_cast<int>(character);
            const char digit = key.empty() ? '0' : static_cast<char>(key[0]);
            keys += digit;
            if (!engine_.KeyPress(static_cast<std::int16_t>(digit - '0')).empty()) {
                return keys;
            }
        }
        ADD_FAILURE() << "no way to type " << static_cast<int>(character);
        return keys;
    }

    // With nothing typed: a digit that leads nowhere towards the character, and the keypad
    // square (0 to 8) of the key to press, or -1 for the "0" key.
    std::pair<char, int> WrongDigitAndSquareToPress(char16_t character)
    {
        engine_.Reset();
        const std::u16string text(1, character);
        const std::u16string first = engine_.GetKeyToPress(text, engine::VantuKey::True);
        const std::u16string last = engine_.GetKeyToPress(text, engine::VantuKey::False);
        const char right = first.empty() ? '0' : static_cast<char>(first[0]);
        const char other = last.empty() ? '0' : static_cast<char>(last[0]);
        char wrong = '1';
        while (wrong == right || wrong == other) {
            ++wrong;
        }
        const int square = right == '0' ? -1 : engine_.MirrorKeypad(static_cast<std::int16_t>(right)) - 49;
        return {wrong, square};
    }

private:
    platform::HeadlessVideo video_{{640, 480, 15.0f}};
    platform::VirtualClock clock_;
    platform::NullTextRenderer text_;
    platform::Application app_{video_, clock_, text_};
    platform::Form form_{app_, platform::ScaleMode::Pixels};
    std::array<std::unique_ptr<platform::PictureBox>, 9> squares_;
    engine::VantuKey engine_;
};

class PractiseOnItsOwnDisplay : public ProgramOnItsOwnDisplay {
protected:
    // The screen rectangle of column k of the typing line: the font's own advance per character.
    Rect TypingCell(std::size_t column) const
    {
        const int left = ScreenLeft + LineLeft + advance_ * static_cast<int>(column);
        return {left, ScreenTop + TypingTop, advance_, StripHeight};
    }
    // Light blue pixels in a cell, and black ones.
    static std::pair<int, int> BlueAndBlackIn(const Surface& screen, const Rect& cell)
    {
        int blue = 0;
        int black = 0;
        for (int y = cell.Top; y < cell.Bottom(); ++y) {
            for (int x = cell.Left; x < cell.Right(); ++x) {
                const platform::Color c = screen.At(x, y);
                blue += c == LightBlue ? 1 : 0;
                black += c == Black ? 1 : 0;
            }
        }
        return {blue, black};
    }
    // A character typed right: its glyph all light blue, nothing of it left black.
    bool ShowsTypedRight(const Surface& screen, std::size_t column) const
    {
        const auto [blue, black] = BlueAndBlackIn(screen, TypingCell(column));
        return blue > 100 && black == 0;
    }
    bool ShowsBlack(const Surface& screen, std::size_t column) const
    {
        const auto [blue, black] = BlueAndBlackIn(screen, TypingCell(column));
        return blue == 0 && black > 100;
    }

    int advance_ = 96;
};

} // namespace

TEST_F(PractiseOnItsOwnDisplay, TheBuiltInArticleTypedFromItsKeyCodesTurnsLightBlueAndAWrongDigitShowsTheHint)
{
    // One built-in article in the practice folder, so that the clock cannot choose another.
    for (const char* other : {"CAT.B5", "MORNING.B5", "TEA.B5"}) {
        std::filesystem::remove(ProgramFile(std::string("DOCEX/") + other));
    }
    const std::u16string article = CharactersOf(ReadProgramFile("DOCEX/" + BuiltInArticle));
    ASSERT_GT(article.size(), CharactersTyped + 1);
    WriteProgramFile("DRAVIK.INI", "[Common]\r\nGameTime=180\r\nBGM=ON\r\nSFX=ON\r\nFont=AR PL UMing TW\r\n");
    platform::FontconfigTextRenderer fonts;
    advance_ = fonts.MeasureText(article.substr(0, 1), platform::Font{ArticleFont, ArticlePoints, true}, 15.0f).Width;
    ASSERT_GT(advance_, 40);

    ASSERT_TRUE(StartDisplay());
    const pid_t dravik = StartProgram();
    ASSERT_TRUE(WaitForWindow()) << ProgramOutput();
    const Surface setup = BuiltInPicture("SETUP.BMP");
    ASSERT_TRUE(WaitForScreen([&](const Surface& s) { return ShowsPictureAt(s, setup, 273, 225, 478, 80); }));
    ASSERT_TRUE(Key("space"));
    const Surface title = BuiltInPicture("TITLE.BMP");
    ASSERT_TRUE(WaitForScreen([&](const Surface& s) { return ShowsPictureAt(s, title, ScreenLeft, ScreenTop, 800, 598); }));

    // Practice: the background, the keypad box and the first character's line in black.
    ASSERT_TRUE(Key("1"));
    const Surface background = BuiltInPicture("PRACTISE.BMP");
    const Surface box = BuiltInPicture("VANTUBOX.BMP");
    ASSERT_TRUE(WaitForScreen(
        [&](const Surface& s) {
            return ShowsPictureAt(s, background, ScreenLeft, ScreenTop, 800, 90) &&
                   ShowsPictureAt(s, box, ScreenLeft + 610, ScreenTop + 350, 180, 4, 1) && ShowsBlack(s, 1);
        },
        "practice"));

    KeyAdviser adviser;
    for (std::size_t i = 0; i < CharactersTyped; ++i) {
        SCOPED_TRACE(static_cast<int>(i));
        ASSERT_TRUE(Key(KeypadKeys(adviser.KeysOf(article[i]))));
        // The cursor character beside it flashes; the one after that is black.
        EXPECT_TRUE(WaitForScreen([&](const Surface& s) { return ShowsTypedRight(s, i) && ShowsBlack(s, i + 2); },
                                  i == 0 || i + 1 == CharactersTyped ? "typed-" + std::to_string(i + 1) : ""));
    }

    // A wrong digit: the mascot's embarrassed face, and the key to press blinking.
    const auto [wrong, square] = adviser.WrongDigitAndSquareToPress(article[CharactersTyped]);
    ASSERT_TRUE(Key(KeypadKeys(std::string(1, wrong))));
    const Surface face = BuiltInPicture("FACE.BMP");
    const Rect key = square < 0 ? Rect{ScreenLeft + 620 + 8, ScreenTop + 528 + 8, 84, 32}
                                : Rect{ScreenLeft + 628 + 56 * (square % 3), ScreenTop + 368 + 56 * (square / 3), 32, 32};
    EXPECT_TRUE(WaitForScreen([&](const Surface& s) { return ShowsPictureAt(s, face, ScreenLeft, ScreenTop + FaceTop, 200, 198, 7); },
                              "wrong-digit"));
    EXPECT_TRUE(WaitForScreen(
        [&](const Surface& s) {
            return ShowsPictureAt(s, face, ScreenLeft, ScreenTop + FaceTop, 200, 198, 7) && AreaIs(s, key, White);
        },
        "hint-blinking"));
    // Nothing typed moved: the character at the cursor is still black, the ones before blue.
    const Surface shown = Screenshot();
    EXPECT_TRUE(ShowsTypedRight(shown, CharactersTyped - 1));

    ASSERT_TRUE(Key("Escape"));
    EXPECT_TRUE(WaitForScreen([&](const Surface& s) { return ShowsPictureAt(s, title, ScreenLeft, ScreenTop, 800, 598); },
                              "back-at-the-title"));
    ASSERT_TRUE(Key("3"));
    EXPECT_EQ(WaitForExit(dravik), 0);
}
