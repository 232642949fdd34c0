#pragma once

#include "screens/ArticleView.h"

#include "engine/VantuKey.h"
#include "platform/toolkit/Form.h"
#include "platform/toolkit/PictureBox.h"
#include "platform/toolkit/Surface.h"
#include "platform/toolkit/Timer.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace screens {

class ProgramWindows;

// The timed game. Every activation starts a game: a 200 ms tick machine plays the music, shows
// the get-ready and start messages, opens typing and counts the game length down in sprite
// digits; the user types an article from the game folder against the clock, and the screen hands
// the score, characters typed right per minute, to the result screen. The article view draws the
// lines and the cursor; the screen's own engine paints the keypad.
class FrmGame final : public platform::Form {
public:
    // Stages of the tick machine (values of GameTick).
    static constexpr std::int16_t TickMusic = 0;
    static constexpr std::int16_t TickGetReady = 7;
    static constexpr std::int16_t TickStart = 15;
    static constexpr std::int16_t TickTypingOpens = 20;
    static constexpr std::int16_t TickFirstCountdown = 21;
    static constexpr std::int16_t TickLastCountdown = 10000;
    static constexpr std::int16_t TickFullGameHandOver = 10008;
    static constexpr std::int16_t TickEarlyEnd = 20000;
    static constexpr std::int16_t TickEarlyEndHandOver = 20008;
    static constexpr int TickIntervalMs = 200;

    // Places on the window, in pixels.
    static constexpr int MessageLeft = 200;
    static constexpr int MessageTop = 200;
    static constexpr int VantuBoxLeft = 610;
    static constexpr int VantuBoxTop = 350;
    static constexpr int SquaresLeft = 628;
    static constexpr int SquaresTop = 368;
    static constexpr int SquareStep = 56;
    static constexpr int SquareSize = 32;
    static constexpr int DigitTop = 460;
    static constexpr int DigitWidth = 120;

    explicit FrmGame(ProgramWindows& windows);

    platform::Timer TmrGame{*this};
    // The keypad squares, keys 7 8 9 / 4 5 6 / 1 2 3 row by row.
    std::array<platform::PictureBox, 9> PicVantuSquare;
    platform::PictureBox PicVantuSquareOK{*this};
    platform::PictureBox PicVantuSquareDel{*this};
    platform::PictureBox PicVantuBox{*this};
    platform::PictureBox PicVantuBoxMask{*this};
    // 預備 (get ready), 開始 (start), 結束 (finished).
    std::array<platform::PictureBox, 3> PicMsgA;
    std::array<platform::PictureBox, 3> PicMsgAMask;
    platform::PictureBox PicClipB{*this};
    std::array<platform::PictureBox, 10> PicDigitA;
    std::array<platform::PictureBox, 10> PicDigitAMask;
    // Backgrounds under the hundreds, tens and units digit.
    std::array<platform::PictureBox, 3> PicClipA;
    // The typing and preview lines, the finger cursor and their boxes (PicClipDummy among them).
    ArticleView View;

private:
    void OnLoad() override { Form_Load(); }
    void OnActivate() override { Form_Activate(); }
    void OnDeactivate() override { Form_Deactivate(); }
    void OnKeyPress(std::int16_t keyAscii) override { Form_KeyPress(keyAscii); }

    void Form_Load();
    void Form_Activate();
    void Form_Deactivate();
    void Form_KeyPress(std::int16_t KeyAscii);
    void TmrGame_Timer();
    void PicVantuSquare_MouseDown(int Index);
    void PicVantuSquareOK_MouseDown();
    void PicVantuSquareDel_MouseDown();

    // Stages of the tick machine.
    void OpenTyping();
    void CountDown();
    void EndGameEarly();
    void HandOverToResult();
    // Music off, the game-over sound, the flash stopped and the finished message up.
    void ShowGameOver();
    // The steps of the key road for a skipped character and a finished one.
    void SkipCursorChar();
    void TakeChosenChar(const std::u16string& chosen);
    void ClearSquares();

    // The game length in seconds: the setup window's caption, read afresh at each use.
    double GameLength() const;
    // Seconds left, rounded to the nearest whole number (halves to the even one).
    std::int32_t RemainingSeconds();
    // Seconds since StartTime on the clock of seconds since midnight.
    float GetElapsedTime(float startTime);
    void DrawDigit(int slot, std::int32_t digit);
    void RedrawDigit(int slot, std::int32_t digit);
    // The result screen's number: marks per minute over timeBase seconds.
    void WriteScore(double timeBase);
    void WriteScoreText(const std::u16string& text);
    int CountTypedMarks() const;

    ProgramWindows& windows_;

    std::int16_t GameTick = 0;
    std::unique_ptr<engine::VantuKey> KeyEngine;
    std::vector<platform::PictureBox*> SquareCol;
    std::vector<platform::Picture> ButtonCol;
    std::vector<platform::Picture> CharacteristicCol;
    std::int16_t IsStarting = 0;
    float StartTime = 0;
    std::int16_t LastSecond = 0;
    std::int16_t UpperDigitsShown = 0;
};

} // namespace screens
