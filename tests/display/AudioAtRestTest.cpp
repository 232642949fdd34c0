#include "ProgramOnItsOwnDisplay.h"
#include "TypingOnTheKeypad.h"

#include "fixtures/ProcessWatch.h"

#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

namespace {

using platform::Surface;

constexpr int DialogInsideLeft = 273;
constexpr int DialogInsideTop = 225;
constexpr int GameWaitMs = 40000;

// The real program on SDL's silent audio driver, which plays like a sound card, with a sound
// font of its own whose opens can be counted.
class AudioAtRest : public ProgramOnItsOwnDisplay {
protected:
    AudioAtRest()
    {
        std::filesystem::copy_file(std::filesystem::canonical(fixtures::SystemSoundFont), SoundFont());
        // Read by SDL and the mixer in the program, which takes this environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("SDL_SOUNDFONTS", SoundFont().c_str(), 1);
        setenv("SDL_FORCE_SOUNDFONTS", "1", 1);
    }
    ~AudioAtRest() override
    {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_SOUNDFONTS");
        unsetenv("SDL_FORCE_SOUNDFONTS");
    }

    std::string SoundFont() const { return ProgramFile("GM.sf2"); }

    pid_t StartAtTheDialog()
    {
        if (!StartDisplay()) {
            return -1;
        }
        const pid_t dravik = StartProgram();
        EXPECT_TRUE(WaitForWindow()) << ProgramOutput();
        const Surface setup = BuiltInPicture("SETUP.BMP");
        EXPECT_TRUE(WaitForScreen(
            [&](const Surface& s) { return ShowsPictureAt(s, setup, DialogInsideLeft, DialogInsideTop, 478, 80); }));
        return dravik;
    }

    static int Threads(pid_t pid) { return fixtures::ThreadsOf(pid); }

    // Waits, within a limit, until the program has the thread count that the test waits for.
    static bool WaitForThreads(pid_t pid, const std::function<bool(int)>& isExpected, int timeoutMs = DefaultTimeoutMs)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (!isExpected(Threads(pid))) {
            if (std::chrono::steady_clock::now() > end) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

    bool ShowsTheScreen(const Surface& screen, const char* picture, int height = 598) const
    {
        return ShowsPictureAt(screen, BuiltInPicture(picture), ScreenLeft, ScreenTop, 800, height);
    }

    // A game chosen on the title, ended with Esc once typing is open, and the result left with a key.
    void PlayAGameToTheTitle()
    {
        ASSERT_TRUE(Key("2"));
        const Surface box = BuiltInPicture("VANTUBOX.BMP");
        ASSERT_TRUE(WaitForScreen(
            [&](const Surface& s) { return ShowsPictureAt(s, box, VantuBoxLeft, VantuBoxTop, 180, 4, 1); }, "",
            GameWaitMs));
        ASSERT_TRUE(Key("Escape"));
        ASSERT_TRUE(WaitForScreen([&](const Surface& s) { return ShowsTheScreen(s, "RESULT.BMP", 180); }, "result",
                                  GameWaitMs));
        ASSERT_TRUE(Key("Return"));
        ASSERT_TRUE(WaitForScreen([&](const Surface& s) { return ShowsTheScreen(s, "TITLE.BMP"); }));
    }
};

// Nothing plays on the dialog, so no audio thread runs there; the music, from the title on, runs
// on the device's one thread and loads its sound font once for every tune of the session.
TEST_F(AudioAtRest, TheDialogRunsNoAudioThreadAndTheSoundFontOpensOnceOverASession)
{
    fixtures::FileOpens opens(SoundFont());
    ASSERT_TRUE(opens.IsWatching());
    const pid_t dravik = StartAtTheDialog();
    ASSERT_GT(dravik, 0);
    // Time for a device that opened behind the dialog to have started its thread.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(Threads(dravik), 1);

    ASSERT_TRUE(Key("space"));
    ASSERT_TRUE(WaitForScreen([&](const Surface& s) { return ShowsTheScreen(s, "TITLE.BMP"); }, "title"));
    EXPECT_TRUE(WaitForThreads(dravik, [](int threads) { return threads >= 2; })) << "the title music plays";
    EXPECT_LE(Threads(dravik), 4);

    ASSERT_TRUE(Key("Return"));
    ASSERT_TRUE(WaitForScreen([&](const Surface& s) { return ShowsTheScreen(s, "TUTOR0.BMP"); }));
    ASSERT_TRUE(Key("Escape"));
    ASSERT_TRUE(WaitForScreen([&](const Surface& s) { return ShowsTheScreen(s, "TITLE.BMP"); }));
    PlayAGameToTheTitle();
    EXPECT_LE(Threads(dravik), 4);
    EXPECT_EQ(opens.Count(), 1);

    ASSERT_TRUE(Key("3"));
    EXPECT_EQ(WaitForExit(dravik), 0);
    EXPECT_EQ(ProgramOutput(), "") << "the synthesiser says nothing either";
}

// With the music off, a sound opens the device and it closes again once the sound is over.
TEST_F(AudioAtRest, WithTheMusicOffTheDeviceClosesAfterASound)
{
    WriteProgramFile("DRAVIK.INI", "[Common]\nGameTime=15\nBGM=OFF\nSFX=ON\n");
    const pid_t dravik = StartAtTheDialog();
    ASSERT_GT(dravik, 0);
    ASSERT_TRUE(Key("space"));
    ASSERT_TRUE(WaitForScreen([&](const Surface& s) { return ShowsTheScreen(s, "TITLE.BMP"); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(Threads(dravik), 1);

    // Choosing the game plays its sound.
    ASSERT_TRUE(Key("2"));
    EXPECT_TRUE(WaitForThreads(dravik, [](int threads) { return threads == 2; })) << "the sound opens the device";
    EXPECT_TRUE(WaitForThreads(dravik, [](int threads) { return threads == 1; })) << "the device rests again";

    Signal(dravik, SIGTERM);
    EXPECT_EQ(WaitForExit(dravik), 0) << ProgramOutput();
}

} // namespace
