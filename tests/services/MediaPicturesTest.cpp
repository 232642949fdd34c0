/*
 * Exercises the loading of pictures by name from the MEDIA folder below AppPath, into a picture
 * holder and into a form. The fixture gives both targets the blue built-in picture and hands the
 * service a fake loader, so no bitmap is ever decoded. A test writes files, asks for a name, then
 * checks the returned flag, the target's picture and the list of paths that reached the loader.
 */
#include "ServicesFixture.h"

#include "services/MediaPictures.h"

#include "platform/Form.h"
#include "platform/PictureHolder.h"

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
        // This is filled in after pictures is constructed with values, so the service has to look
        // at AppPath when it loads, not when it is made.
        values.AppPath = folder.Path();
        builtIn = platform::MakePicture(platform::Surface(4, 4, platform::Rgb(0, 0, 255)));
        holder.SetPicture(builtIn);
        form.SetPicture(builtIn);
    }

    TemporaryFolder folder;
    std::vector<std::string> loaded;
    platform::Picture media = platform::MakePicture(platform::Surface(8, 6, platform::Rgb(255, 0, 0)));
    platform::Picture builtIn;
    // The path is recorded before the outcome is decided, so failed loads show up in loaded as
    // well. An empty Picture stands for a file that cannot be decoded.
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
    // Only BROKEN gets as far as the loader, once for the holder and once for the form. The
    // missing name and the folder are turned down before it.
    EXPECT_EQ(loaded, (std::vector<std::string>{folder.File("MEDIA/BROKEN.BMP"), folder.File("MEDIA/BROKEN.BMP")}));
}
