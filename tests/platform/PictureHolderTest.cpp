#include "ToolkitFixture.h"

#include "platform/toolkit/Form.h"
#include "platform/toolkit/PictureHolder.h"
#include "resources/BuiltInFiles.h"

#include <cstdint>
#include <vector>

namespace {

using PictureHolderFile = ToolkitFixture;

// A picture given as a file's bytes is decoded when it is first read or painted, and a picture
// set before that replaces it without its ever being decoded.
TEST_F(PictureHolderFile, IsDecodedAtItsFirstUseAndAReplacementTakesItsPlace)
{
    platform::Form form(app, platform::ScaleMode::Pixels);
    form.Design(100, 100);
    form.SetBackColor(platform::Rgb(1, 2, 3));
    platform::PictureHolder shown(form);
    platform::PictureHolder read(form);
    platform::PictureHolder replaced(form);
    platform::PictureHolder broken(form);
    shown.Design(0, 0, 32, 32);
    read.SetVisible(false);
    replaced.SetVisible(false);
    broken.SetVisible(false);
    const auto keypad = resources::BuiltInFile("KEYPIC00.BMP");
    ASSERT_FALSE(keypad.empty());
    shown.SetPictureFile(keypad);
    read.SetPictureFile(keypad);
    replaced.SetPictureFile(keypad);
    const std::vector<std::uint8_t> notAPicture{'B', 'M', 1, 2, 3};
    broken.SetPictureFile(notAPicture);
    const platform::Picture other = platform::MakePicture(platform::Surface(5, 5, platform::Rgb(9, 9, 9)));
    replaced.SetPicture(other);

    form.Show();
    Run();
    // The group picture is blue on white: its corner is white.
    EXPECT_EQ(Pixel(0, 0), platform::Rgb(255, 255, 255));
    ASSERT_TRUE(read.Picture());
    EXPECT_EQ(read.Picture()->Width(), 32);
    EXPECT_EQ(replaced.Picture(), other);
    EXPECT_FALSE(broken.Picture());
}

} // namespace
