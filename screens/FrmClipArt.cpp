#include "screens/FrmClipArt.h"

#include "screens/ProgramWindows.h"

#include "platform/Bmp.h"
#include "resources/BuiltInFiles.h"

#include <cstdio>
#include <string>

namespace screens {

namespace {

platform::Picture BuiltInPicture(const std::string& name) { return platform::LoadPicture(resources::BuiltInFile(name)); }

std::string KeypadPictureName(int index)
{
    char name[16];
    std::snprintf(name, sizeof name, "KEYPIC%02d.BMP", index);
    return name;
}

void CarryHidden(platform::PictureHolder& holder, platform::Picture picture)
{
    holder.SetVisible(false);
    holder.SetPicture(std::move(picture));
}

} // namespace

FrmClipArt::FrmClipArt(ProgramWindows& windows) : Form(windows.App(), platform::ScaleMode::Twips)
{
    SetBackColor(platform::Rgb(255, 255, 255));
    Enabled = false;
    ShowInTaskbar = false;
    for (int index = 0; index < CharacteristicSlots; ++index) {
        if (HasCharacteristicEntry(index)) {
            characteristic_[index] = std::make_unique<platform::PictureHolder>(*this);
            CarryHidden(*characteristic_[index], BuiltInPicture(KeypadPictureName(index)));
        }
    }
    CarryHidden(ImgPractise, BuiltInPicture("PRACTISE.BMP"));
    CarryHidden(ImgGame, BuiltInPicture("GAME.BMP"));
}

bool FrmClipArt::HasCharacteristicEntry(int Index)
{
    return Index >= 0 && Index < CharacteristicSlots && (Index < 10 || Index % 10 != 9);
}

platform::PictureHolder& FrmClipArt::ImgVantuCharacteristic(int Index) { return *characteristic_.at(Index); }

} // namespace screens
