/*
 * Fills a store of hidden pictures: the keypad's, numbered with gaps, and the two training
 * backgrounds. The constructor makes a numbered holder only where HasCharacteristicEntry allows
 * it.
 */
#include "screens/FrmClipArt.h"

#include "screens/ProgramWindows.h"

#include "resources/BuiltInFiles.h"

#include <cstdio>
#include <string>

namespace screens {

namespace {

std::string KeypadPictureName(int index)
{
    char name[16];
    // Two digits at least, so entry 3 is KEYPIC03.BMP and entry 42 is KEYPIC42.BMP.
    std::snprintf(name, sizeof name, "KEYPIC%02d.BMP", index);
    return name;
}

// The built-in pictures are decoded at their first use, not while the program starts.
void CarryHidden(platform::PictureHolder& holder, const std::string& builtInName)
{
    holder.SetVisible(false);
    holder.SetPictureFile(resources::BuiltInFile(builtInName));
}

} // namespace

FrmClipArt::FrmClipArt(ProgramWindows& windows) : Form(windows.App(), platform::ScaleMode::Twips)
{
    SetBackColor(platform::Rgb(255, 255, 255));
    Enabled = false;
    for (int index = 0; index < CharacteristicSlots; ++index) {
        if (HasCharacteristicEntry(index)) {
            characteristic_[index] = std::make_unique<platform::PictureHolder>(*this);
            CarryHidden(*characteristic_[index], KeypadPictureName(index));
        }
    }
    CarryHidden(ImgPractise, "PRACTISE.BMP");
    CarryHidden(ImgGame, "GAME.BMP");
}

bool FrmClipArt::HasCharacteristicEntry(int Index)
{
    // 9 passes as the zero key, while 19 and 89 fail.
    return Index >= 0 && Index < CharacteristicSlots && (Index < 10 || Index % 10 != 9);
}

// A gap such as 19 holds a null pointer; at throws only outside 0 to 98.
platform::PictureHolder& FrmClipArt::ImgVantuCharacteristic(int Index) { return *characteristic_.at(Index); }

} // namespace screens
