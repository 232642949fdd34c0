#pragma once

#include "services/LiveSettings.h"

#include <array>
#include <cstdint>
#include <string>

namespace services {

// The shared module's public values, one of each for the run. The setup window's load sets
// them (AppPath, CrLf and ScaleFactor first, PictureLoaded last); nothing changes them later.
struct ModuleValues {
    // The program's folder, ending in "/".
    std::string AppPath;
    // Carriage return and line feed.
    std::u16string CrLf;
    // The display's twips per pixel divided by 15: 1 at 96 dots per inch, 0.8 at 120.
    float ScaleFactor = 0;
    // Entry n is True (-1) when media picture n replaced a built-in background: 1 title,
    // 2 practice, 3 game, 4 result; entry 0 is not used.
    std::array<std::int16_t, 5> PictureLoaded{};

    // The setup window registers itself here when it is created.
    const LiveSettings* Live = nullptr;

    // The live captions; before the setup window registers, empty (so every switch is off).
    const std::u16string& GameTimeCaption() const { return Live ? Live->GameTimeCaption() : Empty(); }
    const std::u16string& BgmCaption() const { return Live ? Live->BgmCaption() : Empty(); }
    const std::u16string& SfxCaption() const { return Live ? Live->SfxCaption() : Empty(); }
    const std::u16string& FontNameCaption() const { return Live ? Live->FontNameCaption() : Empty(); }

private:
    static const std::u16string& Empty()
    {
        static const std::u16string empty;
        return empty;
    }
};

// Flags are 16-bit integers, True being -1.
constexpr std::int16_t FlagTrue = -1;
constexpr std::int16_t FlagFalse = 0;

} // namespace services
