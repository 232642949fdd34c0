#pragma once

#include "platform/toolkit/PictureBox.h"
#include "platform/toolkit/PictureHolder.h"
#include "platform/toolkit/Timer.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace services {
class SharedModule;
}

namespace screens {

class FrmPractise;

// What sets practice apart from the game: every digit is tested against the cursor character
// before the engine sees it; a wrong one is refused with the wrong sound, two prompt lines, the
// mascot's embarrassed face and the key to press blinking; after every other handled key two
// prompt lines say what to choose next. It lives in the practice window: its controls are the
// window's, it asks the window's engine, and the window's key road, Activate and Deactivate
// call it.
class PractiseGuidance {
public:
    // The prompt lines, in window pixels, inside the speech bubble of the practice background.
    static constexpr int PromptLeft = 228;
    static constexpr int FirstPromptTop = 388;
    static constexpr int SecondPromptTop = 442;
    static constexpr int PromptColour = 2; // green
    static constexpr int HintFlashIntervalMs = 500;
    // Text-table entries of the prompt pairs: the first line's entry, the second line's follows.
    static constexpr std::int16_t ChooseCharacteristicPair = 1;
    static constexpr std::int16_t ChooseSymbolCharacteristicPair = 3;
    static constexpr std::int16_t ChooseRadicalPair = 5;
    static constexpr std::int16_t ChooseSurnamePair = 9;
    static constexpr std::int16_t ChooseRightCharacteristicPair = 11;
    static constexpr std::int16_t ChooseCharacterPair = 13;
    static constexpr std::int16_t WrongChoicePair = 15;

    PractiseGuidance(FrmPractise& window, services::SharedModule& module);

    // The window's controls that serve the guidance; its Load scales them and gives the four
    // text boxes the chosen font.
    std::array<platform::PictureBox, 2> PicVantuHintText;
    std::array<platform::PictureBox, 2> PicVantuHintTextMask;
    std::array<platform::PictureBox, 2> PicClipE;
    platform::PictureHolder ImgPimokoFace;
    platform::Timer TmrHintFlash;

    // True while the prompt lines are on the window and their backgrounds saved in PicClipE.
    std::int16_t PromptShown = 0;

    // Draws both lines over their saved backgrounds; two empty texts only forget the saves
    // (the window's background has just been replaced).
    void ShowPromptLines(std::u16string_view firstLine, std::u16string_view secondLine);
    // The pair of text-table entries firstEntry and firstEntry + 1.
    void ShowPromptPair(std::int16_t firstEntry);
    // Before every key: the keypad whole again, no blink, no face.
    void ResetHint();
    // Whether a digit leads towards the cursor character from what is typed so far.
    bool IsDigitRight(std::int16_t digit) const;
    // A refused digit: the wrong sound, the wrong-choice prompts, the blink, the face.
    void AnswerWrongDigit();
    // After a right digit that finished no character: what the keypad now asks for.
    void ShowPromptPairForState();

private:
    void TmrHintFlash_Timer();
    // The next key towards the cursor character, with the surname list tried first or last.
    std::u16string KeyToPress(std::int16_t isReturnSurnameKeyFirst) const;

    FrmPractise& window_;
    services::SharedModule& module_;
};

} // namespace screens
