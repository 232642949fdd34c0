#pragma once

#include "platform/toolkit/Bmp.h"
#include "platform/toolkit/Surface.h"
#include "resources/BuiltInFiles.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

// The real program, started from a fresh program folder of its own, on an X server of its own
// (so that tests running side by side share neither keyboard focus nor the screen), driven with
// xdotool and looked at through screenshots. Every wait has a time limit; the program, every
// other process started and the X server are killed at the end of each test.
//
//   StartDisplay();                  // 1024 x 768 x 24 unless told otherwise
//   const pid_t dravik = StartProgram();
//   ASSERT_TRUE(WaitForWindow());
//   Key("space");
//   ASSERT_TRUE(WaitForScreen([](const platform::Surface& s) { return s.At(0, 0) == White; }));
//   EXPECT_EQ(WaitForExit(dravik), 0);
//
// With DRAVIK_SCREENSHOTS naming a folder, every screenshot taken with a name is kept there as
// <suite>.<test>-<name>.png for a person to look at.
class ProgramOnItsOwnDisplay : public ::testing::Test {
protected:
    static constexpr int DefaultTimeoutMs = 10000;
    static constexpr platform::Color White = platform::Rgb(255, 255, 255);
    static constexpr platform::Color Black = platform::Rgb(0, 0, 0);

    ProgramOnItsOwnDisplay()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        testName_ = std::string(info->test_suite_name()) + "." + info->name();
        for (char& c : testName_) {
            if (c == '/') {
                c = '_';
            }
        }
        // The process number keeps apart two runs of the same test side by side (two builds).
        root_ = std::filesystem::temp_directory_path() /
                ("dravik-program-" + testName_ + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        programFolder_ = root_ / "Dravik";
        CopyProgramFolder();
    }

    ~ProgramOnItsOwnDisplay() override
    {
        for (auto it = processes_.rbegin(); it != processes_.rend(); ++it) {
            KillAndReap(*it);
        }
        KillAndReap(xServer_);
        std::error_code error;
        std::filesystem::remove_all(root_, error);
    }

    // --- The program folder -----------------------------------------------------------------

    // The folder the program runs from: a copy of the built program with its DOCEX/, DOCTEST/
    // and MEDIA/ folders.
    std::string ProgramFolder() const { return programFolder_.string() + "/"; }
    std::string ProgramFile(const std::string& name) const { return (programFolder_ / name).string(); }

    void WriteProgramFile(const std::string& name, const std::string& bytes) const
    {
        const std::filesystem::path path = programFolder_ / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::string ReadProgramFile(const std::string& name) const
    {
        std::ifstream in(programFolder_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // --- The X server ------------------------------------------------------------------------

    // Starts a virtual X server on a display number that it finds free itself, with a black root
    // window; false when it does not come up in time.
    bool StartDisplay(int width = 1024, int height = 768)
    {
        int numberPipe[2];
        if (::pipe2(numberPipe, O_CLOEXEC) != 0) {
            return false;
        }
        const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
        const std::string log = (root_ / "xvfb.log").string();
        std::vector<std::string> args{"Xvfb", "-displayfd", "3", "-screen", "0", screen, "-br", "-nolisten", "tcp",
                                      "-noreset"};
        // Xvfb's own search path; it writes the display number it took on descriptor 3.
        xServer_ = Spawn("/usr/bin/Xvfb", args, environ, log, numberPipe[1]);
        ::close(numberPipe[1]);
        std::string number;
        pollfd ready{numberPipe[0], POLLIN, 0};
        const auto giveUp = Now() + std::chrono::milliseconds(DefaultTimeoutMs);
        while (xServer_ > 0 && number.find('\n') == std::string::npos && Now() < giveUp) {
            if (::poll(&ready, 1, 100) > 0) {
                char buffer[16];
                const ssize_t got = ::read(numberPipe[0], buffer, sizeof buffer);
                if (got <= 0) {
                    break;
                }
                number.append(buffer, static_cast<std::size_t>(got));
            }
        }
        ::close(numberPipe[0]);
        if (number.find('\n') == std::string::npos) {
            ADD_FAILURE() << "the X server did not start: " << ReadFile(log);
            return false;
        }
        display_ = std::stoi(number);
        return true;
    }

    std::string Display() const { return ":" + std::to_string(display_); }

    // --- Processes ---------------------------------------------------------------------------

    // Starts the program from its folder on this display (or with no display named at all);
    // its output goes to a file beside it.
    pid_t StartProgram(bool onThisDisplay = true)
    {
        const std::string output = (root_ / ("program-" + std::to_string(startCount_) + ".log")).string();
        const pid_t pid = Spawn(ProgramFile("dravik"), {ProgramFile("dravik")}, ProgramEnvironment(onThisDisplay), output);
        if (pid > 0) {
            processes_.push_back(pid);
            ++startCount_;
        }
        EXPECT_GT(pid, 0) << "the program did not start";
        return pid;
    }

    // A variable ("NAME=value") given to the programs started from now on, beside the test's own.
    void AddToProgramEnvironment(const std::string& entry) { extraEnvironment_.push_back(entry); }

    // A file outside the program's folder, for what a test hands the program from elsewhere.
    std::string WorkFile(const std::string& name) const { return (root_ / name).string(); }

    // The exit status of a program started here, once it has ended; nothing when it has not
    // ended in time or was ended by a signal.
    std::optional<int> WaitForExit(pid_t pid, int timeoutMs = DefaultTimeoutMs)
    {
        const auto giveUp = Now() + std::chrono::milliseconds(timeoutMs);
        while (true) {
            int status = 0;
            const pid_t done = ::waitpid(pid, &status, WNOHANG);
            if (done == pid) {
                std::erase(processes_, pid);
                if (WIFEXITED(status)) {
                    return WEXITSTATUS(status);
                }
                return std::nullopt;
            }
            if (done < 0 || Now() >= giveUp) {
                return std::nullopt;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    // Whether a program started here still runs (without collecting its status).
    bool IsRunning(pid_t pid) const
    {
        siginfo_t info{};
        return ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
    }

    void Signal(pid_t pid, int signal) const { ::kill(pid, signal); }

    // --- Looking and typing ------------------------------------------------------------------

    // Runs a command with DISPLAY set to this display, cut off after timeoutMs; true when it
    // succeeded.
    bool RunOnDisplay(const std::string& command, int timeoutMs = DefaultTimeoutMs) const
    {
        const std::string line = "DISPLAY=" + Display() + " timeout -k 1 " + std::to_string(timeoutMs / 1000 + 1) +
                                 " " + command + " >/dev/null 2>&1";
        return std::system(line.c_str()) == 0;
    }

    // What a command printed on this display.
    std::string ReadFromDisplay(const std::string& command, int timeoutMs = DefaultTimeoutMs) const
    {
        const std::string out = (root_ / "command.out").string();
        const std::string line = "DISPLAY=" + Display() + " timeout -k 1 " + std::to_string(timeoutMs / 1000 + 1) +
                                 " " + command + " >'" + out + "' 2>/dev/null";
        std::system(line.c_str());
        return ReadFile(out);
    }

    // The ids of the shown top-level windows titled name. The program's one OS window is titled
    // "Dravik", and carries the title of its message box while one is up (xwininfo reads those
    // titles in UTF-8, which xdotool's search does not find).
    std::vector<std::string> WindowsNamed(const std::string& name = "Dravik") const
    {
        std::vector<std::string> ids;
        const std::string tree = ReadFromDisplay("xwininfo -root -children", 3000);
        const std::string quoted = " \"" + name + "\":";
        std::size_t at = 0;
        while (at < tree.size()) {
            std::size_t end = tree.find('\n', at);
            if (end == std::string::npos) {
                end = tree.size();
            }
            const std::string line = tree.substr(at, end - at);
            at = end + 1;
            const std::size_t id = line.find("0x");
            if (line.find(quoted) == std::string::npos || id == std::string::npos) {
                continue;
            }
            const std::string window = line.substr(id, line.find(' ', id) - id);
            if (ReadFromDisplay("xwininfo -id " + window, 3000).find("IsViewable") != std::string::npos) {
                ids.push_back(window);
            }
        }
        return ids;
    }

    // Waits until count windows titled name are visible; the pointer then rests on the last,
    // which has the keyboard.
    bool WaitForWindow(std::size_t count = 1, const std::string& name = "Dravik", int timeoutMs = DefaultTimeoutMs)
    {
        const auto giveUp = Now() + std::chrono::milliseconds(timeoutMs);
        while (Now() < giveUp) {
            const std::vector<std::string> ids = WindowsNamed(name);
            if (ids.size() >= count) {
                RunOnDisplay("xdotool windowfocus " + ids.back(), 3000);
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    // Where a window stands on the screen; empty when xwininfo does not know it.
    platform::Rect WindowPlace(const std::string& id) const
    {
        const std::string info = ReadFromDisplay("xwininfo -id " + id, 3000);
        const auto number = [&](const std::string& label) {
            const std::size_t at = info.find(label);
            return at == std::string::npos ? 0 : std::atoi(info.c_str() + at + label.size());
        };
        return {number("Absolute upper-left X:"), number("Absolute upper-left Y:"), number("Width:"),
                number("Height:")};
    }

    // The program's message box on a screenshot: its frame, found by its top-left corner where
    // the frame meets the title bar; empty when no box shows.
    static platform::Rect MessageBoxOn(const platform::Surface& screen)
    {
        constexpr platform::Color Frame = platform::Rgb(64, 64, 64);
        constexpr platform::Color TitleBar = platform::Rgb(60, 130, 240);
        for (int y = 0; y + 1 < screen.Height(); ++y) {
            for (int x = 0; x + 1 < screen.Width(); ++x) {
                if (screen.At(x, y) != Frame || screen.At(x + 1, y) != Frame || screen.At(x, y + 1) != Frame ||
                    screen.At(x + 1, y + 1) != TitleBar) {
                    continue;
                }
                int right = x;
                while (right + 1 < screen.Width() && screen.At(right + 1, y) == Frame) {
                    ++right;
                }
                int bottom = y;
                while (bottom + 1 < screen.Height() && screen.At(x, bottom + 1) == Frame) {
                    ++bottom;
                }
                return {x, y, right - x + 1, bottom - y + 1};
            }
        }
        return {};
    }

    // Whether a built-in picture whose pure magenta is transparent shows somewhere inside area.
    static bool ShowsIconIn(const platform::Surface& screen, const std::string& name, const platform::Rect& area)
    {
        const platform::Surface icon = BuiltInPicture(name);
        for (int top = area.Top; top + icon.Height() <= area.Bottom(); ++top) {
            for (int left = area.Left; left + icon.Width() <= area.Right(); ++left) {
                bool same = true;
                for (int y = 0; y < icon.Height() && same; ++y) {
                    for (int x = 0; x < icon.Width() && same; ++x) {
                        const platform::Color pixel = icon.At(x, y);
                        same = pixel == platform::Rgb(255, 0, 255) || screen.At(left + x, top + y) == pixel;
                    }
                }
                if (same) {
                    return true;
                }
            }
        }
        return false;
    }

    // Keys by their X names ("space", "Return", "Escape", "a", "3", "Up", "KP_1").
    bool Key(const std::string& keys) const { return RunOnDisplay("xdotool key --delay 30 " + keys); }
    bool MoveMouse(int x, int y) const
    {
        return RunOnDisplay("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y));
    }
    bool Click(int x, int y, int button = 1) const
    {
        return RunOnDisplay("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " click " +
                            std::to_string(button));
    }
    bool DoubleClick(int x, int y) const
    {
        return RunOnDisplay("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) +
                            " click --repeat 2 --delay 80 1");
    }

    // The whole screen now; with a name, kept for a person to look at (see above).
    platform::Surface Screenshot(const std::string& name = "") const
    {
        const std::string path = (root_ / "screen.ppm").string();
        std::filesystem::remove(path);
        if (!RunOnDisplay("import -window root -depth 8 'ppm:" + path + "'")) {
            ADD_FAILURE() << "no screenshot";
            return {};
        }
        if (!name.empty()) {
            KeepForAPerson(path, name);
        }
        return ReadPpm(path);
    }

    // Takes screenshots until one satisfies isShown; false when none does in time.
    bool WaitForScreen(const std::function<bool(const platform::Surface&)>& isShown, const std::string& name = "",
                       int timeoutMs = DefaultTimeoutMs) const
    {
        const auto giveUp = Now() + std::chrono::milliseconds(timeoutMs);
        while (true) {
            const platform::Surface shot = Screenshot();
            if (shot.Width() > 0 && isShown(shot)) {
                if (!name.empty()) {
                    Screenshot(name);
                }
                return true;
            }
            if (Now() >= giveUp) {
                if (!name.empty()) {
                    Screenshot(name + "-timed-out");
                }
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }

    // A built-in picture, to compare the screen with.
    static platform::Surface BuiltInPicture(const std::string& name)
    {
        auto picture = platform::DecodeBmp(resources::BuiltInFile(name));
        EXPECT_TRUE(picture.has_value()) << name;
        return picture ? std::move(*picture) : platform::Surface{};
    }

    // Whether the screen shows picture with its top-left corner at (left, top), judged on a grid
    // of points through it (every step pixels, the rows and columns beyond the screen left out).
    static bool ShowsPictureAt(const platform::Surface& screen, const platform::Surface& picture, int left, int top,
                               int width, int height, int step = 23)
    {
        for (int y = 0; y < height; y += step) {
            for (int x = 0; x < width; x += step) {
                if (screen.At(left + x, top + y) != picture.At(x, y)) {
                    return false;
                }
            }
        }
        return true;
    }

    // Whether every pixel of the area has the colour.
    static bool AreaIs(const platform::Surface& screen, const platform::Rect& area, platform::Color color)
    {
        for (int y = area.Top; y < area.Bottom(); ++y) {
            for (int x = area.Left; x < area.Right(); ++x) {
                if (screen.At(x, y) != color) {
                    return false;
                }
            }
        }
        return true;
    }

    static bool SameArea(const platform::Surface& a, const platform::Surface& b, const platform::Rect& area)
    {
        for (int y = area.Top; y < area.Bottom(); ++y) {
            for (int x = area.Left; x < area.Right(); ++x) {
                if (a.At(x, y) != b.At(x, y)) {
                    return false;
                }
            }
        }
        return true;
    }

    // What the program wrote on its standard output and error (all starts).
    std::string ProgramOutput() const
    {
        std::string all;
        for (std::size_t i = 0; i < startCount_; ++i) {
            all += ReadFile((root_ / ("program-" + std::to_string(i) + ".log")).string());
        }
        return all;
    }

private:
    using Clock = std::chrono::steady_clock;
    static Clock::time_point Now() { return Clock::now(); }

    static std::string ReadFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    void CopyProgramFolder() const
    {
        namespace fs = std::filesystem;
        const fs::path built = DRAVIK_PROGRAM_DIR;
        fs::create_directories(programFolder_);
        fs::copy_file(built / "dravik", programFolder_ / "dravik");
        for (const char* folder : {"DOCEX", "DOCTEST", "MEDIA"}) {
            if (fs::exists(built / folder)) {
                fs::copy(built / folder, programFolder_ / folder, fs::copy_options::recursive);
            }
        }
    }

    // The test's own environment with this display, and no other display server to prefer; the
    // variables a test adds take the place of the test's own of the same name.
    std::vector<std::string> ProgramEnvironmentStrings(bool onThisDisplay) const
    {
        const auto isReplaced = [this](const std::string& text) {
            return std::any_of(extraEnvironment_.begin(), extraEnvironment_.end(), [&](const std::string& extra) {
                return text.rfind(extra.substr(0, extra.find('=') + 1), 0) == 0;
            });
        };
        std::vector<std::string> strings;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string text = *entry;
            if (text.rfind("DISPLAY=", 0) != 0 && text.rfind("WAYLAND_DISPLAY=", 0) != 0 && !isReplaced(text)) {
                strings.push_back(text);
            }
        }
        if (onThisDisplay) {
            strings.push_back("DISPLAY=" + Display());
        }
        strings.insert(strings.end(), extraEnvironment_.begin(), extraEnvironment_.end());
        return strings;
    }
    char** ProgramEnvironment(bool onThisDisplay)
    {
        environment_ = ProgramEnvironmentStrings(onThisDisplay);
        environmentPointers_.clear();
        for (std::string& entry : environment_) {
            environmentPointers_.push_back(entry.data());
        }
        environmentPointers_.push_back(nullptr);
        return environmentPointers_.data();
    }

    // Starts a process in a process group of its own, its output going to log and, when extraFd
    // is given, that descriptor handed on as descriptor 3. It is killed when the test's process
    // ends, however that ends.
    static pid_t Spawn(const std::string& file, std::vector<std::string> args, char** env, const std::string& log,
                       int extraFd = -1)
    {
        std::vector<char*> argv;
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        const pid_t parent = ::getpid();
        const pid_t pid = ::fork();
        if (pid != 0) {
            return pid;
        }
        // The child: only calls that are safe between fork and exec.
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent) {
            ::_exit(127);
        }
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (out >= 0) {
            ::dup2(out, 1);
            ::dup2(out, 2);
        }
        if (extraFd == 3) {
            ::fcntl(3, F_SETFD, 0);
        } else if (extraFd >= 0) {
            ::dup2(extraFd, 3);
        }
        ::execve(file.c_str(), argv.data(), env);
        ::_exit(127);
    }

    // Kills a process started here with everything it started itself, and collects it.
    static void KillAndReap(pid_t pid)
    {
        if (pid <= 0) {
            return;
        }
        ::kill(-pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
    }

    void KeepForAPerson(const std::string& ppm, const std::string& name) const
    {
        const char* folder = std::getenv("DRAVIK_SCREENSHOTS");
        if (folder == nullptr || *folder == '\0') {
            return;
        }
        std::filesystem::create_directories(folder);
        const std::string png = (std::filesystem::path(folder) / (testName_ + "-" + name + ".png")).string();
        std::system(("timeout 10 convert '" + ppm + "' '" + png + "' >/dev/null 2>&1").c_str());
    }

    static platform::Surface ReadPpm(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::string magic;
        int width = 0;
        int height = 0;
        int maximum = 0;
        in >> magic >> width >> height >> maximum;
        in.get();
        if (magic != "P6" || maximum != 255 || width <= 0 || height <= 0) {
            ADD_FAILURE() << "unreadable screenshot";
            return {};
        }
        platform::Surface shot(width, height);
        std::vector<unsigned char> bytes(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        std::size_t at = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x, at += 3) {
                shot.Set(x, y, platform::Rgb(bytes[at], bytes[at + 1], bytes[at + 2]));
            }
        }
        return shot;
    }

    std::string testName_;
    std::filesystem::path root_;
    std::filesystem::path programFolder_;
    int display_ = -1;
    pid_t xServer_ = -1;
    std::vector<pid_t> processes_;
    std::size_t startCount_ = 0;
    std::vector<std::string> environment_;
    std::vector<std::string> extraEnvironment_;
    std::vector<char*> environmentPointers_;
};
