/*
 * Runs a typing game against the clock, driven by a timer that steps GameTick through fixed
 * stages. Form_Load prepares the engine once, and Form_Activate resets the article, the marks and
 * the tick for a new game. Typed keys and keypad clicks meet in Form_KeyPress, which passes digits
 * to the engine and compares the finished character with the one at the cursor. The marks left in
 * View.TypedMarks become the score, which is written to the result screen before that screen is
 * shown. GameTick also decides whether keys count, so the stage order and the key handling have to
 * be changed together.
 */
#include "screens/FrmGame.h"

#include "screens/ControlDesign.h"
#include "screens/FrmClipArt.h"
#include "screens/FrmResult.h"
#include "screens/ProgramWindows.h"
#include "screens/TypedKeys.h"

#include "services/NumericValue.h"
#include "services/SharedModule.h"

#include "platform/toolkit/Application.h"
#include "resources/BuiltInFiles.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <utility>

namespace screens {

namespace {

// Sizes of the screen's boxes, in pixels.
constexpr int MessageWidth = 400;
constexpr int MessageHeight = 200;
constexpr int DigitSize = 120;
constexpr int VantuBoxWidth = 180;
constexpr int VantuBoxHeight = 240;
constexpr int VantuBoxMaskHeight = 244;
constexpr int SquareOKLeft = 620;
constexpr int SquareOKWidth = 100;
constexpr int SquareDelLeft = 732;
constexpr int SquareDelWidth = 48;
constexpr int BottomKeysTop = 528;
constexpr int BottomKeysHeight = 48;
constexpr float SquareFontPoints = 24.0f;
// Keypad pictures: 0 to 8 the group pictures, 9 the "0" key, 10g + q the characteristic pictures.
constexpr int ZeroKeyEntry = 9;
constexpr int KeypadGroups = 10;
constexpr int SquareCount = 9;
// A day on the clock of seconds since midnight.
constexpr float SecondsPerDay = 86400.0f;
// An early end this soon after typing opened scores "00".
constexpr float ShortestScoredGame = 10.0f;

// NumberedName("DIGIT", 7) gives DIGIT7.BMP, so the number in the file name is also the index in
// the control array.
std::string NumberedName(const char* stem, int number)
{
    return std::string(stem) + std::to_string(number) + ".BMP";
}

} // namespace

FrmGame::FrmGame(ProgramWindows& windows)
    : Form(windows.App(), platform::ScaleMode::Pixels), PicVantuSquare(MakeControls<platform::PictureBox, 9>(*this)),
      PicMsgA(MakeControls<platform::PictureBox, 3>(*this)), PicMsgAMask(MakeControls<platform::PictureBox, 3>(*this)),
      PicDigitA(MakeControls<platform::PictureBox, 10>(*this)),
      PicDigitAMask(MakeControls<platform::PictureBox, 10>(*this)),
      PicClipA(MakeControls<platform::PictureBox, 3>(*this)),
      View(*this, windows.Module(), false), windows_(windows)
{
    Design(800, 598);
    SetBackColor(platform::Rgb(192, 192, 192));

    TmrGame.SetInterval(TickIntervalMs);
    // The timer stays off until Form_Activate has prepared a game; a tick before that would run
    // the stages without an article.
    TmrGame.SetEnabled(false);
    TmrGame.Tick = [this] { TmrGame_Timer(); };

    const platform::Color white = platform::PaletteColor(15);
    const platform::Color black = platform::PaletteColor(0);
    for (int i = 0; i < SquareCount; ++i) {
        platform::PictureBox& square = PicVantuSquare[i];
        square.Design(0, 0, SquareSize, SquareSize);
        square.SetVisible(false);
        square.SetBackColor(white);
        square.SetAutoRedraw(true);
        square.SetFontName(u"Times New Roman");
        square.SetFontSize(SquareFontPoints);
        square.HandCursor = true;
        // The index is captured by value, because the handler runs long after this loop variable
        // is gone.
        square.MouseDown = [this, i](int, int, float, float) { PicVantuSquare_MouseDown(i); };
        // The second press of a quick double click is a key of its own, as the first is.
        square.DblClick = [this, i] { PicVantuSquare_MouseDown(i); };
    }
    PicVantuSquareOK.Design(SquareOKLeft, BottomKeysTop, SquareOKWidth, BottomKeysHeight);
    PicVantuSquareDel.Design(SquareDelLeft, BottomKeysTop, SquareDelWidth, BottomKeysHeight);
    for (platform::PictureBox* key : {&PicVantuSquareOK, &PicVantuSquareDel}) {
        key->SetVisible(false);
        key->SetBackColor(white);
        key->HandCursor = true;
    }
    PicVantuSquareOK.SetPicture(resources::BuiltInPicture("KEYOK.BMP"));
    PicVantuSquareDel.SetPicture(resources::BuiltInPicture("KEYDEL.BMP"));
    PicVantuSquareOK.MouseDown = [this](int, int, float, float) { PicVantuSquareOK_MouseDown(); };
    PicVantuSquareDel.MouseDown = [this](int, int, float, float) { PicVantuSquareDel_MouseDown(); };
    PicVantuSquareOK.DblClick = [this] { PicVantuSquareOK_MouseDown(); };
    PicVantuSquareDel.DblClick = [this] { PicVantuSquareDel_MouseDown(); };

    // The box is drawn opaque: its mask is plain black.
    DesignHiddenBox(PicVantuBox, VantuBoxWidth, VantuBoxHeight, white, resources::BuiltInPicture("VANTUBOX.BMP"));
    DesignHiddenBox(PicVantuBoxMask, VantuBoxWidth, VantuBoxMaskHeight, black);
    for (int i = 0; i < 3; ++i) {
        DesignHiddenBox(PicMsgA[i], MessageWidth, MessageHeight, black,
                        resources::BuiltInPicture(NumberedName("MSG", i)));
        DesignHiddenBox(PicMsgAMask[i], MessageWidth, MessageHeight, white,
                        resources::BuiltInPicture(NumberedName("MSGMASK", i)));
        DesignHiddenBox(PicClipA[i], DigitSize, DigitSize, white);
    }
    DesignHiddenBox(PicClipB, MessageWidth, MessageHeight, white);
    for (int d = 0; d < 10; ++d) {
        DesignHiddenBox(PicDigitA[d], DigitSize, DigitSize, black, resources::BuiltInPicture(NumberedName("DIGIT", d)));
        DesignHiddenBox(PicDigitAMask[d], DigitSize, DigitSize, white,
                        resources::BuiltInPicture(NumberedName("DIGITMASK", d)));
    }
}

// Scales the controls, then hands the engine its squares and pictures. The engine must exist
// before Form_Activate, which resets it without testing the pointer.
void FrmGame::Form_Load()
{
    services::SharedModule& module = windows_.Module();
    const services::ScreenLayout& layout = module.Layout;
    layout.ScaleControl(*this);
    layout.CenterForm(*this);

    for (platform::PictureBox* box : {&PicClipB, &View.PicClipC, &View.PicFinger, &View.PicFingerMask, &PicVantuBox,
                                      &PicVantuBoxMask, &PicVantuSquareDel, &PicVantuSquareOK}) {
        layout.ScaleControl(*box);
    }
    for (int i = 0; i < 3; ++i) {
        layout.ScaleControl(PicClipA[i]);
        layout.ScaleControl(PicMsgA[i]);
        layout.ScaleControl(PicMsgAMask[i]);
    }
    for (int i = 0; i < 10; ++i) {
        layout.ScaleControl(PicDigitA[i]);
        layout.ScaleControl(PicDigitAMask[i]);
    }
    for (platform::PictureBox& square : PicVantuSquare) {
        layout.ScaleControl(square);
    }
    for (int i = 0; i < 2; ++i) {
        layout.ScaleControl(View.PicArticle[i]);
        layout.ScaleControl(View.PicArticleMask[i]);
        layout.ScaleControl(View.PicClipD[i]);
    }

    KeyEngine = std::make_unique<engine::VantuKey>();
    FrmClipArt& clipArt = windows_.ClipArt();
    for (platform::PictureBox& square : PicVantuSquare) {
        // These point into the member array, so they stay valid for as long as the screen itself
        // exists.
        SquareCol.push_back(&square);
    }
    ButtonCol.push_back(clipArt.ImgVantuCharacteristic(ZeroKeyEntry).Picture());
    for (int g = 0; g < KeypadGroups; ++g) {
        for (int q = 0; q < SquareCount; ++q) {
            // The list is dense although the store has gaps: group g, square q lands at position
            // 9g + q. Store entry 12, for example, is group 1, square 2, and becomes position 11.
            // With q at most 8, the loop never asks for a gap such as 19. The order of the two
            // loops is therefore part of what the engine is given.
            CharacteristicCol.push_back(clipArt.ImgVantuCharacteristic(10 * g + q).Picture());
        }
    }

    // Any result other than True ends the program, since no digit could be turned into a character
    // without the engine.
    if (KeyEngine->Initialize(SquareCol, ButtonCol, CharacteristicCol) != engine::VantuKey::True) {
        App().MessageBox(u"Cannot initialize VantuCIP", u"Dravik", platform::MessageIcon::None);
        App().End();
        return;
    }

    for (int i = 0; i < 2; ++i) {
        layout.ApplyFont(View.PicArticle[i]);
        layout.ApplyFont(View.PicArticleMask[i]);
    }
    // The engine draws the candidates in the squares' font.
    for (platform::PictureBox& square : PicVantuSquare) {
        layout.ApplyFont(square);
    }
}

// Puts back everything the previous game changed, then starts the clockwork. The keypad stays
// hidden and keys stay without effect until OpenTyping has run.
void FrmGame::Form_Activate()
{
    services::SharedModule& module = windows_.Module();
    Cls();
    SetPicture(windows_.ClipArt().ImgGame.Picture());
    for (int i = 0; i < SquareCount; ++i) {
        // The squares are hidden before they move. Square 4, for example, goes to column 1, row 1,
        // at 628 + 56 = 684 and 368 + 56 = 424.
        PicVantuSquare[i].SetVisible(false);
        PicVantuSquare[i].Move(static_cast<float>(SquaresLeft + SquareStep * (i % 3)),
                               static_cast<float>(SquaresTop + SquareStep * (i / 3)));
    }
    // The last entry is never set: the cursor stands only on even offsets.
    std::fill(View.TypedMarks.begin(), View.TypedMarks.end() - 1, std::int16_t{0});
    View.ArticleText = module.Articles.LoadArticle(module.AppPath + "DOCTEST/");
    View.CursorPos = 0;
    KeyEngine->Reset();
    IsStarting = services::FlagTrue;
    // With IsStarting set, this direct call only resets the tick state and returns. The music
    // therefore starts with the first real tick, 200 ms later, and the timer is enabled only after
    // the reset.
    TmrGame_Timer();
    TmrGame.SetEnabled(true);
}

void FrmGame::Form_Deactivate()
{
    Cls();
    SetPicture(windows_.ClipArt().ImgGame.Picture());
    KeyEngine->Reset();
    PicVantuSquareOK.SetVisible(false);
    PicVantuSquareDel.SetVisible(false);
    // The squares stay shown on the hidden window until the next game places them.
    for (platform::PictureBox& square : PicVantuSquare) {
        square.SetPicture({});
    }
    View.TmrArticleFlash.SetEnabled(false);
    // Once the result screen has taken over, the hidden game does nothing more.
    TmrGame.SetEnabled(false);
}

void FrmGame::TmrGame_Timer()
{
    if (IsStarting != services::FlagFalse) {
        IsStarting = services::FlagFalse;
        UpperDigitsShown = services::FlagFalse;
        GameTick = TickMusic;
        LastSecond = 0;
        return;
    }
    services::SharedModule& module = windows_.Module();
    if (GameTick == TickMusic) {
        module.Music.PlayBgm("GAME", true);
    } else if (GameTick == TickGetReady) {
        module.Drawing.BltSprite(MessageLeft, MessageTop, PicClipB, PicMsgA[0], *this, PicMsgAMask[0]);
    } else if (GameTick == TickStart) {
        // The background under the old message is put back first. Both messages share PicClipB, so
        // otherwise the second would take the first one as its background, and the later restore
        // would bring that back.
        module.Drawing.BltRestore(MessageLeft, MessageTop, PicClipB, *this);
        module.Drawing.BltSprite(MessageLeft, MessageTop, PicClipB, PicMsgA[1], *this, PicMsgAMask[1]);
    } else if (GameTick == TickTypingOpens) {
        OpenTyping();
    } else if (GameTick >= TickFirstCountdown && GameTick <= TickLastCountdown) {
        CountDown();
    } else if (GameTick == TickFullGameHandOver) {
        // A full game is scored over the set length, although the countdown lets it run until the
        // remaining time has fallen below zero. The score is written before the hand-over, so the
        // result screen appears with its number.
        WriteScore(GameLength());
        HandOverToResult();
    } else if (GameTick == TickEarlyEnd) {
        EndGameEarly();
    } else if (GameTick == TickEarlyEndHandOver) {
        HandOverToResult();
    }
    // After tick 20 this gives 21, the first value at which Form_KeyPress accepts keys.
    GameTick = static_cast<std::int16_t>(GameTick + 1);
}

// Takes the start message away, shows the keypad and starts the clock. Only after this stage does
// the article flash and does typed input count.
void FrmGame::OpenTyping()
{
    services::SharedModule& module = windows_.Module();
    module.Drawing.BltRestore(MessageLeft, MessageTop, PicClipB, *this);
    module.Drawing.BltSprite(VantuBoxLeft, VantuBoxTop, View.PicClipDummy, PicVantuBox, *this, PicVantuBoxMask);
    FrmClipArt& clipArt = windows_.ClipArt();
    for (int i = 0; i < SquareCount; ++i) {
        PicVantuSquare[i].SetPicture(clipArt.ImgVantuCharacteristic(i).Picture());
        PicVantuSquare[i].SetVisible(true);
    }
    PicVantuSquareOK.SetVisible(true);
    PicVantuSquareDel.SetVisible(true);
    // StartTime must be set before RemainingSeconds is called, because the remaining time is
    // measured from it.
    StartTime = App().Clock().SecondsSinceMidnight();
    const std::int32_t remaining = RemainingSeconds();
    // The digits are split by place: 180 gives 1, 8 and 0. Thousands are dropped, so 1200 would
    // show as 200. DrawDigit is used here rather than RedrawDigit, as there is no earlier digit of
    // this game to take away.
    DrawDigit(0, (remaining % 1000) / 100);
    DrawDigit(1, (remaining % 100) / 10);
    DrawDigit(2, remaining % 10);
    View.ShowArticleView();
    View.TmrArticleFlash.SetEnabled(true);
}

// Redraws the time at most once for each elapsed second, although it is called about five times in
// that second. The units change each time, the upper digits only when a ten has been passed.
void FrmGame::CountDown()
{
    // LastSecond holds the last second handled. At 3.2, 3.4 and 3.6 seconds the floor is 3 each
    // time, so only the first of these ticks gets past this test.
    if (std::floor(GetElapsedTime(StartTime)) <= static_cast<float>(LastSecond)) {
        return;
    }
    // A clock set back during a game reads as a day gone by; the second is kept within range, and
    // the remaining time below then ends the game.
    const float second = std::floor(GetElapsedTime(StartTime));
    LastSecond = second >= static_cast<float>(std::numeric_limits<std::int16_t>::max())
                     ? std::numeric_limits<std::int16_t>::max()
                     : static_cast<std::int16_t>(second);
    const std::int32_t remaining = RemainingSeconds();
    // Zero is still shown and typed on; only a negative value ends the game. With a length of 180,
    // the tick at 180.1 seconds gives 0 and the one at 181.1 gives -1.
    if (remaining < 0) {
        ShowGameOver();
        // 10001 after this tick's step, so keys stop counting at once.
        GameTick = TickLastCountdown;
        return;
    }
    const std::int32_t units = remaining % 10;
    RedrawDigit(2, units);
    // The upper digits are redrawn at the first units digit from 9 down to 6, and the flag keeps
    // them from being drawn again in the same ten. Going from 170 to 169 redraws the 1 and the 6.
    // Accepting 6 to 9 instead of 9 alone means that a late tick which skips the 9 still brings
    // the tens up to date.
    if (units > 5) {
        if (UpperDigitsShown == services::FlagFalse) {
            UpperDigitsShown = services::FlagTrue;
            RedrawDigit(0, (remaining % 1000) / 100);
            RedrawDigit(1, (remaining % 100) / 10);
        }
    } else {
        // Units of 5 or less arm the flag for the next ten.
        UpperDigitsShown = services::FlagFalse;
    }
}

// Runs on the tick after Escape, or after a key pressed at the end of the article. The hand-over
// follows eight ticks later, so the finished message stands for about 1.6 seconds.
void FrmGame::EndGameEarly()
{
    ShowGameOver();
    // The limit also keeps the divisor in WriteScore well away from zero.
    if (GetElapsedTime(StartTime) < ShortestScoredGame) {
        WriteScoreText(u"00");
        return;
    }
    const std::int32_t remaining = RemainingSeconds();
    // The time played in whole seconds.
    WriteScore(GameLength() - static_cast<double>(remaining));
}

void FrmGame::ShowGameOver()
{
    services::SharedModule& module = windows_.Module();
    module.Music.StopBgm();
    module.Sfx.PlaySfx("00000002");
    // The cursor character keeps the colour of its last flash.
    View.TmrArticleFlash.SetEnabled(false);
    module.Drawing.BltSprite(MessageLeft, MessageTop, PicClipB, PicMsgA[2], *this, PicMsgAMask[2]);
}

void FrmGame::HandOverToResult()
{
    // The result screen is shown before this one hides. Hiding leads to Form_Deactivate, which
    // stops the timer.
    windows_.Result().Show();
    Hide();
}

// Takes typed keys and, through the mouse handlers, keypad clicks, so both obey the same tick
// limits. Keys that match no branch are ignored, as is Backspace at the start of a line.
void FrmGame::Form_KeyPress(std::int16_t KeyAscii)
{
    // Keys count from the moment tick 20 has opened typing until the game ends.
    if (GameTick < TickFirstCountdown || GameTick > TickLastCountdown) {
        return;
    }
    if (View.CursorChar() == services::ArticleLoader::EndMarker || KeyAscii == TypedKey::Escape) {
        // The key only moves the tick machine; EndGameEarly does the work at the next tick. From
        // here GameTick is above the last countdown tick, so further keys are dropped and the game
        // cannot be ended twice.
        GameTick = TickEarlyEnd;
        return;
    }
    services::SharedModule& module = windows_.Module();
    if (KeyAscii == TypedKey::Space) {
        SkipCursorChar();
    } else if (KeyAscii == TypedKey::Backspace && !View.AtLineStart()) {
        // No sound, no mark changes, and the key code typed so far stays.
        View.DrawCursorChar(u"", services::FlagFalse);
        View.RecolourPrevChar(ArticleView::Black);
        // A character takes two offsets, so one step back is -2. The previous character is
        // recoloured first, while the cursor still stands behind it.
        View.StepCursor(-2);
    } else if (KeyAscii >= TypedKey::Digit0 && KeyAscii <= TypedKey::Digit9) {
        // The engine takes the digit's value, not its character code. An empty answer means that
        // no character has been chosen yet.
        const std::u16string chosen = KeyEngine->KeyPress(static_cast<std::int16_t>(KeyAscii - TypedKey::Digit0));
        if (chosen.empty()) {
            // The key code goes on, or a page turned: the engine is not reset.
            module.Sfx.PlaySfx("01000002");
        } else {
            TakeChosenChar(chosen);
        }
    } else if (KeyAscii == TypedKey::Period) {
        module.Sfx.PlaySfx("01000002");
        KeyEngine->Reset();
    }
}

void FrmGame::SkipCursorChar()
{
    windows_.Module().Sfx.PlaySfx("03000001");
    View.DrawCursorChar(u"", services::FlagFalse);
    // The cursor moves on without touching TypedMarks, so a skipped character adds nothing to the
    // score.
    View.StepCursor(2);
    // A cursor now at a line start has left the finished line behind, so the lines are drawn anew.
    // Otherwise the skipped character, now the previous one, is recoloured.
    if (!View.AtLineStart()) {
        View.RecolourPrevChar(ArticleView::LightRed);
    } else {
        View.DrawArticleLines();
    }
    // A half-typed key code stays: the engine is not reset.
}

// Compares the engine's character with the one at the cursor. A match moves the cursor and sets a
// mark, a mismatch leaves the cursor for another try. Both clear the squares and reset the engine,
// so the next digit begins a new key code.
void FrmGame::TakeChosenChar(const std::u16string& chosen)
{
    services::SharedModule& module = windows_.Module();
    if (chosen.size() == 1 && chosen.front() == View.CursorChar()) {
        module.Sfx.PlaySfx("02000001");
        // The step comes before the mark is set. A right character at offset 4 sets the mark at
        // offset 6. Marks are flags for an offset and not a running count, so a character typed
        // again after Backspace is still counted once.
        View.StepCursor(2);
        ClearSquares();
        View.DrawCursorChar(u"", services::FlagFalse);
        // The mark of a character typed right stands at the offset of the character after it, so
        // that a wrong character there takes it away again.
        View.TypedMarks[static_cast<std::size_t>(View.CursorPos)] = services::FlagTrue;
        if (!View.AtLineStart()) {
            View.RecolourPrevChar(ArticleView::LightBlue);
        } else {
            View.DrawArticleLines();
        }
    } else {
        module.Sfx.PlaySfx("03000001");
        ClearSquares();
        View.DrawCursorChar(u"", services::FlagFalse);
        // The cursor has not moved, so this clears the mark set by the character before it: a
        // wrong try at offset 6 takes away the point earned at offset 4. Typing the character at 4
        // again after Backspace sets it anew.
        View.TypedMarks[static_cast<std::size_t>(View.CursorPos)] = services::FlagFalse;
    }
    KeyEngine->Reset();
}

void FrmGame::ClearSquares()
{
    for (platform::PictureBox& square : PicVantuSquare) {
        square.Cls();
        square.SetPicture({});
    }
}

// Keys 7 8 9 on the top row, 4 5 6 in the middle, 1 2 3 at the bottom; any button.
void FrmGame::PicVantuSquare_MouseDown(int Index)
{
    // The additions give character codes: square 0 gives 55, "7"; square 3 gives 49 + 3 = 52, "4";
    // square 8 gives 43 + 8 = 51, "3".
    if (Index < 3) {
        Form_KeyPress(static_cast<std::int16_t>(55 + Index));
    } else if (Index < 6) {
        Form_KeyPress(static_cast<std::int16_t>(49 + Index));
    } else {
        Form_KeyPress(static_cast<std::int16_t>(43 + Index));
    }
}

void FrmGame::PicVantuSquareOK_MouseDown() { Form_KeyPress(TypedKey::Digit0); }

void FrmGame::PicVantuSquareDel_MouseDown() { Form_KeyPress(TypedKey::Period); }

double FrmGame::GameLength() const { return services::NumericValue(windows_.Module().GameTimeCaption()); }

// Goes below zero once the time is up, which is how CountDown recognises the end. With 180 seconds
// set and 61.4 gone, 118.6 becomes 119.
std::int32_t FrmGame::RemainingSeconds()
{
    const double remaining = std::nearbyint(GameLength() - static_cast<double>(GetElapsedTime(StartTime)));
    // Within the 32-bit range, so that no clock reading can overflow the conversion.
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(remaining < lowest ? lowest : remaining > highest ? highest : remaining);
}

// Covers one midnight at most. A start at 86390 and a reading of 5 give 86400 - 86390 + 5 = 15
// seconds.
float FrmGame::GetElapsedTime(float startTime)
{
    const float t = App().Clock().SecondsSinceMidnight();
    if (t < startTime) {
        // Midnight has passed since typing opened.
        return SecondsPerDay - startTime + t;
    }
    return t - startTime;
}

void FrmGame::DrawDigit(int slot, std::int32_t digit)
{
    windows_.Module().Drawing.BltSprite(DigitWidth * slot, DigitTop, PicClipA[slot], PicDigitA[digit], *this,
                                        PicDigitAMask[digit]);
}

void FrmGame::RedrawDigit(int slot, std::int32_t digit)
{
    // The saved background goes back first, as the new digit would otherwise be drawn over the old
    // one. DrawDigit must have drawn this slot before, since that fills PicClipA.
    windows_.Module().Drawing.BltRestore(DigitWidth * slot, DigitTop, PicClipA[slot], *this);
    DrawDigit(slot, digit);
}

int FrmGame::CountTypedMarks() const
{
    int marks = 0;
    // Leaves out the last entry, which Form_Activate does not clear either. The bound is written
    // as i + 1 < size so that an empty list cannot wrap around.
    for (std::size_t i = 0; i + 1 < View.TypedMarks.size(); ++i) {
        if (View.TypedMarks[i] != 0) {
            ++marks;
        }
    }
    return marks;
}

// The time base must not be zero. 50 marks in 180 seconds make 16.67 a minute, which is cut to 16
// and not rounded up.
void FrmGame::WriteScore(double timeBase)
{
    // Worked out in double precision, then kept in single precision: 369 marks in 180 seconds
    // come just below 123 in double precision and make 123 in single.
    const auto score = static_cast<float>(static_cast<double>(CountTypedMarks()) / timeBase * 60.0);
    char text[32];
    // The floor has removed the fraction, so the format only pads to two digits: 7 becomes 07,
    // while 123 keeps all three.
    std::snprintf(text, sizeof text, "%02.0f", std::floor(static_cast<double>(score)));
    const std::string digits = text;
    WriteScoreText(std::u16string(digits.begin(), digits.end()));
}

void FrmGame::WriteScoreText(const std::u16string& text)
{
    // Writing the score is the result screen's first use when no game has ended before.
    FrmResult& result = windows_.Result();
    result.Load();
    // The second label repeats the first one's caption, so the two must be changed together.
    result.LblCPM.SetCaption(text);
    result.LblCPMBG.SetCaption(result.LblCPM.Caption());
}

} // namespace screens
