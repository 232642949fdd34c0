#pragma once

#include "platform/toolkit/Form.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/PictureBox.h"

namespace screens {

class ProgramWindows;

// The title menu, the hub of the program: its four menu words in the title picture (the
// tutorial, practice, the timed game, leaving) are hot areas, and Enter, the main row's 1, 2, 3
// and Esc choose them from the keyboard. The title music plays with repeat while it is active.
// Choosing the game dissolves the title into white and the white into the game background.
class FrmTitle final : public platform::Form {
public:
    explicit FrmTitle(ProgramWindows& windows);

    // The hot areas over the menu words.
    platform::Label LblTutorial{*this};
    platform::Label LblPractise{*this};
    platform::Label LblGame{*this};
    platform::Label LblEnd{*this};
    // Source and destination of the dissolve into the game; hidden until then.
    platform::PictureBox PicSrc{*this};
    platform::PictureBox PicDst{*this};

    void OnLoad() override;
    void OnActivate() override;
    void OnKeyDown(int KeyCode, int Shift) override;

private:
    void LblTutorialClick();
    void LblPractiseClick();
    void LblGameClick();
    void LblEndClick();

    ProgramWindows& windows_;
};

} // namespace screens
