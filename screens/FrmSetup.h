#pragma once

#include "services/LiveSettings.h"

#include "platform/toolkit/Form.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/Timer.h"

#include <array>
#include <cstdint>
#include <string>

namespace screens {

class ProgramWindows;

// The startup window: its Load does the whole start-up, then it shows the setup dialog. For the
// rest of the run, hidden, its four value labels are the live settings and its timer drives the
// music repeat.
class FrmSetup final : public platform::Form, public services::LiveSettings {
public:
    // FontNames holds this many installed font names at most; the rest are left out.
    static constexpr int FontNamesCapacity = 1025;

    explicit FrmSetup(ProgramWindows& windows);
    ~FrmSetup() override;

    const std::u16string& GameTimeCaption() const override { return LblGameTime.Caption(); }
    const std::u16string& BgmCaption() const override { return LblBGM.Caption(); }
    const std::u16string& SfxCaption() const override { return LblSFX.Caption(); }
    const std::u16string& FontNameCaption() const override { return LblFontName.Caption(); }

    // The value labels first, the hot areas after them, so that where a hot area overlaps a
    // value label the press goes to the hot area.
    platform::Label LblGameTime{*this};
    platform::Label LblBGM{*this};
    platform::Label LblSFX{*this};
    platform::Label LblFontName{*this};
    platform::Label LblGameTimeUp{*this};
    platform::Label LblGameTimeDn{*this};
    platform::Label LblBGMUp{*this};
    platform::Label LblBGMDn{*this};
    platform::Label LblSFXUp{*this};
    platform::Label LblSFXDn{*this};
    platform::Label LblFontNameUp{*this};
    platform::Label LblFontNameDn{*this};
    platform::Label LblAbout{*this};
    platform::Label LblOK{*this};
    platform::Timer TmrMMBGM{*this};

    // The installed font names without those for vertical writing, sorted; FontNameCount of
    // them in use, FontIndex the one shown in LblFontName.
    std::array<std::u16string, FontNamesCapacity> FontNames;
    std::int16_t FontNameCount = 0;
    std::int16_t FontIndex = 0;

protected:
    void OnLoad() override;
    void OnKeyPress(std::int16_t KeyAscii) override;

private:
    void DesignControls();
    bool RefuseSecondInstance();
    bool RefuseSmallScreen();
    bool RefuseWithoutChineseFont();
    void ReadSettings();
    void ListInstalledFonts();
    void SortFontNames();
    void ChooseFont();
    void LayOutDialog();
    void LoadMediaPictures();

    void LblOKClick();
    void LblAboutClick();
    void LblBGMUpClick();
    void LblBGMDnClick();
    void LblSFXUpClick();
    void LblSFXDnClick();
    void LblGameTimeUpMouseDown(int Button, int Shift, float X, float Y);
    void LblGameTimeDnMouseDown(int Button, int Shift, float X, float Y);
    void LblFontNameUpMouseDown(int Button, int Shift, float X, float Y);
    void LblFontNameDnMouseDown(int Button, int Shift, float X, float Y);

    ProgramWindows& windows_;
};

} // namespace screens
