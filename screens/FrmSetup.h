#pragma once

#include "services/LiveSettings.h"

#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/Timer.h"

#include <string>

namespace screens {

class ProgramWindows;

// The startup window: its Load does the whole start-up, then it shows the setup dialog. For the
// rest of the run, hidden, its four value labels are the live settings and its timer drives the
// music repeat.
class FrmSetup final : public platform::Form, public services::LiveSettings {
public:
    explicit FrmSetup(ProgramWindows& windows);
    ~FrmSetup() override;

    const std::u16string& GameTimeCaption() const override { return LblGameTime.Caption(); }
    const std::u16string& BgmCaption() const override { return LblBGM.Caption(); }
    const std::u16string& SfxCaption() const override { return LblSFX.Caption(); }
    const std::u16string& FontNameCaption() const override { return LblFontName.Caption(); }

    platform::Label LblGameTime{*this};
    platform::Label LblBGM{*this};
    platform::Label LblSFX{*this};
    platform::Label LblFontName{*this};
    platform::Timer TmrMMBGM{*this};

private:
    ProgramWindows& windows_;
};

} // namespace screens
