#pragma once

#include "platform/toolkit/Form.h"
#include "platform/toolkit/PictureHolder.h"

#include <array>
#include <memory>

namespace screens {

class ProgramWindows;

// The picture store: hidden picture holders with the keypad pictures and the two training
// backgrounds. Once the setup dialog closes it is stretched over the whole screen and shown,
// plain white, as the backdrop behind every screen. It handles no event.
class FrmClipArt final : public platform::Form {
public:
    // ImgVantuCharacteristic: 0 to 8 the group pictures, 9 the "0" key picture, 10g + q the
    // characteristic picture of group g on square q; 19, 29, ... 99 do not exist.
    static constexpr int CharacteristicSlots = 99;

    explicit FrmClipArt(ProgramWindows& windows);

    // Entry Index of ImgVantuCharacteristic; Index must be one that exists.
    platform::PictureHolder& ImgVantuCharacteristic(int Index);
    static bool HasCharacteristicEntry(int Index);

    platform::PictureHolder ImgPractise{*this};
    platform::PictureHolder ImgGame{*this};

private:
    std::array<std::unique_ptr<platform::PictureHolder>, CharacteristicSlots> characteristic_;
};

} // namespace screens
