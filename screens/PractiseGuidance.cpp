/*
 * Gives the practice window's feedback on digits, drawing on the engine's answer to which key
 * leads to the cursor character. That one answer, fetched by KeyToPress, decides both whether a
 * digit is accepted and which keypad square blinks after a refusal. A refusal leaves the timer
 * toggling squares until ResetHint stops it, so ResetHint has to run before the next key is
 * judged. Prompt lines are painted straight onto the window, and PromptShown records whether
 * PicClipE holds backgrounds that must be put back before the next pair is drawn.
 */
#include "screens/PractiseGuidance.h"

#include "screens/ControlDesign.h"
#include "screens/FrmPractise.h"

#include "services/SharedModule.h"

#include "resources/BuiltInFiles.h"

namespace screens {

namespace {

constexpr int PromptWidth = 361;
constexpr int PromptClipWidth = 362;
constexpr int PromptHeight = 33;
constexpr float PromptFontPoints = 24.0f;
constexpr int FaceLeft = 0;
constexpr int FaceTop = 400;
constexpr int FaceSize = 200;
constexpr const char* WrongDigitSound = "03000001";

void DesignPromptBox(platform::PictureBox& box, platform::Color backColor)
{
    DesignHiddenBox(box, PromptWidth, PromptHeight, backColor);
    box.SetFontName(u"Times New Roman");
    box.SetFontSize(PromptFontPoints);
    box.SetFontBold(true);
}

// The value of a key answer: its digit; 0 for "." and for the empty answer.
std::int16_t ValueOfKey(const std::u16string& key)
{
    // Looks only at the first character: "7" gives 55 - 48 = 7. The empty test must come first
    // because key[0] is read after it.
    if (key.empty() || key[0] < u'0' || key[0] > u'9') {
        return 0;
    }
    return static_cast<std::int16_t>(key[0] - u'0');
}

// Works from the current state, so an odd number of calls leaves a visible control hidden;
// ResetHint undoes that.
void InvertVisibility(platform::Control& control) { control.SetVisible(!control.Visible()); }

} // namespace

// The controls are built from the window parameter because window_ is declared after them and is
// not yet bound at that point.
PractiseGuidance::PractiseGuidance(FrmPractise& window, services::SharedModule& module)
    : PicVantuHintText{platform::PictureBox{window}, platform::PictureBox{window}},
      PicVantuHintTextMask{platform::PictureBox{window}, platform::PictureBox{window}},
      PicClipE{platform::PictureBox{window}, platform::PictureBox{window}}, ImgPimokoFace(window),
      TmrHintFlash(window), window_(window), module_(module)
{
    for (int i = 0; i < 2; ++i) {
        DesignPromptBox(PicVantuHintText[i], platform::PaletteColor(0));
        DesignPromptBox(PicVantuHintTextMask[i], platform::PaletteColor(15));
        DesignHiddenBox(PicClipE[i], PromptClipWidth, PromptHeight, platform::PaletteColor(15));
    }
    ImgPimokoFace.Design(FaceLeft, FaceTop, FaceSize, FaceSize);
    ImgPimokoFace.SetVisible(false);
    ImgPimokoFace.SetPicture(resources::BuiltInPicture("FACE.BMP"));
    TmrHintFlash.SetInterval(HintFlashIntervalMs);
    TmrHintFlash.SetEnabled(false);
    // The handler keeps the address of this object, so the object must stay where it was built
    // while the timer can tick.
    TmrHintFlash.Tick = [this] { TmrHintFlash_Timer(); };
}

void PractiseGuidance::ShowPromptLines(std::u16string_view firstLine, std::u16string_view secondLine)
{
    // Clearing the flag keeps the next call from painting outdated saves over the new background.
    // A pair with just one empty line does not stop here and is drawn as usual.
    if (firstLine.empty() && secondLine.empty()) {
        PromptShown = services::FlagFalse;
        return;
    }
    // The old text has to go before the new lines are drawn, or the fresh saves in PicClipE would
    // contain it and later restores would bring it back.
    if (PromptShown != services::FlagFalse) {
        // The save is one column wider than the text; that column is white inside the bubble.
        module_.Drawing.BltRestore(PromptLeft, FirstPromptTop, PicClipE[0], window_);
        module_.Drawing.BltRestore(PromptLeft, SecondPromptTop, PicClipE[1], window_);
    } else {
        PromptShown = services::FlagTrue;
    }
    const platform::Color green = platform::PaletteColor(PromptColour);
    module_.Drawing.DrawMaskedText(PromptLeft, FirstPromptTop, firstLine, PicClipE[0], PicVantuHintText[0],
                                   PicVantuHintTextMask[0], window_, green);
    module_.Drawing.DrawMaskedText(PromptLeft, SecondPromptTop, secondLine, PicClipE[1], PicVantuHintText[1],
                                   PicVantuHintTextMask[1], window_, green);
}

void PractiseGuidance::ShowPromptPair(std::int16_t firstEntry)
{
    // Entry 15, for example, draws entries 15 and 16.
    ShowPromptLines(module_.Texts.GetLangStr(firstEntry),
                    module_.Texts.GetLangStr(static_cast<std::int16_t>(firstEntry + 1)));
}

void PractiseGuidance::ResetHint()
{
    // The blink may have stopped while its square was hidden, and the engine's answer may since
    // have changed, so every square is shown instead of just the last one toggled.
    for (platform::PictureBox& square : window_.PicVantuSquare) {
        square.SetVisible(true);
    }
    window_.PicVantuSquareOK.SetVisible(true);
    window_.PicVantuSquareDel.SetVisible(true);
    TmrHintFlash.SetEnabled(false);
    ImgPimokoFace.SetVisible(false);
}

std::u16string PractiseGuidance::KeyToPress(std::int16_t isReturnSurnameKeyFirst) const
{
    return window_.KeyEngine->GetKeyToPress(std::u16string(1, window_.View.CursorChar()), isReturnSurnameKeyFirst);
}

bool PractiseGuidance::IsDigitRight(std::int16_t digit) const
{
    // Both routes to the character count: with answers "3" and "7", either digit is right.
    const std::u16string surnameFirst = KeyToPress(services::FlagTrue);
    const std::u16string surnameLast = KeyToPress(services::FlagFalse);
    // When both routes ask for ".", no digit can be right. Without this test "0" would pass, since
    // "." has the value 0.
    if (surnameFirst == u"." && surnameLast == u".") {
        return false;
    }
    // With nothing typed and no key code (both answers empty) this accepts "0", which opens the
    // punctuation list.
    return digit == ValueOfKey(surnameFirst) || digit == ValueOfKey(surnameLast);
}

void PractiseGuidance::AnswerWrongDigit()
{
    module_.Sfx.PlaySfx(WrongDigitSound);
    ShowPromptPair(WrongChoicePair);
    // No key is passed to the timer; each tick asks the engine again for the square to toggle.
    TmrHintFlash.SetEnabled(true);
    // The face matches only the built-in background.
    if (module_.PictureLoaded[2] == services::FlagFalse) {
        ImgPimokoFace.SetVisible(true);
    }
}

void PractiseGuidance::ShowPromptPairForState()
{
    // States that ask for the same kind of choice share a pair. A state not listed here leaves the
    // present lines standing.
    switch (window_.KeyEngine->State()) {
    case engine::VantuKey::StatePunctuationShown:
        ShowPromptPair(ChooseSymbolCharacteristicPair);
        break;
    case engine::VantuKey::StateGroupChosen:
        ShowPromptPair(ChooseRadicalPair);
        break;
    case engine::VantuKey::StateSurnameListShown:
    case engine::VantuKey::StateSurnameLaterPage:
        ShowPromptPair(ChooseSurnamePair);
        break;
    case engine::VantuKey::StateCharacteristicChosen:
        ShowPromptPair(ChooseRightCharacteristicPair);
        break;
    case engine::VantuKey::StateTwoKeyListShown:
    case engine::VantuKey::StateThreeKeyListShown:
    case engine::VantuKey::StateLaterPage:
        ShowPromptPair(ChooseCharacterPair);
        break;
    case engine::VantuKey::StateIdle:
    case engine::VantuKey::StateSurnameChosen:
    case engine::VantuKey::StateCharacterChosen:
        ShowPromptPair(ChooseCharacteristicPair);
        break;
    default:
        break;
    }
}

void PractiseGuidance::TmrHintFlash_Timer()
{
    // The blink follows the surname-first answer alone.
    const std::u16string key = KeyToPress(services::FlagTrue);
    if (key == u".") {
        InvertVisibility(window_.PicVantuSquareDel);
        return;
    }
    const std::int16_t n = ValueOfKey(key);
    if (n != 0) {
        // The engine maps the digit's character code to the keypad layout, and subtracting 49, the
        // code of "1", turns the result into an array index: a returned 55 selects square 6. Zero
        // must not get here, as it has no place in PicVantuSquare and is shown by the OK square.
        const std::int16_t square =
            static_cast<std::int16_t>(window_.KeyEngine->MirrorKeypad(static_cast<std::int16_t>(48 + n)) - 49);
        InvertVisibility(window_.PicVantuSquare[static_cast<std::size_t>(square)]);
    } else {
        InvertVisibility(window_.PicVantuSquareOK);
    }
}

} // namespace screens
