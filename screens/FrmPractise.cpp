/*
 * Runs typing practice without a time limit, in which a wrong digit is stopped before it reaches
 * the engine. OnLoad sets up the engine and scales the controls, and OnActivate loads an article
 * and paints the keypad. Typed keys and clicks all arrive in OnKeyPress, where Guidance tests the
 * digit, KeyEngine builds the character and View moves the cursor. The prompts and the engine must
 * stay in step, so whatever moves the cursor also hides the hint, shows the first prompts and
 * resets the key code. Escape, or a key pressed at the end marker, leads back to the title screen.
 */
#include "screens/FrmPractise.h"

#include "screens/ControlDesign.h"
#include "screens/FrmClipArt.h"
#include "screens/FrmTitle.h"
#include "screens/ProgramWindows.h"
#include "screens/TypedKeys.h"

#include "services/SharedModule.h"

#include "resources/BuiltInFiles.h"

#include <algorithm>
#include <utility>

namespace screens {

namespace {

constexpr const char* RightCharacterSound = "02000001";
constexpr const char16_t* CannotInitialize = u"Cannot initialize VantuCIP";
constexpr const char16_t* ProgramTitle = u"Dravik";

// The keypad's places, as designed, in window pixels.
constexpr int KeypadPictureCount = 90;
constexpr int ZeroKeyPictureEntry = 9;
constexpr int LabelSize = 33;
constexpr int OkLeft = 620;
constexpr int OkLabelLeft = 624;
constexpr int DelLeft = 732;
constexpr int DelLabelLeft = 733;
constexpr int KeysTop = 528;
constexpr int OkWidth = 100;
constexpr int OkLabelWidth = 97;
constexpr int KeyHeight = 48;
constexpr int KeyLabelSize = 45;
constexpr int VantuBoxWidth = 180;
constexpr int VantuBoxHeight = 240;
// The three hint boxes stand side by side, at 336, 376 and 416.
constexpr int HintLeft = 336;
constexpr int HintPitch = 40;
constexpr int HintTop = 496;
constexpr float SquareFontPoints = 24.0f;
// The articles typed in practice.
constexpr const char* PractiseFolder = "DOCEX/";

// Squares are numbered row by row: i = 5 is column 2 here and row 1 in SquareRowTop.
int SquareColumnOffset(int i) { return FrmPractise::SquarePitch * (i % 3); }
int SquareRowTop(int i) { return FrmPractise::SquareTop + FrmPractise::SquarePitch * (i / 3); }

// A white box that keeps its drawing, hidden as designed.
void DesignKeypadBox(platform::PictureBox& box, int left, int top, int width, int height)
{
    box.Design(left, top, width, height);
    box.SetVisible(false);
    box.SetBackColor(platform::PaletteColor(15));
    box.SetAutoRedraw(true);
    // The hand cursor is the default here; callers switch it off for boxes that take no click.
    box.HandCursor = true;
}

void DesignClickArea(platform::Label& label, int left, int top, int width, int height)
{
    label.Design(left, top, width, height);
    label.HandCursor = true;
}

} // namespace

FrmPractise::FrmPractise(ProgramWindows& windows)
    : Form(windows.App(), platform::ScaleMode::Pixels), PicVantuSquare(MakeControls<platform::PictureBox, 9>(*this)),
      LblVantuSquare(MakeControls<platform::Label, 9>(*this)), PicVantuSquareOK(*this), LblVantuSquareOK(*this),
      PicVantuSquareDel(*this), LblVantuSquareDel(*this), PicVantuBox(*this), PicVantuBoxMask(*this),
      PicVantuHint(MakeControls<platform::PictureBox, 3>(*this)), View(*this, windows.Module(), true),
      Guidance(*this, windows.Module()), windows_(windows)
{
    Design(800, 598);
    DesignControls();
}

// Gives the controls their places and connects the mouse. The handlers only call OnKeyPress,
// directly or through the square handler, so a click follows the same rules as a typed key.
void FrmPractise::DesignControls()
{
    for (int i = 0; i < SquareCount; ++i) {
        platform::PictureBox& square = PicVantuSquare[i];
        DesignKeypadBox(square, SquareDesignLeft + SquareColumnOffset(i), SquareRowTop(i), SquareSize, SquareSize);
        square.SetFontName(u"Times New Roman");
        square.SetFontSize(SquareFontPoints);
        // The index is captured by value, because the handler outlives the loop.
        square.MouseDown = [this, i](int, int, float, float) { PicVantuSquare_MouseDown(i); };
        // The second press of a quick double click is a key of its own, as the first is.
        square.DblClick = [this, i] { PicVantuSquare_MouseDown(i); };
        DesignClickArea(LblVantuSquare[i], SquareDesignLeft + SquareColumnOffset(i), SquareRowTop(i), LabelSize,
                        LabelSize);
        // A press on the label behind a square is a press on the square.
        LblVantuSquare[i].MouseDown = [this, i](int, int, float, float) { PicVantuSquare_MouseDown(i); };
        LblVantuSquare[i].DblClick = [this, i] { PicVantuSquare_MouseDown(i); };
    }
    DesignKeypadBox(PicVantuSquareOK, OkLeft, KeysTop, OkWidth, KeyHeight);
    PicVantuSquareOK.SetPicture(resources::BuiltInPicture("KEYOK.BMP"));
    DesignClickArea(LblVantuSquareOK, OkLabelLeft, KeysTop, OkLabelWidth, KeyLabelSize);
    DesignKeypadBox(PicVantuSquareDel, DelLeft, KeysTop, KeyHeight, KeyHeight);
    PicVantuSquareDel.SetPicture(resources::BuiltInPicture("KEYDEL.BMP"));
    DesignClickArea(LblVantuSquareDel, DelLabelLeft, KeysTop, KeyLabelSize, KeyLabelSize);
    // The picture and the label of a key share one handler. The OK key types the digit 0, the Del
    // key a period, which cancels the key code.
    const auto typeZero = [this](int, int, float, float) { OnKeyPress(TypedKey::Digit0); };
    const auto typePeriod = [this](int, int, float, float) { OnKeyPress(TypedKey::Period); };
    PicVantuSquareOK.MouseDown = typeZero;
    LblVantuSquareOK.MouseDown = typeZero;
    PicVantuSquareDel.MouseDown = typePeriod;
    LblVantuSquareDel.MouseDown = typePeriod;
    // Both presses of a quick double click count, the second as the control's DblClick.
    PicVantuSquareOK.DblClick = [this] { OnKeyPress(TypedKey::Digit0); };
    LblVantuSquareOK.DblClick = [this] { OnKeyPress(TypedKey::Digit0); };
    PicVantuSquareDel.DblClick = [this] { OnKeyPress(TypedKey::Period); };
    LblVantuSquareDel.DblClick = [this] { OnKeyPress(TypedKey::Period); };

    DesignKeypadBox(PicVantuBox, 0, 0, VantuBoxWidth, VantuBoxHeight);
    PicVantuBox.HandCursor = false;
    PicVantuBox.SetPicture(resources::BuiltInPicture("VANTUBOX.BMP"));
    // The plain black mask makes the box opaque.
    DesignKeypadBox(PicVantuBoxMask, 0, 0, VantuBoxWidth, VantuBoxHeight);
    PicVantuBoxMask.HandCursor = false;
    PicVantuBoxMask.SetBackColor(platform::PaletteColor(0));
    for (int i = 0; i < 3; ++i) {
        DesignKeypadBox(PicVantuHint[i], HintLeft + HintPitch * i, HintTop, SquareSize, SquareSize);
        PicVantuHint[i].HandCursor = false;
    }
}

// Builds the engine's lists, starts the engine and then scales and places the controls. OnActivate
// relies on KeyEngine being set here.
void FrmPractise::OnLoad()
{
    services::SharedModule& module = windows_.Module();
    FrmClipArt& clipArt = windows_.ClipArt();
    KeyEngine = std::make_unique<engine::VantuKey>();

    // The lists are emptied or assigned anew, so a repeated load again gives nine squares, one
    // button picture and ninety characteristic pictures.
    SquareCol.clear();
    for (platform::PictureBox& square : PicVantuSquare) {
        SquareCol.push_back(&square);
    }
    ButtonCol = {clipArt.ImgVantuCharacteristic(ZeroKeyPictureEntry).Picture()};
    CharacteristicCol.clear();
    for (int g = 0; g <= 9; ++g) {
        for (int q = 0; q < SquareCount; ++q) {
            // Group g, square q lands at position 9g + q, without the gaps of the store: entry 98
            // becomes position 89, the last. As q ends at 8, no missing entry is asked for.
            CharacteristicCol.push_back(clipArt.ImgVantuCharacteristic(10 * g + q).Picture());
        }
    }
    // A failed start ends the program before anything is scaled.
    if (KeyEngine->Initialize(SquareCol, ButtonCol, CharacteristicCol) != engine::VantuKey::True) {
        App().MessageBox(CannotInitialize, ProgramTitle, platform::MessageIcon::None);
        App().End();
        return;
    }

    services::ScreenLayout& layout = module.Layout;
    layout.ScaleControl(*this);
    layout.CenterForm(*this);
    layout.ScaleControl(Guidance.ImgPimokoFace);
    layout.ScaleControl(LblVantuSquareDel);
    layout.ScaleControl(LblVantuSquareOK);
    layout.ScaleControl(View.PicClipC);
    layout.ScaleControl(View.PicFinger);
    layout.ScaleControl(View.PicFingerMask);
    layout.ScaleControl(PicVantuBox);
    layout.ScaleControl(PicVantuBoxMask);
    layout.ScaleControl(PicVantuSquareDel);
    layout.ScaleControl(PicVantuSquareOK);
    for (int i = 0; i < SquareCount; ++i) {
        layout.ScaleControl(LblVantuSquare[i]);
        layout.ScaleControl(PicVantuSquare[i]);
    }
    for (int i = 0; i < 2; ++i) {
        layout.ScaleControl(View.PicArticle[i]);
        layout.ScaleControl(View.PicArticleMask[i]);
        layout.ScaleControl(View.PicClipD[i]);
        layout.ScaleControl(Guidance.PicClipE[i]);
        layout.ScaleControl(Guidance.PicVantuHintText[i]);
        layout.ScaleControl(Guidance.PicVantuHintTextMask[i]);
    }
    for (int i = 0; i < 2; ++i) {
        layout.ApplyFont(View.PicArticle[i]);
        layout.ApplyFont(View.PicArticleMask[i]);
        layout.ApplyFont(Guidance.PicVantuHintText[i]);
        layout.ApplyFont(Guidance.PicVantuHintTextMask[i]);
    }
    for (platform::PictureBox& square : PicVantuSquare) {
        layout.ApplyFont(square);
    }
}

// Starts the practice from the first character, with no marks and no key code. What stays on the
// window is painted first, and the article follows once drawing is no longer kept.
void FrmPractise::OnActivate()
{
    services::SharedModule& module = windows_.Module();
    FrmClipArt& clipArt = windows_.ClipArt();
    Cls();
    SetPicture(clipArt.ImgPractise.Picture());
    Guidance.ShowPromptLines(u"", u"");
    for (int i = 0; i < SquareCount; ++i) {
        // Each square is hidden while it moves from its designed place to its place in the keypad
        // box, and shown again with its group picture further down.
        PicVantuSquare[i].SetVisible(false);
        PicVantuSquare[i].Move(static_cast<float>(SquarePlacedLeft + SquareColumnOffset(i)),
                               static_cast<float>(SquareRowTop(i)));
    }
    std::fill_n(View.TypedMarks.begin(), View.TypedMarks.size() - 1, services::FlagFalse);
    View.ArticleText = module.Articles.LoadArticle(module.AppPath + PractiseFolder);
    View.CursorPos = 0;
    KeyEngine->Reset();

    // The background and the keypad box go into the window's persistent image, once per start.
    SetAutoRedraw(true);
    module.Drawing.BltSprite(VantuBoxLeft, VantuBoxTop, View.PicClipDummy, PicVantuBox, *this, PicVantuBoxMask);
    for (int i = 0; i < SquareCount; ++i) {
        PicVantuSquare[i].SetPicture(clipArt.ImgVantuCharacteristic(i).Picture());
        PicVantuSquare[i].SetVisible(true);
    }
    PicVantuSquareOK.SetVisible(true);
    PicVantuSquareDel.SetVisible(true);
    // Brings the persistent image to the screen before the article is drawn on top of it.
    Refresh();
    // From here on drawing goes to the screen only.
    SetAutoRedraw(false);

    View.ShowArticleView();
    KeyEngine->HideHint(PicVantuHint[0], PicVantuHint[1], PicVantuHint[2]);
    Guidance.ShowPromptPair(PractiseGuidance::ChooseCharacteristicPair);
    View.TmrArticleFlash.SetEnabled(true);
    // The hint starts out switched off: no flashing and no face until Guidance has a reason to
    // show them.
    Guidance.TmrHintFlash.SetEnabled(false);
    Guidance.ImgPimokoFace.SetVisible(false);
}

// Takes down what OnActivate put up and stops both flash timers, so that nothing goes on drawing
// while the window is hidden. The article and the marks are left, as the next activation replaces
// them.
void FrmPractise::OnDeactivate()
{
    Cls();
    SetPicture(windows_.ClipArt().ImgPractise.Picture());
    KeyEngine->Reset();
    PicVantuSquareOK.SetVisible(false);
    PicVantuSquareDel.SetVisible(false);
    for (platform::PictureBox& square : PicVantuSquare) {
        square.SetPicture(nullptr);
    }
    KeyEngine->HideHint(PicVantuHint[0], PicVantuHint[1], PicVantuHint[2]);
    Guidance.ShowPromptLines(u"", u"");
    View.TmrArticleFlash.SetEnabled(false);
    Guidance.TmrHintFlash.SetEnabled(false);
    Guidance.ImgPimokoFace.SetVisible(false);
}

// Handles one key completely and returns. The end marker is tested before the kind of key, so at
// the end of the article even Backspace or a digit leaves the screen.
void FrmPractise::OnKeyPress(std::int16_t KeyAscii)
{
    // Runs for every key, even one that is ignored below, so an old hint does not outlast the next
    // press.
    Guidance.ResetHint();

    if (View.CursorChar() == services::ArticleLoader::EndMarker || KeyAscii == TypedKey::Escape) {
        windows_.Title().Show();
        Hide();
        return;
    }
    if (KeyAscii == TypedKey::Space) {
        // A skip plays no sound and sets no mark.
        PassCursorCharacter(ArticleView::LightRed);
        return;
    }
    if (KeyAscii == TypedKey::Backspace) {
        // Backspace never leaves the line.
        if (!View.AtLineStart()) {
            View.DrawCursorChar(u"", services::FlagFalse);
            // The order matters: with the cursor at offset 6, this turns the character at 4 black,
            // and only then does the cursor step back to 4. Stepping first would recolour the
            // character at 2.
            View.RecolourPrevChar(ArticleView::Black);
            View.StepCursor(-2);
            ShowFirstPromptsAndReset();
        }
        return;
    }
    if (KeyAscii >= TypedKey::Digit0 && KeyAscii <= TypedKey::Digit9) {
        const auto digit = static_cast<std::int16_t>(KeyAscii - TypedKey::Digit0);
        // The test must come before KeyEngine->KeyPress. A wrong digit then costs nothing but the
        // answer, and the user can go on from the same point of the key code.
        if (!Guidance.IsDigitRight(digit)) {
            // The engine never sees it: the key code typed so far stays.
            Guidance.AnswerWrongDigit();
            return;
        }
        const std::u16string typed = KeyEngine->KeyPress(digit);
        // An empty result means that the character is not finished, so the prompts move on to the
        // engine's new state.
        if (typed.empty()) {
            Guidance.ShowPromptPairForState();
            return;
        }
        // Every digit on the way was tested against the cursor character, so it counts as typed.
        windows_.Module().Sfx.PlaySfx(RightCharacterSound);
        // The mark is set before the cursor moves, so it stands at the typed character's own
        // offset. In the game it stands two further on.
        View.TypedMarks[static_cast<std::size_t>(View.CursorPos)] = services::FlagTrue;
        for (platform::PictureBox& square : PicVantuSquare) {
            square.Cls();
            square.SetPicture(nullptr);
        }
        // Only the colour tells this from a skip; the sound and the mark were dealt with above.
        PassCursorCharacter(ArticleView::LightBlue);
        return;
    }
    if (KeyAscii == TypedKey::Period) {
        // Cancels the key code; "." is never tested and never reaches the engine's KeyPress.
        Guidance.ShowPromptPair(PractiseGuidance::ChooseCharacteristicPair);
        // The cursor and the marks stay, so the same character is begun again.
        KeyEngine->Reset();
    }
}

// Moves past the character at the cursor, whether typed or skipped, and prepares for the next one.
void FrmPractise::PassCursorCharacter(int colour)
{
    View.DrawCursorChar(u"", services::FlagFalse);
    // The step comes first, so that the character just passed is the previous one when it is
    // recoloured.
    View.StepCursor(2);
    // At a line start the passed character belongs to the line before, so both lines are drawn
    // again instead.
    if (View.AtLineStart()) {
        View.DrawArticleLines();
    } else {
        View.RecolourPrevChar(colour);
    }
    ShowFirstPromptsAndReset();
}

// Brings hint, prompts and engine back to the start of a key code together. If the engine kept its
// digits while the cursor moved, the next digit would continue the code of another character. The
// game differs here: there a skip or Backspace keeps the half-typed code.
void FrmPractise::ShowFirstPromptsAndReset()
{
    KeyEngine->HideHint(PicVantuHint[0], PicVantuHint[1], PicVantuHint[2]);
    Guidance.ShowPromptPair(PractiseGuidance::ChooseCharacteristicPair);
    KeyEngine->Reset();
}

void FrmPractise::PicVantuSquare_MouseDown(int Index)
{
    // Squares 0 1 2 carry 7 8 9, 3 4 5 carry 4 5 6, 6 7 8 carry 1 2 3.
    static constexpr std::array<std::int16_t, SquareCount> KeyOffset{55, 55, 55, 49, 49, 49, 43, 43, 43};
    // Adds the row's offset to the square's number: square 4 gives 4 + 49 = 53, the code of "5".
    // Index must be 0 to 8, as the table is read without a range check.
    OnKeyPress(static_cast<std::int16_t>(Index + KeyOffset[static_cast<std::size_t>(Index)]));
}

} // namespace screens
