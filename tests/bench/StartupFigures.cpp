// Start-up figures of the real program on the X server that DISPLAY names (measure-startup.sh
// starts a virtual one): the time from the process's start to the setup dialog's first pixels on
// the screen, the resident memory with the dialog up, and the processor time it uses while it
// waits idle.
//
//   bench_StartupFigures PROGRAM [--idle-seconds N] [--runs N]
//
// The dialog counts as shown when the screen holds its border at the centred place; the screen
// is read every quarter millisecond from the moment the program is started.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int DialogWidth = 480;
constexpr int DialogHeight = 320;
constexpr unsigned long BorderPixel = 0x404040;

unsigned long PixelAt(Display* display, int x, int y)
{
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) {
        return 0;
    }
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return pixel;
}

long ResidentKib(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

// User and system processor time of a process so far, in clock ticks.
long long ProcessorTicks(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t afterName = text.rfind(')');
    if (afterName == std::string::npos) {
        return -1;
    }
    std::istringstream fields(text.substr(afterName + 2));
    std::string field;
    long long ticks = 0;
    for (int i = 3; fields >> field; ++i) {
        if (i == 14 || i == 15) {
            ticks += std::stoll(field);
        }
        if (i == 15) {
            break;
        }
    }
    return ticks;
}

pid_t Start(const std::string& program)
{
    std::vector<char*> argv{const_cast<char*>(program.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
        pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

void Stop(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [--idle-seconds N] [--runs N]\n", argv[0]);
        return 2;
    }
    const std::string program = argv[1];
    int idleSeconds = 10;
    int runs = 5;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--idle-seconds") {
            idleSeconds = std::stoi(argv[i + 1]);
        } else if (option == "--runs") {
            runs = std::stoi(argv[i + 1]);
        }
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X server\n");
        return 1;
    }
    const int screenWidth = DisplayWidth(display, DefaultScreen(display));
    const int screenHeight = DisplayHeight(display, DefaultScreen(display));
    const int left = (screenWidth - DialogWidth) / 2;
    const int top = (screenHeight - DialogHeight) / 2;

    std::vector<double> shownMs;
    for (int run = 0; run <= runs; ++run) {
        const Clock::time_point started = Clock::now();
        const pid_t pid = Start(program);
        if (pid < 0) {
            std::fprintf(stderr, "cannot start %s\n", program.c_str());
            return 1;
        }
        bool shown = false;
        while (!shown && Clock::now() - started < std::chrono::seconds(10)) {
            shown = PixelAt(display, left, top) == BorderPixel &&
                    PixelAt(display, left + DialogWidth - 1, top + DialogHeight - 1) == BorderPixel;
            if (!shown) {
                std::this_thread::sleep_for(std::chrono::microseconds(250));
            }
        }
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
        const bool last = run == runs;
        if (!shown) {
            std::fprintf(stderr, "the dialog did not show\n");
            Stop(pid);
            return 1;
        }
        // The first run reads the program and the font caches from disk; it is not counted.
        if (run > 0) {
            shownMs.push_back(ms);
        }
        if (last) {
            // Whatever the start-up does after the first pixels is done within a second.
            std::this_thread::sleep_for(std::chrono::seconds(1));
            std::printf("resident memory with the dialog up: %.1f MiB\n", static_cast<double>(ResidentKib(pid)) / 1024.0);
            const long long before = ProcessorTicks(pid);
            std::this_thread::sleep_for(std::chrono::seconds(idleSeconds));
            const long long after = ProcessorTicks(pid);
            std::printf("processor time while idle for %d s: %.2f s\n", idleSeconds,
                        static_cast<double>(after - before) / static_cast<double>(sysconf(_SC_CLK_TCK)));
        }
        Stop(pid);
    }
    std::sort(shownMs.begin(), shownMs.end());
    std::printf("process start to the dialog's first pixels (ms, %d runs, sorted):", runs);
    for (const double ms : shownMs) {
        std::printf(" %.1f", ms);
    }
    std::printf("\nmedian: %.1f ms\n", shownMs[shownMs.size() / 2]);
    XCloseDisplay(display);
    return 0;
}
