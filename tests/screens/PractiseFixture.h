#pragma once

#include "engine/CodeUnitPatternRenderer.h"
#include "screens/ArticleFiles.h"

#include "screens/ArticleView.h"
#include "screens/FrmClipArt.h"
#include "screens/FrmPractise.h"
#include "screens/FrmSetup.h"
#include "screens/FrmTitle.h"
#include "screens/ProgramWindows.h"

#include "services/SharedModule.h"

#include "platform/toolkit/Bmp.h"
#include "platform/system/Random.h"
#include "resources/BuiltInFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

// Characters of the fixture articles, by how they are typed:
//   三 790, candidate 1        林 121 (and the surname list of group 1)
//   華 110 (and the surname list of group 1, first there)
//   蘇 119 (and candidate 10 of the surname list of group 1, on its second page)
//   耇 160, candidate 10, on the list's second page
//   ！ the punctuation list, key 1      奚 only a surname list: no key leads to it
// Where the code places keypad square i, in window pixels.
inline int SquareLeft(int square) { return 628 + 56 * (square % 3); }
inline int SquareTop(int square) { return 368 + 56 * (square / 3); }
// The practice screen's lines as designed, in window pixels: the typing and preview lines and
// the two prompt lines.
constexpr int LineLeft = 15;
constexpr int TypingLineTop = 100;
constexpr int PreviewLineTop = 250;
constexpr int PromptLeft = 228;
constexpr int FirstPromptTop = 388;
constexpr int SecondPromptTop = 442;
inline int SquareMiddleX(int square) { return SquareLeft(square) + 16; }
inline int SquareMiddleY(int square) { return SquareTop(square) + 16; }

inline const std::u16string TypedArticle = u"三林華蘇耇！練習，學打字和學走路一樣。";

// The bit patterns of CodeUnitPatternRenderer, except that blanks paint nothing, as in a font:
// the article view draws ideographic spaces in front of a single character.
class ArticlePatternRenderer final : public platform::TextRenderer {
public:
    void DrawText(platform::Surface& target, const platform::Rect& clip, int x, int y, std::u16string_view text,
                  const platform::Font& font, platform::Color color, float twipsPerPixel) override
    {
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] != u' ' && text[i] != u'\u3000') {
                const int left = x + static_cast<int>(i) * CodeUnitPatternRenderer::PatternSize;
                patterns_.DrawText(target, clip, left, y, text.substr(i, 1), font, color, twipsPerPixel);
            }
        }
    }
    platform::Rect MeasureText(std::u16string_view text, const platform::Font& font, float twipsPerPixel) override
    {
        return patterns_.MeasureText(text, font, twipsPerPixel);
    }
    std::vector<std::u16string> InstalledFontNames() override { return {}; }

private:
    CodeUnitPatternRenderer patterns_;
};

// The whole program on the headless backend, as the screens' fixture has it, but with a text
// renderer that draws each code unit as its bit pattern, 8 x 8 pixels, so that a test reads back
// which character stands where and in which colour. Practice starts from the title's choice.
class PractiseFixture : public ::testing::Test {
protected:
    static constexpr int Glyph = CodeUnitPatternRenderer::PatternSize;
    static constexpr platform::Color Black = platform::Rgb(0, 0, 0);
    static constexpr platform::Color LightGrey = platform::Rgb(192, 192, 192);
    static constexpr platform::Color LightBlue = platform::Rgb(0, 0, 255);
    static constexpr platform::Color LightRed = platform::Rgb(255, 0, 0);
    static constexpr platform::Color Yellow = platform::Rgb(255, 255, 0);
    static constexpr platform::Color Green = platform::Rgb(0, 128, 0);

    explicit PractiseFixture(platform::ScreenMetrics metrics = {1024, 768, 15.0f}) : video(metrics)
    {
        module.AppPath = folder.Path();
        module.CrLf = u"\r\n";
        module.ScaleFactor = metrics.TwipsPerPixel / 15.0f;
        windows.Setup();
        windows.ClipArt();
        folder.Write("MEDIA/02000001.WAV", "RIFF");
        folder.Write("MEDIA/03000001.WAV", "RIFF");
    }

    // The title's practice choice, with one article in the practice folder.
    void Open(std::u16string_view article)
    {
        WriteOnlyArticle(folder, "DOCEX/", article);
        windows.Practise().Show();
        Run();
    }

    screens::FrmPractise& Practise() { return windows.Practise(); }
    screens::ArticleView& View() { return windows.Practise().View; }
    engine::VantuKey& Engine() { return *windows.Practise().KeyEngine; }

    void Run() { app.RunPending(); }
    void Advance(std::int64_t ms) { platform::AdvanceAndRun(app, clock, ms); }
    void Type(char16_t character)
    {
        video.PushChar(character);
        Run();
    }
    void TypeAll(std::u16string_view characters)
    {
        for (const char16_t c : characters) {
            Type(c);
        }
    }
    // The cursor to the start of the article's last line, as if the body had been skipped up to
    // there (the finger already stands at column 0).
    void JumpToLastLine()
    {
        const auto marker = static_cast<std::int16_t>(2 * (View().ArticleText.size() - 21));
        View().CursorPos = static_cast<std::int16_t>(marker - marker % 16);
        View().DrawArticleLines();
    }

    // A press on a point of the practice window (window pixels).
    void ClickAt(int x, int y)
    {
        const platform::Rect inside = Practise().ClientRect();
        video.PushClick(inside.Left + x, inside.Top + y);
        Run();
    }
    // Two quick presses there: the second comes as a double click.
    void DoubleClickAt(int x, int y)
    {
        const platform::Rect inside = Practise().ClientRect();
        video.PushDoubleClick(inside.Left + x, inside.Top + y);
        Run();
    }

    // A pixel of the practice window as the screen shows it.
    platform::Color Shown(int x, int y)
    {
        const platform::Rect inside = Practise().ClientRect();
        return app.Screen().At(inside.Left + x, inside.Top + y);
    }

    // The character drawn in a colour at a column of the typing or the preview line.
    std::u16string GlyphAt(int lineTop, int column, platform::Color colour)
    {
        const platform::Rect inside = Practise().ClientRect();
        return CodeUnitPatternRenderer::ReadCodeUnit(
            app.Screen(), inside.Left + LineLeft + Glyph * column, inside.Top + lineTop, colour);
    }
    std::u16string TypingGlyph(int column, platform::Color colour)
    {
        return GlyphAt(TypingLineTop, column, colour);
    }
    std::u16string PreviewGlyph(int column, platform::Color colour)
    {
        return GlyphAt(PreviewLineTop, column, colour);
    }
    // The eight characters of a line in one colour.
    std::u16string LineIn(int lineTop, platform::Color colour)
    {
        std::u16string line;
        for (int column = 0; column < 8; ++column) {
            line += GlyphAt(lineTop, column, colour);
        }
        return line;
    }

    // The green text of a prompt line, read up to its first blank.
    std::u16string PromptLine(int top)
    {
        const platform::Rect inside = Practise().ClientRect();
        std::u16string line;
        for (int i = 0; i < 16; ++i) {
            const std::u16string unit = CodeUnitPatternRenderer::ReadCodeUnit(
                app.Screen(), inside.Left + PromptLeft + Glyph * i, inside.Top + top, Green);
            if (unit.empty()) {
                break;
            }
            line += unit;
        }
        return line;
    }
    std::u16string FirstPrompt() { return PromptLine(FirstPromptTop); }
    std::u16string SecondPrompt() { return PromptLine(SecondPromptTop); }
    std::u16string Entry(std::int16_t index) { return module.Texts.GetLangStr(index); }

    // The engine's own answer towards the cursor character.
    std::u16string KeyToPress(std::int16_t surnameFirst = engine::VantuKey::True)
    {
        return Engine().GetKeyToPress(std::u16string(1, View().CursorChar()), surnameFirst);
    }
    static char16_t DigitOf(const std::u16string& key) { return key.empty() ? u'0' : key[0]; }
    // Types the cursor character by following the engine's answers; false when a "." stops it.
    bool TypeCursorCharacter(std::int16_t surnameFirst = engine::VantuKey::True)
    {
        const std::int16_t start = View().CursorPos;
        for (int step = 0; step < 12 && View().CursorPos == start; ++step) {
            const std::u16string key = KeyToPress(surnameFirst);
            if (key == u".") {
                return false;
            }
            Type(DigitOf(key));
        }
        return View().CursorPos != start;
    }

    // Whether a screen area of the practice window shows a picture pixel for pixel.
    ::testing::AssertionResult ShowsPicture(int left, int top, const platform::Picture& picture)
    {
        if (!picture) {
            return ::testing::AssertionFailure() << "no picture";
        }
        // The window's last rows hide the bottom of a full-height picture.
        const int height = std::min(picture->Height(), Practise().ClientRect().Height - top);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < picture->Width(); ++x) {
                if (Shown(left + x, top + y) != picture->At(x, y)) {
                    return ::testing::AssertionFailure() << "pixel (" << left + x << ", " << top + y << ")";
                }
            }
        }
        return ::testing::AssertionSuccess();
    }
    platform::Picture GroupPicture(int square) { return windows.ClipArt().ImgVantuCharacteristic(square).Picture(); }
    // The sounds started so far, by media name.
    std::vector<std::string> SoundsPlayed() const
    {
        std::vector<std::string> names;
        for (const std::string& path : sounds.Played) {
            names.push_back(path.substr(path.find_last_of('/') + 1));
        }
        return names;
    }

    TemporaryFolder folder;
    platform::HeadlessVideo video;
    platform::VirtualClock clock;
    ArticlePatternRenderer text;
    platform::Application app{video, clock, text};
    platform::Random random;
    RecordingSoundPlayer sounds;
    RecordingMusicDevice music;
    services::SharedModule module{app, random, sounds, music, platform::LoadPictureFile};
    screens::ProgramWindows windows{app, module, screens::StartupFacts{folder.Path(), false}};
};
