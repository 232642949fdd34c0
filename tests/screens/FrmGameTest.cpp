#include "screens/ArticleFiles.h"
#include "screens/ScreensFixture.h"

#include "screens/FrmGame.h"
#include "screens/FrmResult.h"

#include "platform/toolkit/Bmp.h"
#include "platform/toolkit/KeyCodes.h"
#include "resources/BuiltInFiles.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

using platform::Color;
using platform::Rgb;
using screens::FrmGame;

namespace {

constexpr Color Black = Rgb(0, 0, 0);
constexpr Color LightBlue = Rgb(0, 0, 255);
constexpr Color LightRed = Rgb(255, 0, 0);
constexpr Color Yellow = Rgb(255, 255, 0);
constexpr int Cell = BlockTextRenderer::CellWidth;
// The game screen as designed, in its window's pixels: the tick, the tick at which typing
// opens, the messages' place, the countdown digits, the keypad box and its squares, and the
// typing line's left edge.
constexpr std::int64_t TickMs = 200;
constexpr int TypingOpensTick = 20;
constexpr int MessageLeft = 200;
constexpr int MessageTop = 200;
constexpr int DigitTop = 460;
constexpr int DigitWidth = 120;
constexpr int VantuBoxLeft = 610;
constexpr int VantuBoxTop = 350;
constexpr int SquaresLeft = 628;
constexpr int SquaresTop = 368;
constexpr int SquareStep = 56;
constexpr int SquareSize = 32;
constexpr int LineLeft = 15;

// The punctuation list's first eight marks, one line: each is typed "0" then its key, "！" with
// "01", "：" with "02" ... (the ninth, "÷", is no article character: its high byte is 0).
const std::u16string Punctuation = u"！：；。，、—？";

const char* const GameSounds[] = {"00000002", "01000002", "02000001", "03000001"};

platform::Picture BuiltIn(const std::string& name) { return platform::LoadPicture(resources::BuiltInFile(name)); }

// The game screen from its activation: the program folder holds the sounds, the game music and
// one article; times are counted from the activation, or from the moment typing opened.
class FrmGameTest : public ScreensFixture {
protected:
    explicit FrmGameTest(platform::ScreenMetrics metrics = {1024, 768, 15.0f}) : ScreensFixture(metrics)
    {
        SetUpModuleAsStartupWould();
        for (const char* name : GameSounds) {
            folder.Write(std::string("MEDIA/") + name + ".WAV", "RIFF");
        }
        folder.Write("MEDIA/GAME.MID", "MThd");
        WriteOnlyArticle(folder, "DOCTEST/", Punctuation);
    }

    FrmGame& Game() { return windows.Game(); }

    void StartGame()
    {
        Game().Show();
        Run();
        activatedMs = clock.MonotonicMs();
        client = Game().ClientRect();
        sounds.Played.clear();
    }
    // The game started and typing open (tick 20 has run).
    void StartTyping()
    {
        StartGame();
        AdvanceToTick(TypingOpensTick);
    }
    void AdvanceTo(std::int64_t ms)
    {
        if (ms > clock.MonotonicMs()) {
            Advance(ms - clock.MonotonicMs());
        }
    }
    // Just after tick n has run (the first tick comes 200 ms after the activation).
    void AdvanceToTick(int n) { AdvanceTo(activatedMs + TickMs * (n + 1)); }
    // A moment after typing opened, in seconds.
    void AdvanceToElapsed(double seconds)
    {
        AdvanceTo(activatedMs + TickMs * (TypingOpensTick + 1) + std::llround(seconds * 1000));
    }
    void Type(std::string_view keys)
    {
        for (const char key : keys) {
            video.PushChar(static_cast<unsigned char>(key));
        }
        Run();
    }
    // The key presses of n characters of the punctuation list, from the cursor on.
    static std::string KeysOfPunctuation(std::size_t first, std::size_t n)
    {
        std::string keys;
        for (std::size_t i = 0; i < n; ++i) {
            keys += '0';
            keys += static_cast<char>('1' + (first + i) % Punctuation.size());
        }
        return keys;
    }

    // The names of the sounds started since the game started.
    std::vector<std::string> Sounds() const
    {
        std::vector<std::string> names;
        for (const std::string& path : sounds.Played) {
            const std::size_t slash = path.find_last_of('/');
            names.push_back(path.substr(slash + 1, path.size() - slash - 5));
        }
        return names;
    }
    bool MusicSent(const std::string& command) const
    {
        return std::find(music.Commands.begin(), music.Commands.end(), command) != music.Commands.end();
    }

    // A pixel of the game window, in its own pixels.
    Color At(int x, int y) const
    {
        return Pixel(client.Left + x, client.Top + y);
    }
    Color BackgroundAt(int x, int y) const { return background->At(x, y); }

    // The window shows a sprite through its mask over the game background, pixel for pixel.
    ::testing::AssertionResult ShowsSprite(int left, int top, const std::string& sprite, const std::string& mask) const
    {
        const platform::Picture picture = BuiltIn(sprite);
        const platform::Picture shape = BuiltIn(mask);
        for (int y = 0; y < picture->Height(); ++y) {
            for (int x = 0; x < picture->Width(); ++x) {
                const Color expected = (BackgroundAt(left + x, top + y) & shape->At(x, y)) ^ picture->At(x, y);
                if (At(left + x, top + y) != expected) {
                    return ::testing::AssertionFailure() << sprite << ": pixel (" << x << ", " << y << ")";
                }
            }
        }
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult ShowsBackground(int left, int top, int width, int height) const
    {
        for (int y = top; y < top + height; ++y) {
            for (int x = left; x < left + width; ++x) {
                if (At(x, y) != BackgroundAt(x, y)) {
                    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ")";
                }
            }
        }
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult ShowsMessage(int index) const
    {
        return ShowsSprite(MessageLeft, MessageTop, "MSG" + std::to_string(index) + ".BMP",
                           "MSGMASK" + std::to_string(index) + ".BMP");
    }
    // The countdown's three sprite digits, hundreds first.
    ::testing::AssertionResult ShowsDigits(const std::string& digits) const
    {
        for (int slot = 0; slot < 3; ++slot) {
            const std::string d(1, digits[static_cast<std::size_t>(slot)]);
            auto shown = ShowsSprite(DigitWidth * slot, DigitTop, "DIGIT" + d + ".BMP",
                                     "DIGITMASK" + d + ".BMP");
            if (!shown) {
                return shown << " (digits " << digits << ")";
            }
        }
        return ::testing::AssertionSuccess();
    }
    // Square i shows keypad picture entry (its own surface, a candidate drawn over it or not).
    bool SquareShowsPicture(int i, int entry) const
    {
        char name[16];
        std::snprintf(name, sizeof name, "KEYPIC%02d.BMP", entry);
        const platform::Picture picture = BuiltIn(name);
        const int left = SquaresLeft + SquareStep * (i % 3);
        const int top = SquaresTop + SquareStep * (i / 3);
        for (int y = 0; y < SquareSize; ++y) {
            for (int x = 0; x < SquareSize; ++x) {
                if (At(left + x, top + y) != picture->At(x, y)) {
                    return false;
                }
            }
        }
        return true;
    }
    bool KeypadShowsGroupPictures() const
    {
        for (int i = 0; i < 9; ++i) {
            if (!SquareShowsPicture(i, i)) {
                return false;
            }
        }
        return true;
    }
    // The colour of the glyph in a column of the typing line (the block renderer fills its cell).
    Color TypingGlyph(int column) const { return At(LineLeft + Cell * column + 5, 107); }
    // Where a click on keypad square i, the "0" key or the "." key lands on the screen.
    void ClickSquare(int i, int button = platform::MouseButton::Left)
    {
        video.PushClick(client.Left + SquaresLeft + SquareStep * (i % 3) + 10,
                        client.Top + SquaresTop + SquareStep * (i / 3) + 10, button);
        Run();
    }
    void ClickZeroKey(int button = platform::MouseButton::Left)
    {
        video.PushClick(client.Left + 660, client.Top + 550, button);
        Run();
    }
    // Two quick presses on a square or the "0" key: the second comes as a double click.
    void DoubleClickSquare(int i)
    {
        video.PushDoubleClick(client.Left + SquaresLeft + SquareStep * (i % 3) + 10,
                              client.Top + SquaresTop + SquareStep * (i / 3) + 10);
        Run();
    }
    void DoubleClickZeroKey()
    {
        video.PushDoubleClick(client.Left + 660, client.Top + 550);
        Run();
    }

    screens::FrmResult& Result() { return windows.Result(); }
    bool ResultShown() { return windows.HasResult() && Result().Visible() && !Game().Visible(); }
    std::u16string Score() { return Result().LblCPM.Caption(); }
    void SetGameLength(const std::u16string& seconds) { windows.Setup().LblGameTime.SetCaption(seconds); }

    std::int64_t activatedMs = 0;
    // The game window's inside on the screen.
    platform::Rect client;
    platform::Picture background = BuiltIn("GAME.BMP");
};

// A display of 120 dots per inch, 12 twips to the pixel.
class FrmGameAt120DpiTest : public FrmGameTest {
protected:
    FrmGameAt120DpiTest() : FrmGameTest({1024, 768, 12.0f}) {}
};

TEST_F(FrmGameTest, StartsWithMusicThenGetReadyThenStartThenOpensTyping)
{
    StartGame();
    AdvanceToTick(0);
    EXPECT_TRUE(MusicSent("play bgm notify"));
    EXPECT_TRUE(ShowsBackground(0, 0, 800, 598));

    AdvanceToTick(7);
    EXPECT_TRUE(ShowsMessage(0));

    AdvanceToTick(15);
    EXPECT_TRUE(ShowsMessage(1));
    EXPECT_FALSE(Game().PicVantuSquareOK.Visible());

    AdvanceToTick(20);
    // The start message is gone; the preview line's glyphs end before the message's place.
    EXPECT_TRUE(ShowsBackground(MessageLeft, MessageTop, 400, 200));
    EXPECT_TRUE(ShowsDigits("180"));
    EXPECT_TRUE(KeypadShowsGroupPictures());
    EXPECT_TRUE(Game().PicVantuSquareOK.Visible());
    EXPECT_TRUE(Game().PicVantuSquareDel.Visible());
    // The keypad box's frame, drawn opaque, around the keys.
    const platform::Picture box = BuiltIn("VANTUBOX.BMP");
    EXPECT_EQ(At(VantuBoxLeft + 2, VantuBoxTop + 2), box->At(2, 2));
    EXPECT_EQ(At(VantuBoxLeft + 178, VantuBoxTop + 120), box->At(178, 120));
    EXPECT_EQ(TypingGlyph(0), Yellow);
    EXPECT_EQ(TypingGlyph(1), Black);
    EXPECT_TRUE(Sounds().empty());

    AdvanceToTick(21);
    EXPECT_TRUE(ShowsDigits("180"));
    Type("01");
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"01000002", "02000001"}));
    EXPECT_EQ(TypingGlyph(0), LightBlue);
}

TEST_F(FrmGameTest, KeysAndClicksBeforeTypingOpensAndAfterTheEndDoNothing)
{
    StartGame();
    AdvanceToTick(10);
    Type("\x1b" "01 ");
    ClickZeroKey();
    AdvanceToTick(19);
    // Still before the run of tick 20: the keys wait their turn and are ignored all the same.
    Type("\x1b" "01");
    AdvanceToTick(20);
    EXPECT_TRUE(Sounds().empty());
    EXPECT_TRUE(KeypadShowsGroupPictures());
    EXPECT_EQ(TypingGlyph(0), Yellow);
    AdvanceToElapsed(30);
    EXPECT_TRUE(Game().Visible());
    EXPECT_TRUE(ShowsDigits("150"));

    struct Ending {
        const char* Name;
        std::u16string GameLength;
        double EndAt;
        bool ByEscape;
    };
    const Ending endings[] = {{"early end", u"180", 12.0, true}, {"time up", u"15", 16.5, false}};
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.Name);
        SetGameLength(ending.GameLength);
        Game().Hide();
        Run();
        StartGame();
        AdvanceToElapsed(ending.EndAt - 0.1);
        if (ending.ByEscape) {
            Type("\x1b");
        }
        AdvanceToElapsed(ending.EndAt);
        ASSERT_EQ(Sounds(), std::vector<std::string>{"00000002"});
        Type("01 \x1b");
        ClickSquare(6);
        EXPECT_EQ(Sounds(), std::vector<std::string>{"00000002"});
        EXPECT_TRUE(KeypadShowsGroupPictures());
        EXPECT_EQ(Game().View.CursorPos, 0);
        EXPECT_NE(TypingGlyph(0), LightBlue);
        EXPECT_NE(TypingGlyph(0), LightRed);
        AdvanceToElapsed(ending.EndAt + 2);
        EXPECT_TRUE(ResultShown());
    }
}

TEST_F(FrmGameTest, CountdownShowsTheRemainingSecondsAndRefreshesTheUpperDigitsOncePerRunOfUnits)
{
    struct Step {
        double Elapsed;
        const char* Digits;
    };
    struct Case {
        std::u16string GameLength;
        std::vector<Step> Steps;
    };
    const Case cases[] = {
        {u"180", {{0.5, "180"}, {1.5, "179"}, {5.5, "175"}, {10.5, "170"}, {11.5, "169"}, {20.5, "160"},
                  {21.5, "159"}, {179.5, "001"}, {180.5, "000"}}},
        {u"15", {{0.5, "015"}, {1.5, "014"}, {5.5, "010"}, {6.5, "009"}, {14.5, "001"}, {15.5, "000"}}},
    };
    for (const Case& c : cases) {
        SetGameLength(c.GameLength);
        StartGame();
        for (const Step& step : c.Steps) {
            AdvanceToElapsed(step.Elapsed);
            EXPECT_TRUE(ShowsDigits(step.Digits)) << step.Elapsed;
        }
        EXPECT_TRUE(Sounds().empty());
        Game().Hide();
        Run();
    }

    // Second 11 (169) missed, as when the screen was frozen: 168 refreshes the upper digits.
    SetGameLength(u"180");
    StartGame();
    AdvanceToElapsed(10.9);
    EXPECT_TRUE(ShowsDigits("170"));
    clock.Advance(1200);
    Run();
    EXPECT_TRUE(ShowsDigits("168"));
}

TEST_F(FrmGameTest, TimeIsUpAtTheFirstTickOfTheSecondAfterTheGameLengthAndTheResultFollowsEightTicksLater)
{
    SetGameLength(u"15");
    StartTyping();
    Type(KeysOfPunctuation(0, 3));
    sounds.Played.clear();
    // The game music has started; from here on, what is sent to it.
    ASSERT_TRUE(MusicSent("play bgm notify"));
    music.Commands.clear();
    AdvanceToElapsed(15.9);
    EXPECT_TRUE(Sounds().empty());
    EXPECT_TRUE(ShowsDigits("000"));
    // The game music plays on until the time is up: it is neither stopped nor closed yet.
    EXPECT_FALSE(MusicSent("stop bgm"));
    EXPECT_FALSE(MusicSent("close bgm"));

    // The first tick of second 16 finds the time up (the single-precision clock may put it one
    // tick later).
    AdvanceToElapsed(16.2);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"00000002"});
    EXPECT_EQ(music.Commands.back(), "close bgm");
    EXPECT_TRUE(ShowsDigits("000"));
    EXPECT_TRUE(Game().Visible());
    const std::size_t flashedBefore = sounds.Played.size();
    AdvanceToElapsed(17.5);
    EXPECT_TRUE(Game().Visible());
    EXPECT_EQ(sounds.Played.size(), flashedBefore);

    AdvanceToElapsed(17.9);
    ASSERT_TRUE(ResultShown());
    // Three marks in 15 seconds.
    EXPECT_EQ(Score(), u"12");
    EXPECT_EQ(Result().LblCPMBG.Caption(), u"12");
}

TEST_F(FrmGameTest, TheFinishedMessageStandsOverTheFrozenGameUntilTheHandOver)
{
    SetGameLength(u"15");
    StartGame();
    AdvanceToElapsed(16.3);
    EXPECT_TRUE(ShowsMessage(2));
    // The cursor character keeps the colour of its last flash.
    const Color cursor = TypingGlyph(0);
    AdvanceToElapsed(17.3);
    EXPECT_EQ(TypingGlyph(0), cursor);
    EXPECT_TRUE(ShowsMessage(2));
}

TEST_F(FrmGameTest, ScoreIsCharactersTypedRightPerMinuteOfTheGameOrOfTheTimePlayed)
{
    struct Case {
        const char* Name;
        std::size_t Marks;
        double EscapeAt; // 0: the full game
        const char16_t* Score;
    };
    const Case cases[] = {
        {"90 marks, full game", 90, 0, u"30"},
        // Just below 123 in double precision; the single-precision step makes it 123.
        {"369 marks, full game", 369, 0, u"123"},
        {"no mark, full game", 0, 0, u"00"},
        // Two thirds of a character per minute: the score is rounded down.
        {"2 marks, full game", 2, 0, u"00"},
        {"5 marks, full game", 5, 0, u"01"},
        // 169.6 seconds left round to 170: ten seconds played.
        {"5 marks, Esc at 10.4 s", 5, 10.4, u"30"},
        // 169.4 round to 169: eleven seconds played, 27.27 per minute.
        {"5 marks, Esc at 10.6 s", 5, 10.6, u"27"},
        {"5 marks, Esc within 10 s", 5, 9.6, u"00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        StartTyping();
        Type(KeysOfPunctuation(0, c.Marks));
        if (c.EscapeAt > 0) {
            // The early end is scored at the tick after the key.
            AdvanceToElapsed(c.EscapeAt - 0.1);
            Type("\x1b");
            AdvanceToElapsed(c.EscapeAt);
            EXPECT_EQ(Sounds().back(), "00000002");
            AdvanceToElapsed(c.EscapeAt + 1.7);
        } else {
            AdvanceToElapsed(183);
        }
        ASSERT_TRUE(ResultShown());
        EXPECT_EQ(Score(), c.Score);
        EXPECT_EQ(Result().LblCPMBG.Caption(), c.Score);
        Result().Hide();
    }
}

TEST_F(FrmGameTest, ARightCharacterMarksTheNextPositionAndAWrongOneThereTakesTheMarkAway)
{
    // Game length 15 s: each mark counts 4 per minute.
    struct Case {
        const char* Name;
        std::string Keys;
        std::vector<std::string> Sounds;
        const char16_t* Score;
    };
    const std::string right = "01";
    const std::string wrongForColon = "01"; // "！" where "：" stands
    std::vector<std::string> nineRight;
    for (int i = 0; i < 9; ++i) {
        nineRight.insert(nineRight.end(), {"01000002", "02000001"});
    }
    const Case cases[] = {
        {"right", right, {"01000002", "02000001"}, u"04"},
        {"right, right", right + "02", {"01000002", "02000001", "01000002", "02000001"}, u"08"},
        {"right, then wrong at the next position", right + wrongForColon,
         {"01000002", "02000001", "01000002", "03000001"}, u"00"},
        {"right, skip, wrong", right + " " + "01", {"01000002", "02000001", "03000001", "01000002", "03000001"},
         u"04"},
        {"right, backspace, right again", right + "\b" + right,
         {"01000002", "02000001", "01000002", "02000001"}, u"04"},
        {"right, backspace, wrong", right + "\b" + "02", {"01000002", "02000001", "01000002", "03000001"}, u"04"},
        {"backspace at the line start", "\b" + right, {"01000002", "02000001"}, u"04"},
        // The second line begins as the first: "！" again.
        {"backspace at the start of the second line", KeysOfPunctuation(0, 8) + "\b" + right, nineRight, u"36"},
        // The key code stays over a skip: "2" picks "：" from the list still shown.
        {"skip within a key code", "0 2", {"01000002", "03000001", "02000001"}, u"04"},
        // "." cancels the key code: "2" then starts a group and "1" a characteristic.
        {"period cancels", "0.21", {"01000002", "01000002", "01000002", "01000002"}, u"00"},
        {"a letter does nothing", "a01", {"01000002", "02000001"}, u"04"},
    };
    SetGameLength(u"15");
    // Two lines of the punctuation marks.
    WriteOnlyArticle(folder, "DOCTEST/", Punctuation + Punctuation);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        StartTyping();
        Type(c.Keys);
        EXPECT_EQ(Sounds(), c.Sounds);
        AdvanceToElapsed(18);
        ASSERT_TRUE(ResultShown());
        EXPECT_EQ(Score(), c.Score);
        Result().Hide();
    }
}

TEST_F(FrmGameTest, TypingShowsOnTheKeypadAndTheTypingLine)
{
    StartTyping();
    Type("1");
    // Group 1: the characteristic pictures of group 1 on the squares, the cursor where it was.
    for (int q = 0; q < 9; ++q) {
        EXPECT_TRUE(SquareShowsPicture(q, 10 + q)) << q;
    }
    Type(".");
    EXPECT_TRUE(KeypadShowsGroupPictures());
    Type("0");
    // The punctuation list: no pictures, candidates on the keys.
    EXPECT_FALSE(SquareShowsPicture(6, 6));
    Type(" ");
    EXPECT_EQ(TypingGlyph(0), LightRed);
    EXPECT_FALSE(SquareShowsPicture(6, 6));
    Type("2");
    EXPECT_EQ(TypingGlyph(1), LightBlue);
    EXPECT_EQ(TypingGlyph(2), Black);
    EXPECT_TRUE(KeypadShowsGroupPictures());
    // A wrong character: the cursor stays, the keypad starts again.
    Type("01");
    EXPECT_EQ(TypingGlyph(2), Black);
    EXPECT_TRUE(KeypadShowsGroupPictures());
    Type("\b");
    EXPECT_EQ(TypingGlyph(1), Black);
    EXPECT_EQ(TypingGlyph(2), Black);
}

TEST_F(FrmGameTest, KeypadClicksTypeTheirDigitsWithEitherButton)
{
    StartTyping();
    // The article's marks are the punctuation list's keys 1 to 8, which stand on squares 6 7 8
    // (bottom row), 3 4 5 and 0 1 (top row); each is typed after a click on the "0" key. The ninth
    // is "！" again.
    const int squares[] = {6, 7, 8, 3, 4, 5, 0, 1, 6};
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < std::size(squares); ++i) {
        const int button = i % 2 == 0 ? platform::MouseButton::Right : platform::MouseButton::Left;
        ClickZeroKey(button);
        ClickSquare(squares[i], button);
        expected.insert(expected.end(), {"01000002", "02000001"});
    }
    EXPECT_EQ(Sounds(), expected);
    // All nine right: the cursor stands on the second line's second character.
    EXPECT_EQ(Game().View.CursorPos, 18);
    EXPECT_EQ(TypingGlyph(0), LightBlue);
    // Square 2 carries key 9, "÷", which is not the cursor character.
    sounds.Played.clear();
    ClickZeroKey();
    ClickSquare(2);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"01000002", "03000001"}));
    EXPECT_EQ(Game().View.CursorPos, 18);

    // The "." key cancels a key code with the click sound.
    sounds.Played.clear();
    ClickZeroKey();
    video.PushClick(client.Left + 750, client.Top + 550);
    Run();
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"01000002", "01000002"}));
    EXPECT_TRUE(KeypadShowsGroupPictures());
}

TEST_F(FrmGameTest, BothPressesOfAQuickDoubleClickOnAKeyCount)
{
    // 可 is 7 7 0 4 (the list 770's fourth); 爾 is that list's nineteenth: 7 7 0, two pages on, 1.
    WriteOnlyArticle(folder, "DOCTEST/", u"可爾");
    StartTyping();
    DoubleClickSquare(0); // square 0 carries 7
    ClickZeroKey();
    ClickSquare(3); // square 3 carries 4
    EXPECT_EQ(Game().View.CursorPos, 2);

    DoubleClickSquare(0);
    ClickZeroKey();
    DoubleClickZeroKey();
    ClickSquare(6); // square 6 carries 1
    EXPECT_EQ(Game().View.CursorPos, 4);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"01000002", "01000002", "01000002", "02000001", "01000002",
                                                  "01000002", "01000002", "01000002", "01000002", "02000001"}));

    // A double click on "." cancels, as one press does, with a click for each press.
    sounds.Played.clear();
    ClickSquare(0);
    video.PushDoubleClick(client.Left + 750, client.Top + 550);
    Run();
    EXPECT_EQ(Sounds(), (std::vector<std::string>(3, "01000002")));
    EXPECT_TRUE(KeypadShowsGroupPictures());
}

TEST_F(FrmGameTest, AnyKeyOrClickOnTheEndMarkerEndsTheGameEarly)
{
    // Without an article file the default text: 504 characters, then the end marker.
    folder.Write("DOCTEST/ONLY.B5", "");
    struct Case {
        const char* Name;
        std::string Key;
        bool Click;
    };
    const Case cases[] = {{"a letter", "a", false}, {"a digit", "1", false}, {"space", " ", false},
                          {"a click", "", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        StartTyping();
        Type(std::string(504, ' '));
        ASSERT_EQ(Game().View.CursorChar(), u'\u2605');
        sounds.Played.clear();
        if (c.Click) {
            ClickSquare(4);
        } else {
            Type(c.Key);
        }
        EXPECT_TRUE(Sounds().empty());
        AdvanceToTick(200);
        EXPECT_EQ(Sounds(), std::vector<std::string>{"00000002"});
        AdvanceToTick(200 + 8);
        ASSERT_TRUE(ResultShown());
        EXPECT_EQ(Score(), u"00");
        Result().Hide();
    }
}

TEST_F(FrmGameTest, TypingOpenedHalfASecondBeforeMidnightCountsOnAcrossIt)
{
    // Typing opens 4.2 seconds after the activation.
    clock.SetTimeOfDay(86400.0 - 4.2 - 0.5);
    StartGame();
    AdvanceToElapsed(0.1);
    EXPECT_NEAR(clock.SecondsSinceMidnight(), 86399.6, 0.05);
    EXPECT_TRUE(ShowsDigits("180"));
    AdvanceToElapsed(1.1);
    EXPECT_NEAR(clock.SecondsSinceMidnight(), 0.6, 0.05);
    EXPECT_TRUE(ShowsDigits("179"));
    AdvanceToElapsed(12.1);
    EXPECT_TRUE(ShowsDigits("168"));
    // An early end after midnight scores the time played: 12 seconds.
    Type(KeysOfPunctuation(0, 2));
    Type("\x1b");
    AdvanceToElapsed(14.1);
    ASSERT_TRUE(ResultShown());
    EXPECT_EQ(Score(), u"10");
}

TEST_F(FrmGameTest, TheHiddenGameDoesNothingOnceTheResultScreenHasTakenOver)
{
    StartTyping();
    Type(KeysOfPunctuation(0, 2));
    AdvanceToElapsed(5);
    Type("\x1b");
    AdvanceToElapsed(7);
    ASSERT_TRUE(ResultShown());
    const std::size_t soundsAtHandOver = sounds.Played.size();
    const std::size_t commandsAtHandOver = music.Commands.size();
    EXPECT_FALSE(Game().TmrGame.Enabled());
    EXPECT_FALSE(Game().View.TmrArticleFlash.Enabled());
    EXPECT_FALSE(Game().PicVantuSquareOK.Visible());
    EXPECT_FALSE(Game().PicVantuSquareDel.Visible());

    AdvanceToElapsed(400);
    EXPECT_EQ(sounds.Played.size(), soundsAtHandOver);
    EXPECT_TRUE(ResultShown());
    EXPECT_EQ(Score(), u"00");
    // Only the result screen's music went out; nothing from the game.
    for (std::size_t i = commandsAtHandOver; i < music.Commands.size(); ++i) {
        EXPECT_EQ(music.Commands[i].find("GAME"), std::string::npos) << music.Commands[i];
    }
}

TEST_F(FrmGameTest, ASecondGameStartsCleanWithANewCountdownCursorAndMarks)
{
    StartTyping();
    Type(KeysOfPunctuation(0, 5));
    AdvanceToElapsed(12.3);
    Type("\x1b");
    AdvanceToElapsed(14.5);
    ASSERT_TRUE(ResultShown());
    // Five in twelve seconds.
    EXPECT_EQ(Score(), u"25");

    // The title's game choice shows the game screen again.
    Game().Show();
    Result().Hide();
    Run();
    activatedMs = clock.MonotonicMs();
    sounds.Played.clear();
    for (int i = 0; i < 9; ++i) {
        EXPECT_FALSE(Game().PicVantuSquare[static_cast<std::size_t>(i)].Visible()) << i;
    }
    EXPECT_TRUE(ShowsBackground(0, 0, 800, 598));
    AdvanceToTick(7);
    EXPECT_TRUE(ShowsMessage(0));
    AdvanceToTick(20);
    EXPECT_TRUE(ShowsDigits("180"));
    EXPECT_EQ(TypingGlyph(0), Yellow);
    EXPECT_EQ(TypingGlyph(1), Black);
    EXPECT_EQ(Game().View.CursorChar(), Punctuation[0]);
    EXPECT_TRUE(KeypadShowsGroupPictures());

    Type(KeysOfPunctuation(0, 1));
    AdvanceToElapsed(12.3);
    Type("\x1b");
    AdvanceToElapsed(14.5);
    ASSERT_TRUE(ResultShown());
    // One in twelve seconds: the first game's marks are gone.
    EXPECT_EQ(Score(), u"05");
}

TEST_F(FrmGameAt120DpiTest, KeepsItsDesignedPixelsOnADenserDisplay)
{
    StartTyping();
    EXPECT_EQ(Game().ClientRect().Width, 800);
    EXPECT_EQ(Game().ClientRect().Height, 598);
    // The sprites keep their sizes, so each is drawn whole and nothing else with it.
    EXPECT_TRUE(ShowsDigits("180"));
    EXPECT_TRUE(KeypadShowsGroupPictures());
    const platform::Rect ok = Game().PicVantuSquareOK.PixelRect();
    EXPECT_EQ((std::vector<int>{ok.Left, ok.Top, ok.Width, ok.Height}), (std::vector<int>{620, 528, 100, 48}));
    const platform::Rect del = Game().PicVantuSquareDel.PixelRect();
    EXPECT_EQ((std::vector<int>{del.Left, del.Top, del.Width, del.Height}), (std::vector<int>{732, 528, 48, 48}));
    ClickZeroKey();
    ClickSquare(6);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"01000002", "02000001"}));
}

TEST_F(FrmGameTest, AClockSetBackDuringAGameEndsItAsTimeUp)
{
    StartTyping();
    Type(KeysOfPunctuation(0, 3));
    AdvanceToElapsed(5.5);
    sounds.Played.clear();
    // The clock reads as if a day had nearly gone by since typing opened.
    clock.SetTimeOfDay(clock.SecondsSinceMidnight() - 60.0);
    AdvanceToElapsed(6.5);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"00000002"});
    AdvanceToElapsed(8.5);
    ASSERT_TRUE(ResultShown());
    // Three marks over the game's 180 seconds.
    EXPECT_EQ(Score(), u"01");
}

} // namespace
