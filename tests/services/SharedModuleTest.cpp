#include "ServicesFixture.h"

#include "services/SharedModule.h"

#include "platform/Form.h"
#include "platform/Timer.h"

using services::SharedModule;

namespace {

class SharedModuleTest : public ServicesFixture {
protected:
    TemporaryFolder folder;
    RecordingSoundPlayer player;
    RecordingMusicDevice device;
    platform::Random random;
    SharedModule shared{app, random, player, device, [](const std::string&) { return platform::Picture{}; }};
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
