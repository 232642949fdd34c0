/*
 * Checks the window that stores the pictures: keypad slots with an entry hold pictures 32 pixels
 * wide, both backgrounds measure 800 by 600, and the holders and the window itself stay hidden.
 */
#include "screens/ScreensFixture.h"

namespace {

using FrmClipArtTest = ScreensFixture;

TEST_F(FrmClipArtTest, CarriesEveryKeypadPictureAndBothBackgroundsHidden)
{
    screens::FrmClipArt& store = windows.ClipArt();
    for (int index = 0; index < screens::FrmClipArt::CharacteristicSlots; ++index) {
        if (!screens::FrmClipArt::HasCharacteristicEntry(index)) {
            // Gaps may fall only at 19, 29 and so on; one at 9 or 23 fails.
            EXPECT_TRUE(index >= 19 && index % 10 == 9) << index;
            continue;
        }
        const platform::PictureHolder& holder = store.ImgVantuCharacteristic(index);
        // Stops the test at an empty holder, before its picture is dereferenced for the width.
        ASSERT_TRUE(holder.Picture()) << index;
        EXPECT_EQ(holder.Picture()->Width(), 32) << index;
        EXPECT_FALSE(holder.Visible()) << index;
    }
    for (const platform::PictureHolder* background : {&store.ImgPractise, &store.ImgGame}) {
        ASSERT_TRUE(background->Picture());
        EXPECT_EQ(background->Picture()->Width(), 800);
        EXPECT_EQ(background->Picture()->Height(), 600);
        EXPECT_FALSE(background->Visible());
    }
    EXPECT_FALSE(store.Enabled);
    EXPECT_FALSE(store.Visible());
}

} // namespace
