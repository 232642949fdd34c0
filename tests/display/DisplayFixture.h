#pragma once

#include "platform/system/InstanceLock.h"
#include "platform/toolkit/Surface.h"
#include "platform/toolkit/VideoBackend.h"
#include "platform/sdl/SdlVideo.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// A real SDL display on the X server that DISPLAY names (./test.sh starts a virtual one). The
// tests of this folder share that one screen, so each holds a lock while it runs.
class DisplayFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (std::getenv("DISPLAY") == nullptr) {
            GTEST_SKIP() << "needs an X server; ./test.sh runs the tests on a virtual one";
        }
        TakeScreenLock();
        std::string error;
        video = platform::SdlVideo::Open(error);
        ASSERT_TRUE(video) << error;
        metrics = video->Metrics();
    }

    // Runs a shell command; true when it succeeded.
    static bool Run(const std::string& command) { return std::system(command.c_str()) == 0; }

    // Runs a shell command and gives what it printed.
    std::string RunAndRead(const std::string& command) const
    {
        const std::string path = TempPath("out.txt");
        std::system((command + " > '" + path + "' 2>&1").c_str());
        std::ifstream in(path);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // What the X server shows on its whole screen right now.
    platform::Surface Screenshot() const
    {
        const std::string path = TempPath("screen.ppm");
        std::filesystem::remove(path);
        EXPECT_TRUE(Run("import -window root -depth 8 'ppm:" + path + "'")) << "no screenshot";
        std::ifstream in(path, std::ios::binary);
        std::string magic;
        int width = 0;
        int height = 0;
        int maximum = 0;
        in >> magic >> width >> height >> maximum;
        in.get();
        platform::Surface shot(width, height);
        if (magic != "P6" || maximum != 255) {
            ADD_FAILURE() << "unreadable screenshot";
            return shot;
        }
        std::vector<unsigned char> bytes(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
                shot.Set(x, y, platform::Rgb(bytes[at], bytes[at + 1], bytes[at + 2]));
            }
        }
        return shot;
    }

    // Every event that arrives until one is the last awaited (or none comes for timeoutMs), and
    // those that follow it at once.
    template <typename IsLast>
    std::vector<platform::InputEvent> EventsUntil(IsLast isLast, int timeoutMs = 3000)
    {
        std::vector<platform::InputEvent> events;
        platform::InputEvent event;
        while (video->WaitForInput(event, timeoutMs)) {
            events.push_back(event);
            if (isLast(event)) {
                break;
            }
        }
        while (video->WaitForInput(event, 30)) {
            events.push_back(event);
        }
        return events;
    }

    // Every event that arrives until none has come for quietMs.
    std::vector<platform::InputEvent> EventsUntilQuiet(int quietMs = 400)
    {
        std::vector<platform::InputEvent> events;
        platform::InputEvent event;
        while (video->WaitForInput(event, quietMs)) {
            events.push_back(event);
        }
        return events;
    }

    // Gives the program's window the keyboard, as a click on it would.
    static bool FocusProgramWindow()
    {
        return Run("timeout 10 xdotool search --sync --name '^Dravik$' windowfocus --sync >/dev/null 2>&1");
    }

    std::string TempPath(const std::string& name) const
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        return (std::filesystem::temp_directory_path() /
                ("dravik-display-" + std::string(test->test_suite_name()) + "-" + test->name() + "-" + name))
            .string();
    }

    std::unique_ptr<platform::InstanceLock> screenLock;
    std::unique_ptr<platform::SdlVideo> video;
    platform::ScreenMetrics metrics;

private:
    void TakeScreenLock()
    {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(5);
        while (true) {
            screenLock = std::make_unique<platform::InstanceLock>("dravik-display-tests");
            if (screenLock->IsHeld() || std::chrono::steady_clock::now() > giveUp) {
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
};
