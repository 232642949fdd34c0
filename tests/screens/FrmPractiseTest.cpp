/*
 * Drives the practice screen from key presses and clicks through to drawn pixels, engine state and
 * played sounds. Each test opens an article, types or clicks its way along it, and then reads back
 * the glyph colours, the keypad pictures, the prompts and the cursor. The screen, view, engine and
 * recorders are shared through the fixture, so within one test every step builds on the state the
 * step before it left. The cursor counts two positions per character and sixteen per line, which
 * is why character indexes are doubled throughout.
 */
#include "screens/PractiseFixture.h"

#include "platform/toolkit/KeyCodes.h"

#include <algorithm>

using screens::ArticleView;
using screens::FrmPractise;

namespace {

constexpr int TypingTop = TypingLineTop;
constexpr int PreviewTop = PreviewLineTop;
constexpr char16_t Esc = 27;
constexpr char16_t Backspace = 8;
// The character that closes the article; with the cursor on it, the next key ends practice instead
// of typing.
const std::u16string EndMarker = u"\u2605";

using FrmPractiseTest = PractiseFixture;

// The middle of the "0" and "." keys, in window pixels.
constexpr int OkMiddleX = 670;
// The "." picture starts at 732 by 528, so its middle lies 24 pixels in from the left and from the
// top: 756 by 552.
constexpr int DelMiddleX = 756;
constexpr int KeysMiddleY = 552;

// Repeats the text and cuts it to exactly the given length, for example five characters to seven
// as the five plus the first two. The text must not be empty unless the length is 0, because the
// loop ends only once the output has grown long enough.
std::u16string Repeated(std::u16string_view text, std::size_t length)
{
    std::u16string out;
    while (out.size() < length) {
        out += text;
    }
    out.resize(length);
    return out;
}

} // namespace

TEST_F(FrmPractiseTest, ChoosingPracticeShowsTheArticleTheKeypadAndTheFirstPrompts)
{
    Open(TypedArticle);
    ASSERT_TRUE(Practise().Visible());
    EXPECT_EQ(app.ActiveForm(), &Practise());

    // The cursor character is yellow and the rest of its line black, so the black reading yields
    // only the seven characters after it; the preview line below holds the next eight.
    EXPECT_EQ(TypingGlyph(0, Yellow), u"三");
    EXPECT_EQ(LineIn(TypingTop, Black), TypedArticle.substr(1, 7));
    EXPECT_EQ(LineIn(PreviewTop, LightGrey), TypedArticle.substr(8, 8));
    for (int square = 0; square < FrmPractise::SquareCount; ++square) {
        EXPECT_TRUE(ShowsPicture(SquareLeft(square), SquareTop(square), GroupPicture(square))) << square;
    }
    EXPECT_TRUE(ShowsPicture(620, 528, Practise().PicVantuSquareOK.Picture()));
    EXPECT_TRUE(ShowsPicture(732, 528, Practise().PicVantuSquareDel.Picture()));
    EXPECT_EQ(FirstPrompt(), Entry(1));
    EXPECT_EQ(SecondPrompt(), Entry(2));
    EXPECT_FALSE(Practise().Guidance.ImgPimokoFace.Visible());

    // The practice background, with the keypad box drawn over it.
    const platform::Picture& background = windows.ClipArt().ImgPractise.Picture();
    EXPECT_EQ(Shown(5, 5), background->At(5, 5));
    EXPECT_EQ(Shown(400, 560), background->At(400, 560));
    const platform::Picture keypadBox = platform::LoadPicture(resources::BuiltInFile("VANTUBOX.BMP"));
    EXPECT_EQ(Shown(610, 350), keypadBox->At(0, 0));
    EXPECT_EQ(Shown(610 + 90, 350 + 2), keypadBox->At(90, 2));
    // The two pictures must differ at this pixel, otherwise the check before it would also pass
    // with the box hidden behind the background.
    EXPECT_NE(keypadBox->At(90, 2), background->At(700, 352));
    // Practice starts and stops no music.
    EXPECT_TRUE(music.Commands.empty());
    EXPECT_TRUE(sounds.Played.empty());
}

TEST_F(FrmPractiseTest, FollowingTheEnginesAnswersTypesEveryCharacterOfTheArticle)
{
    Open(TypedArticle);
    // The article repeats itself to fill the lines, so the expected text near its end runs on into
    // its beginning. The furthest read is the preview after character 15, which takes 24 to 31,
    // well inside 64.
    const std::u16string body = Repeated(TypedArticle, 64);
    for (std::size_t i = 0; i < TypedArticle.size(); ++i) {
        SCOPED_TRACE(static_cast<int>(i));
        const int column = static_cast<int>(i % 8);
        // Both answers lead there: the surname list tried first or last.
        ASSERT_TRUE(TypeCursorCharacter(i % 2 == 0 ? engine::VantuKey::True : engine::VantuKey::False));
        EXPECT_EQ(View().CursorPos, 2 * static_cast<int>(i + 1));
        // A mark sits at the position the cursor had before typing: character 3 is marked at 6
        // while the cursor moves on to 8, whose mark is still 0.
        EXPECT_EQ(View().TypedMarks[2 * i], -1);
        EXPECT_EQ(View().TypedMarks[2 * i + 2], 0);
        if (column < 7) {
            EXPECT_EQ(TypingGlyph(column, LightBlue), TypedArticle.substr(i, 1));
            EXPECT_EQ(TypingGlyph(column + 1, Black), body.substr(i + 1, 1));
        } else {
            // Onto the next line: both lines drawn anew, the typed character gone with the old one.
            EXPECT_EQ(LineIn(TypingTop, Black), body.substr(i + 1, 8));
            EXPECT_EQ(LineIn(PreviewTop, LightGrey), body.substr(i + 9, 8));
        }
        EXPECT_EQ(FirstPrompt(), Entry(1));
        EXPECT_EQ(SecondPrompt(), Entry(2));
        EXPECT_EQ(Engine().State(), engine::VantuKey::StateIdle);
        // The finished character puts the group pictures back on the keypad, ready for the next
        // key code.
        EXPECT_TRUE(ShowsPicture(SquareLeft(4), SquareTop(4), GroupPicture(4)));
    }
    // One right sound per character, and never the wrong one.
    EXPECT_EQ(SoundsPlayed(), std::vector<std::string>(TypedArticle.size(), "02000001.WAV"));
}

TEST_F(FrmPractiseTest, SpaceSkipsInRedAndBackspaceStepsBackInBlackWithinTheLine)
{
    Open(TypedArticle);
    // One key press and the state it must leave. The steps run in order on one practice, so each
    // row's colours also depend on the rows above it.
    struct Step {
        char16_t Key;
        int CursorColumn;
        std::vector<platform::Color> Colours; // columns 0 to 3 afterwards
    };
    const Step steps[] = {
        {u' ', 1, {LightRed, Black, Black, Black}},
        {0, 2, {LightRed, LightBlue, Black, Black}}, // 0: the cursor character typed right
        {Backspace, 1, {LightRed, Black, Black, Black}},
        {Backspace, 0, {Black, Black, Black, Black}},
        {Backspace, 0, {Black, Black, Black, Black}}, // at the line start: nothing
        {u' ', 1, {LightRed, Black, Black, Black}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(static_cast<int>(step.Key));
        if (step.Key == 0) {
            ASSERT_TRUE(TypeCursorCharacter());
        } else {
            Type(step.Key);
        }
        EXPECT_EQ(View().CursorPos, 2 * step.CursorColumn);
        for (int column = 0; column < 4; ++column) {
            EXPECT_EQ(TypingGlyph(column, step.Colours[static_cast<std::size_t>(column)]),
                      TypedArticle.substr(static_cast<std::size_t>(column), 1))
                << column;
        }
        EXPECT_EQ(FirstPrompt(), Entry(1));
        EXPECT_EQ(Engine().State(), engine::VantuKey::StateIdle);
    }
    // Only the typed character sounded and left its mark; a backspace keeps the mark.
    EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"02000001.WAV"});
    // Character 0 was only skipped, and skipping sets no mark, unlike the typing of character 1.
    EXPECT_EQ(View().TypedMarks[0], 0);
    EXPECT_EQ(View().TypedMarks[2], -1);

    // Skipping the eighth character draws both lines from the next one.
    TypeAll(u"       ");
    EXPECT_EQ(View().CursorPos, 16);
    EXPECT_EQ(LineIn(TypingTop, Black), TypedArticle.substr(8, 8));
    EXPECT_EQ(LineIn(PreviewTop, LightGrey), TypedArticle.substr(16, 3) + TypedArticle.substr(0, 5));
    // Backspace does not cross back into the line before, so the cursor stays at 16.
    Type(Backspace);
    EXPECT_EQ(View().CursorPos, 16);
}

TEST_F(FrmPractiseTest, PeriodCancelsAndSpaceSkipsInTheMiddleOfAKeyCode)
{
    Open(TypedArticle);
    Type(u'7'); // 三 begins with group 7
    ASSERT_EQ(Engine().State(), engine::VantuKey::StateGroupChosen);
    EXPECT_EQ(FirstPrompt(), Entry(5));
    // Once a group is chosen, square 0 no longer shows its group picture; the cancel below must
    // bring it back.
    EXPECT_FALSE(ShowsPicture(SquareLeft(0), SquareTop(0), GroupPicture(0)));

    Type(u'.');
    EXPECT_EQ(Engine().State(), engine::VantuKey::StateIdle);
    EXPECT_EQ(Engine().VantuString(), u"");
    // Cancelling drops the digits typed so far but neither moves the cursor nor plays a sound.
    EXPECT_EQ(View().CursorPos, 0);
    EXPECT_EQ(FirstPrompt(), Entry(1));
    EXPECT_EQ(SecondPrompt(), Entry(2));
    EXPECT_TRUE(ShowsPicture(SquareLeft(0), SquareTop(0), GroupPicture(0)));
    EXPECT_TRUE(sounds.Played.empty());

    ASSERT_TRUE(TypeCursorCharacter());
    EXPECT_EQ(TypingGlyph(0, LightBlue), u"三");

    TypeAll(u"12"); // part of 林's key code
    ASSERT_EQ(Engine().State(), engine::VantuKey::StateCharacteristicChosen);
    // In the middle of a key code the space still skips the whole character, and it also empties
    // the engine, so the two digits cannot leak into the next character.
    Type(u' ');
    EXPECT_EQ(TypingGlyph(1, LightRed), u"林");
    EXPECT_EQ(View().CursorPos, 4);
    EXPECT_EQ(Engine().State(), engine::VantuKey::StateIdle);
    EXPECT_EQ(Engine().VantuString(), u"");
    EXPECT_EQ(FirstPrompt(), Entry(1));
    // The next character starts from an empty key code.
    ASSERT_TRUE(TypeCursorCharacter());
    EXPECT_EQ(TypingGlyph(2, LightBlue), u"華");
}

TEST_F(FrmPractiseTest, ClicksOnTheKeypadTypeTheirKeysAlsoThroughTheAreaBehindAHiddenSquare)
{
    Open(TypedArticle);
    ClickAt(SquareMiddleX(0), SquareMiddleY(0)); // square 0 carries 7
    EXPECT_EQ(Engine().VantuString(), u"7");

    Type(u'1'); // wrong: 三 goes on with 9
    // Lets the blinking hint reach its hidden phase, which the assertion confirms before the
    // click.
    Advance(500);
    ASSERT_FALSE(Practise().PicVantuSquare[2].Visible()); // square 2 carries 9, blinking
    ClickAt(SquareMiddleX(2), SquareMiddleY(2));
    // The wrong 1 was never added to the key code: the right 9 follows the 7 directly. It also
    // ends the blinking with the square shown.
    EXPECT_EQ(Engine().VantuString(), u"79");
    EXPECT_TRUE(Practise().PicVantuSquare[2].Visible());

    ClickAt(OkMiddleX, KeysMiddleY);
    EXPECT_EQ(Engine().VantuString(), u"790");
    ClickAt(SquareMiddleX(6), SquareMiddleY(6)); // square 6 carries 1: 三 is the list's first
    EXPECT_EQ(View().CursorPos, 2);
    EXPECT_EQ(TypingGlyph(0, LightBlue), u"三");

    ClickAt(SquareMiddleX(6), SquareMiddleY(6)); // 林 begins with group 1
    EXPECT_EQ(Engine().VantuString(), u"1");
    ClickAt(DelMiddleX, KeysMiddleY);
    EXPECT_EQ(Engine().VantuString(), u"");
    EXPECT_EQ(Engine().State(), engine::VantuKey::StateIdle);
    EXPECT_EQ(View().CursorPos, 2);
}

TEST_F(FrmPractiseTest, BothPressesOfAQuickDoubleClickOnAKeyCount)
{
    // 可 is 7 7 0 4 (the list 770's fourth); 爾 is that list's nineteenth: 7 7 0, two pages on, 1.
    Open(u"可爾");
    DoubleClickAt(SquareMiddleX(0), SquareMiddleY(0)); // square 0 carries 7
    EXPECT_EQ(Engine().VantuString(), u"77");
    ClickAt(OkMiddleX, KeysMiddleY);
    ClickAt(SquareMiddleX(3), SquareMiddleY(3)); // square 3 carries 4
    EXPECT_EQ(View().CursorPos, 2);
    EXPECT_EQ(TypingGlyph(0, LightBlue), u"可");

    DoubleClickAt(SquareMiddleX(0), SquareMiddleY(0));
    ClickAt(OkMiddleX, KeysMiddleY);
    EXPECT_EQ(Engine().ResultPageNum(), 0);
    // Inside a candidate list the 0 key turns the page, so two presses lead from page 0 to page 2.
    // With nine candidates to a page, key 1 there picks number 2 * 9 + 1 = 19.
    DoubleClickAt(OkMiddleX, KeysMiddleY);
    EXPECT_EQ(Engine().ResultPageNum(), 2);
    ClickAt(SquareMiddleX(6), SquareMiddleY(6)); // square 6 carries 1
    EXPECT_EQ(View().CursorPos, 4);
    EXPECT_EQ(TypingGlyph(1, LightBlue), u"爾");
    // No digit was taken for a wrong one.
    EXPECT_EQ(SoundsPlayed(), std::vector<std::string>(2, "02000001.WAV"));

    // A double click on "." cancels, as one press does.
    DoubleClickAt(SquareMiddleX(0), SquareMiddleY(0));
    // The first press already empties the key code; the second finds the engine idle and changes
    // nothing.
    DoubleClickAt(DelMiddleX, KeysMiddleY);
    EXPECT_EQ(Engine().VantuString(), u"");
    EXPECT_EQ(Engine().State(), engine::VantuKey::StateIdle);
}

TEST_F(FrmPractiseTest, EscReturnsToTheTitleAndLeavesTheKeypadEmptyAndTheTimersStopped)
{
    Open(TypedArticle);
    Type(u'7');
    // Leaves a half-typed code and a running hint behind, so that Esc has something to clear.
    Type(u'1'); // wrong: the hint blinks and the face shows
    Type(Esc);
    EXPECT_TRUE(windows.Title().Visible());
    EXPECT_FALSE(Practise().Visible());
    EXPECT_EQ(app.ActiveForm(), static_cast<platform::Form*>(&windows.Title()));
    EXPECT_EQ(Engine().State(), engine::VantuKey::StateIdle);
    EXPECT_FALSE(Practise().PicVantuSquareOK.Visible());
    EXPECT_FALSE(Practise().PicVantuSquareDel.Visible());
    for (const platform::PictureBox& square : Practise().PicVantuSquare) {
        EXPECT_FALSE(square.Picture());
    }
    EXPECT_FALSE(View().TmrArticleFlash.Enabled());
    EXPECT_FALSE(Practise().Guidance.TmrHintFlash.Enabled());
    EXPECT_FALSE(Practise().Guidance.ImgPimokoFace.Visible());
    EXPECT_EQ(Practise().Guidance.PromptShown, 0);
}

TEST_F(FrmPractiseTest, AnyKeyOnTheEndMarkerEndsPracticeWhateverKeyItIs)
{
    // Opens a new practice for each key, since the one before ended on the title.
    for (const char16_t key : {u'5', u'a', Esc, u' ', Backspace, u'.'}) {
        SCOPED_TRACE(static_cast<int>(key));
        Open(TypedArticle);
        // The last line's characters skipped up to the marker.
        JumpToLastLine();
        // The position limit ends the loop should the marker never turn up; the assertion after it
        // then reports that instead of the test hanging.
        while (View().CursorChar() != u'\u2605' && View().CursorPos < 32767 - 2) {
            Type(u' ');
        }
        ASSERT_EQ(std::u16string(1, View().CursorChar()), EndMarker);
        // Position within the line, halved to a column: 20 % 16 / 2 gives column 2.
        EXPECT_EQ(TypingGlyph(View().CursorPos % 16 / 2, Black), EndMarker);
        Type(key);
        EXPECT_TRUE(windows.Title().Visible());
        EXPECT_FALSE(Practise().Visible());
    }
}

TEST_F(FrmPractiseTest, TheLastCharacterOfTheLongestArticleCanBeTypedAndTheEndMarkerReached)
{
    // 20000 characters are more than the loader keeps, so the article is cut to its longest form.
    Open(Repeated(TypedArticle, 20000));
    const std::u16string& article = View().ArticleText;
    ASSERT_EQ(article.size(), services::ArticleLoader::MaxBodyChars + 21);
    // To the start of the last line by the view's own steps, as if skipped there.
    JumpToLastLine();
    // 32736 / 2 is character 16368, the first of its line because 16368 / 8 is 2046 exactly.
    ASSERT_EQ(View().CursorPos, 32736);
    for (int column = 0; column < 7; ++column) {
        SCOPED_TRACE(column);
        ASSERT_TRUE(TypeCursorCharacter());
        EXPECT_EQ(TypingGlyph(column, LightBlue), article.substr(16368 + static_cast<std::size_t>(column), 1));
    }
    // Seven characters move the cursor by 14 to 32750, the marker's place in column 7; the last
    // typed character therefore has its mark at 32748.
    EXPECT_EQ(View().CursorPos, 32750);
    EXPECT_EQ(TypingGlyph(7, Black), EndMarker);
    EXPECT_EQ(View().TypedMarks[32748], -1);
    Type(u'1');
    EXPECT_TRUE(windows.Title().Visible());
    EXPECT_FALSE(Practise().Visible());
}

TEST_F(FrmPractiseTest, EveryActivationStartsAFreshPracticeEvenWhenLeftInTheMiddleOfAKeyCode)
{
    Open(TypedArticle);
    ASSERT_TRUE(TypeCursorCharacter());
    TypeAll(u"10"); // 林: the surname list of group 1 on the keypad
    ASSERT_EQ(Engine().State(), engine::VantuKey::StateSurnameListShown);
    Type(u'9'); // wrong: 林 is candidate 4
    ASSERT_TRUE(Practise().Guidance.ImgPimokoFace.Visible());
    Type(Esc);
    ASSERT_FALSE(Practise().Visible());

    const std::u16string other = u"練習學打字";
    std::filesystem::remove(folder.File("DOCEX/ONLY.B5"));
    Open(other);
    ASSERT_TRUE(Practise().Visible());
    EXPECT_EQ(View().CursorPos, 0);
    EXPECT_EQ(Engine().State(), engine::VantuKey::StateIdle);
    EXPECT_EQ(TypingGlyph(0, Yellow), u"練");
    // The five characters repeat to fill the line, so seven black ones follow the yellow cursor
    // character.
    EXPECT_EQ(LineIn(TypingTop, Black), u"習學打字練習學");
    EXPECT_EQ(FirstPrompt(), Entry(1));
    EXPECT_EQ(SecondPrompt(), Entry(2));
    EXPECT_FALSE(Practise().Guidance.ImgPimokoFace.Visible());
    EXPECT_FALSE(Practise().Guidance.TmrHintFlash.Enabled());
    for (int square = 0; square < FrmPractise::SquareCount; ++square) {
        EXPECT_TRUE(Practise().PicVantuSquare[square].Visible());
        EXPECT_TRUE(ShowsPicture(SquareLeft(square), SquareTop(square), GroupPicture(square))) << square;
    }
    // No mark of the character typed in the first practice may survive into the second.
    EXPECT_EQ(std::count(View().TypedMarks.begin(), View().TypedMarks.end(), std::int16_t{-1}), 0);
    ASSERT_TRUE(TypeCursorCharacter());
    EXPECT_EQ(TypingGlyph(0, LightBlue), u"練");
}

namespace {

// The same fixture on a 1024 by 768 screen with a different scale, to show that layout and hit
// areas stay fixed in pixels.
class FrmPractiseAt120Dpi : public PractiseFixture {
protected:
    FrmPractiseAt120Dpi() : PractiseFixture({1024, 768, 12.0f}) {}
};

} // namespace

TEST_F(FrmPractiseAt120Dpi, TheWindowAndItsKeypadKeepTheirPixelSizes)
{
    Open(TypedArticle);
    const platform::Rect outer = Practise().OuterRect();
    EXPECT_EQ(outer.Width, 800);
    EXPECT_EQ(outer.Height, 598);
    // The window is centred across the screen: (1024 - 800) / 2 = 112.
    EXPECT_EQ(outer.Left, 112);
    for (int square = 0; square < FrmPractise::SquareCount; ++square) {
        EXPECT_EQ(Practise().PicVantuSquare[square].PixelRect(),
                  (platform::Rect{SquareLeft(square), SquareTop(square), 32, 32}))
            << square;
    }
    EXPECT_EQ(View().PicArticle[0].PixelWidth(), 785);
    EXPECT_EQ(Practise().Guidance.PicClipE[1].PixelWidth(), 362);
    // The point size shrinks so that the glyphs keep their pixels: 57.6 points at 120 dots per
    // inch make 96 pixels, as 72 points do at 96.
    EXPECT_FLOAT_EQ(View().PicArticle[0].Font().Size, 72.0f * 0.8f);
    EXPECT_EQ(TypingGlyph(0, Yellow), u"三");
    ClickAt(SquareMiddleX(0), SquareMiddleY(0));
    EXPECT_EQ(Engine().VantuString(), u"7");
}

TEST_F(FrmPractiseTest, TheTitleMenusOneOpensPracticeAndTheTitleMusicPlaysOn)
{
    folder.Write("MEDIA/TITLE.MID", "MThd");
    WriteOnlyArticle(folder, "DOCEX/", TypedArticle);
    windows.Title().Show();
    Run();
    // The title must have started its music, or the search for stop commands below would prove
    // nothing. Clearing the record leaves only what is sent from here on.
    ASSERT_FALSE(music.Commands.empty());
    music.Commands.clear();

    video.PushKey(platform::KeyCode::Digit0 + 1, u'1'); // the main keyboard's 1
    Run();
    ASSERT_TRUE(Practise().Visible());
    EXPECT_FALSE(windows.Title().Visible());
    // The 1 chose practice; it typed nothing there.
    EXPECT_EQ(View().CursorPos, 0);
    EXPECT_TRUE(sounds.Played.empty());
    EXPECT_EQ(TypingGlyph(0, Yellow), u"三");
    Advance(3000);
    // Further commands may come while practice runs, but none that stops or closes the music.
    for (const std::string& command : music.Commands) {
        EXPECT_EQ(command.find("stop"), std::string::npos) << command;
        EXPECT_EQ(command.find("close"), std::string::npos) << command;
    }
}
