#pragma once

#include "screens/ArticleView.h"
#include "screens/PractiseGuidance.h"

#include "engine/VantuKey.h"

#include "platform/toolkit/Form.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/PictureBox.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace screens {

class ProgramWindows;

// The practice screen: the user types an article chosen afresh at every activation, with the
// digit keys or by clicking the on-screen keypad; space skips a character, backspace steps back
// within the line, "." cancels the key code. Esc, or any key on the end marker, returns to the
// title menu. There is no clock and no score; the guidance tests every digit first.
class FrmPractise final : public platform::Form {
public:
    static constexpr int SquareCount = 9;
    static constexpr int SquareSize = 32;
    // The squares as designed, and where the code places them: 4 pixels further right, so that
    // a strip of the click area behind each shows at its left.
    static constexpr int SquareDesignLeft = 624;
    static constexpr int SquarePlacedLeft = 628;
    static constexpr int SquareTop = 368;
    static constexpr int SquarePitch = 56;
    static constexpr int VantuBoxLeft = 610;
    static constexpr int VantuBoxTop = 350;

    explicit FrmPractise(ProgramWindows& windows);

    // The keypad: squares 0 to 8 carry the keys 7 8 9 / 4 5 6 / 1 2 3.
    std::array<platform::PictureBox, SquareCount> PicVantuSquare;
    std::array<platform::Label, SquareCount> LblVantuSquare;
    platform::PictureBox PicVantuSquareOK;
    platform::Label LblVantuSquareOK;
    platform::PictureBox PicVantuSquareDel;
    platform::Label LblVantuSquareDel;
    platform::PictureBox PicVantuBox;
    platform::PictureBox PicVantuBoxMask;
    std::array<platform::PictureBox, 3> PicVantuHint;

    // The article (ArticleText, CursorPos, TypedMarks) and its two lines.
    ArticleView View;
    PractiseGuidance Guidance;

    // The screen's engine, made by Load and kept for the whole run, and what it was given.
    std::unique_ptr<engine::VantuKey> KeyEngine;
    std::vector<platform::PictureBox*> SquareCol;
    std::vector<platform::Picture> ButtonCol;
    std::vector<platform::Picture> CharacteristicCol;

    void OnLoad() override;
    void OnActivate() override;
    void OnDeactivate() override;
    // The key road; the keypad's clicks come here as the characters of their keys.
    void OnKeyPress(std::int16_t KeyAscii) override;

private:
    void DesignControls();
    void PicVantuSquare_MouseDown(int Index);
    // A character typed right or skipped: the cursor moves on and the keypad starts again.
    void PassCursorCharacter(int colour);
    void ShowFirstPromptsAndReset();

    ProgramWindows& windows_;
};

} // namespace screens
