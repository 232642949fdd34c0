/*
 * Checks that a picture file in the MEDIA folder replaces the picture already set on a form or
 * picture holder, and that the old one stays when loading fails. The fixture's loader decodes
 * nothing: it notes each path and hands back a fixed picture, so a file that was never tried can
 * be told from one that failed to load. The size test uses the platform's own file loader instead,
 * on .BMP files built byte by byte.
 */
#include "ServicesFixture.h"

#include "services/MediaPictures.h"

#include "platform/toolkit/Bmp.h"
#include "platform/toolkit/Form.h"
#include "platform/toolkit/PictureHolder.h"

#include <string>
#include <vector>

using services::FlagFalse;
using services::FlagTrue;
using services::MediaPictures;

namespace {

class MediaPicturesTest : public ServicesFixture {
protected:
    MediaPicturesTest()
    {
        // The member pictures is already constructed here, so the folder has to be taken from
        // values at each load, not at construction.
        values.AppPath = folder.Path();
        builtIn = platform::MakePicture(platform::Surface(4, 4, platform::Rgb(0, 0, 255)));
        holder.SetPicture(builtIn);
        form.SetPicture(builtIn);
    }

    TemporaryFolder folder;
    std::vector<std::string> loaded;
    platform::Picture media = platform::MakePicture(platform::Surface(8, 6, platform::Rgb(255, 0, 0)));
    platform::Picture builtIn;
    // An empty Picture stands for a file that could not be decoded.
    MediaPictures pictures{values, [this](const std::string& path) {
                               loaded.push_back(path);
                               return path.find("BROKEN") == std::string::npos ? media : platform::Picture{};
                           }};
    platform::Form form{app, platform::ScaleMode::Twips};
    platform::PictureHolder holder{form};
};

} // namespace

TEST_F(MediaPicturesTest, PresentPictureReplacesTheBuiltInOne)
{
    // Two bytes are enough, as the fixture's loader never opens the file. The differing extensions
    // show that either case is found, and that the path passed on keeps the spelling on disk.
    folder.Write("MEDIA/00000002.BMP", "BM");
    folder.Write("MEDIA/00000004.bmp", "BM");
    EXPECT_EQ(pictures.LoadMediaPicture(holder, "00000002"), FlagTrue);
    EXPECT_EQ(holder.Picture(), media);
    EXPECT_EQ(pictures.LoadMediaPicture(form, "00000004"), FlagTrue);
    EXPECT_EQ(form.Picture(), media);
    EXPECT_EQ(loaded, (std::vector<std::string>{folder.File("MEDIA/00000002.BMP"), folder.File("MEDIA/00000004.bmp")}));
}

TEST_F(MediaPicturesTest, MissingOrBrokenPictureLeavesTheBuiltInOne)
{
    std::filesystem::create_directories(folder.File("MEDIA/00000001.BMP")); // a folder is no file
    folder.Write("MEDIA/BROKEN.BMP", "not a picture");
    for (const char* name : {"00000003", "00000001", "BROKEN"}) {
        EXPECT_EQ(pictures.LoadMediaPicture(holder, name), FlagFalse) << name;
        EXPECT_EQ(holder.Picture(), builtIn) << name;
        EXPECT_EQ(pictures.LoadMediaPicture(form, name), FlagFalse) << name;
        EXPECT_EQ(form.Picture(), builtIn) << name;
    }
    // BROKEN was tried twice, once for the holder and once for the form; the missing name and the
    // folder never reached the loader.
    EXPECT_EQ(loaded, (std::vector<std::string>{folder.File("MEDIA/BROKEN.BMP"), folder.File("MEDIA/BROKEN.BMP")}));
}

namespace {

// A 1-bit .BMP of a size, its pixel bytes all there and all of the first of its two colours.
std::string OneBitBmp(std::uint32_t width, std::uint32_t height, platform::Color colour)
{
    std::string file;
    const auto put = [&file](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            file += static_cast<char>(value >> (8 * i) & 0xFF);
        }
    };
    // Rows are padded to whole groups of four bytes: 800 pixels take 831 / 32 = 25 groups, or 100
    // bytes, and 4097 take 516.
    const std::uint32_t stride = (width + 31) / 32 * 4;
    const std::uint32_t pixelOffset = 14 + 40 + 8;
    file += "BM";
    put(pixelOffset + stride * height, 4);
    put(0, 4);
    put(pixelOffset, 4);
    for (const std::uint32_t field : {40u, width, height}) {
        put(field, 4);
    }
    put(1, 2); // planes
    put(1, 2); // bits
    // Zero in these header fields means, among other things, no compression and a full palette,
    // which for one bit is the two entries written next.
    for (int i = 0; i < 6; ++i) {
        put(0, 4);
    }
    // Palette entries are stored blue first, so blue goes into the lowest byte.
    put(platform::BlueOf(colour) | platform::GreenOf(colour) << 8 | platform::RedOf(colour) << 16, 4);
    put(0xFFFFFF, 4);
    file.resize(file.size() + std::size_t{stride} * height, '\0');
    return file;
}

} // namespace

TEST_F(MediaPicturesTest, PictureLargerThanAScreenIsRefusedAndTheBuiltInOneStays)
{
    MediaPictures fromFiles{values, platform::LoadPictureFile};
    const platform::Color green = platform::Rgb(0, 128, 0);
    // 8 MiB of file that would be 256 MiB of pixels.
    folder.Write("MEDIA/00000001.BMP", OneBitBmp(16384, 4096, green));
    // With only 65552 pixels, far fewer than the accepted 800 by 600, this one is refused for its
    // width and not for its area.
    folder.Write("MEDIA/00000002.BMP", OneBitBmp(4097, 16, green));
    folder.Write("MEDIA/00000003.BMP", OneBitBmp(800, 600, green));
    for (const char* name : {"00000001", "00000002"}) {
        EXPECT_EQ(fromFiles.LoadMediaPicture(holder, name), FlagFalse) << name;
        EXPECT_EQ(holder.Picture(), builtIn) << name;
    }
    // Stops the test on failure, because the holder would still have the 4 by 4 picture, which has
    // no pixel at (799, 599).
    ASSERT_EQ(fromFiles.LoadMediaPicture(holder, "00000003"), FlagTrue);
    EXPECT_EQ(holder.Picture()->Width(), 800);
    EXPECT_EQ(holder.Picture()->At(799, 599), green);
}
