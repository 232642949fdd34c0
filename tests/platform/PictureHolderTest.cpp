#include "ToolkitFixture.h"

#include "platform/toolkit/Form.h"
#include "platform/toolkit/PictureHolder.h"
#include "resources/BuiltInFiles.h"

#include <algorithm>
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

// Once decoded, the file's pages leave the resident memory; nothing of them may be lost, whether
// they are the program's own data or a copy on the heap.
TEST_F(PictureHolderFile, AFileLetGoOfAfterDecodingKeepsEveryByte)
{
    const auto page = resources::BuiltInFile("TUTOR0.BMP");
    ASSERT_GT(page.size(), 64u * 1024u); // many memory pages
    const std::vector<std::uint8_t> before(page.begin(), page.end());
    std::vector<std::uint8_t> heapCopy = before;
    platform::Form form(app, platform::ScaleMode::Pixels);
    platform::PictureHolder builtIn(form);
    platform::PictureHolder copied(form);
    builtIn.SetPictureFile(page);
    copied.SetPictureFile(heapCopy);
    ASSERT_TRUE(builtIn.Picture());
    ASSERT_TRUE(copied.Picture());

    EXPECT_TRUE(std::equal(page.begin(), page.end(), before.begin(), before.end()));
    EXPECT_EQ(heapCopy, before);
    platform::PictureHolder again(form);
    again.SetPictureFile(page);
    ASSERT_TRUE(again.Picture());
    EXPECT_EQ(again.Picture()->Width(), builtIn.Picture()->Width());
    EXPECT_TRUE(std::equal(again.Picture()->Pixels().begin(), again.Picture()->Pixels().end(),
                           copied.Picture()->Pixels().begin(), copied.Picture()->Pixels().end()));
}

} // namespace
