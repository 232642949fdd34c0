#include "ServicesFixture.h"

#include "services/SharedModule.h"

#include "platform/toolkit/Bmp.h"
#include "platform/toolkit/Form.h"
#include "platform/toolkit/PictureHolder.h"
#include "platform/toolkit/Timer.h"

using services::SharedModule;

namespace {

// A 24-bit picture of 2 x 1 pixels: red, then green.
std::string TwoPixelBmp()
{
    std::string bytes = "BM";
    const auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        }
    };
    const auto put16 = [&](std::uint16_t v) {
        bytes.push_back(static_cast<char>(v & 0xFF));
        bytes.push_back(static_cast<char>(v >> 8));
    };
    put32(62); // file size
    put32(0);
    put32(54); // pixel data offset
    put32(40); // info header
    put32(2);  // width
    put32(1);  // height
    put16(1);
    put16(24);
    put32(0); // no compression
    put32(8);
    put32(2835);
    put32(2835);
    put32(0);
    put32(0);
    bytes += std::string("\x00\x00\xFF\x00\x80\x00\x00\x00", 8); // blue, green, red; padded row
    return bytes;
}

class SharedModuleTest : public ServicesFixture {
protected:
    TemporaryFolder folder;
    RecordingSoundPlayer player;
    RecordingMusicDevice device;
    platform::Random random;
    SharedModule shared{app, random, player, device, platform::LoadPictureFile};
};

} // namespace

// The setup window's load sets the values and registers itself after the module is made: the
// services see what is set then, not what was there when they were made.
TEST_F(SharedModuleTest, ServicesReadTheValuesAndSettingsSetAfterTheModuleIsMade)
{
    folder.Write("MEDIA/02000001.WAV", "RIFF");
    folder.Write("DRAVIK.INI", "[Common]\nGameTime=240\n");
    shared.Sfx.PlaySfx("02000001");
    shared.Music.PlayBgm("", true);
    EXPECT_TRUE(player.Played.empty()); // no settings registered yet: every switch is off
    EXPECT_TRUE(device.Commands.empty());

    shared.AppPath = folder.Path();
    shared.ScaleFactor = 0.8f;
    shared.Live = &live;
    platform::Form setup(app, platform::ScaleMode::Twips);
    platform::Timer repeat(setup);
    repeat.SetInterval(1000);
    shared.Music.SetRepeatTimer(&repeat);

    shared.Sfx.PlaySfx("02000001");
    EXPECT_EQ(player.Played, std::vector<std::string>{folder.File("MEDIA/02000001.WAV")});
    EXPECT_EQ(shared.Settings.GetIniStr(u"Common", u"GameTime"), u"240");
    shared.Music.PlayBgm("", true);
    EXPECT_TRUE(repeat.Enabled());

    platform::Form window(app, platform::ScaleMode::Twips);
    window.Design(800, 598);
    shared.Layout.ScaleControl(window);
    EXPECT_FLOAT_EQ(window.Width(), 9600.0f);
    EXPECT_EQ(shared.Articles.LoadArticle(shared.AppPath + "DOCEX/").substr(0, 5), u"床前明月光");
}

TEST_F(SharedModuleTest, MediaPicturesLoadThroughThePictureFileLoader)
{
    shared.AppPath = folder.Path();
    folder.Write("MEDIA/00000002.BMP", TwoPixelBmp());
    folder.Write("MEDIA/00000003.BMP", TwoPixelBmp().substr(0, 30)); // cut short
    platform::Form store(app, platform::ScaleMode::Twips);
    platform::PictureHolder practice(store);
    platform::PictureHolder game(store);

    shared.PictureLoaded[2] = shared.Media.LoadMediaPicture(practice, "00000002");
    shared.PictureLoaded[3] = shared.Media.LoadMediaPicture(game, "00000003");
    EXPECT_EQ(shared.PictureLoaded[2], services::FlagTrue);
    ASSERT_NE(practice.Picture(), nullptr);
    EXPECT_EQ(practice.Picture()->At(0, 0), platform::Rgb(255, 0, 0));
    EXPECT_EQ(practice.Picture()->At(1, 0), platform::Rgb(0, 128, 0));
    EXPECT_EQ(shared.PictureLoaded[3], services::FlagFalse);
    EXPECT_EQ(game.Picture(), nullptr);
}
