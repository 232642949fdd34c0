#pragma once

#include "platform/toolkit/Form.h"
#include "platform/toolkit/Label.h"

namespace screens {

class ProgramWindows;

// The result screen: the score of the game just ended, in large light digits over a black copy
// of themselves, over the result background. It plays the music "END" once and goes back to the
// title menu on any key. The game screen writes the score into both labels before showing it.
class FrmResult final : public platform::Form {
public:
    explicit FrmResult(ProgramWindows& windows);

    // The black copy, 4 pixels right and down, behind the light number.
    platform::Label LblCPMBG{*this};
    platform::Label LblCPM{*this};

    void OnLoad() override;
    void OnActivate() override;
    void OnKeyDown(int KeyCode, int Shift) override;

private:
    struct LabelPlace {
        float Left = 0;
        float Width = 0;
    };

    void MakeRoomForScore();
    void FitCaption(platform::Label& label, const LabelPlace& place);

    ProgramWindows& windows_;
    // Where the window's Load left the labels, in twips.
    LabelPlace cpmPlace_;
    LabelPlace cpmShadowPlace_;
};

} // namespace screens
