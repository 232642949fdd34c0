// Shows a setup-dialog-sized window with text in the installed fonts, for the figures of the
// real display: when the first window is shown, the memory in use with the Chinese font loaded,
// and the processor time used while waiting idle. Run by measure-display.sh.
//
// With --presents N it covers the whole screen as the white backdrop does, then changes one
// character's square N times and presents each change, for the cost of presenting it.
//
//   bench_DisplayDemo [--idle-seconds N] [--save-line file.ppm] [--presents N]

#include "platform/toolkit/Surface.h"
#include "platform/sdl/SdlVideo.h"
#include "platform/text/FontconfigTextRenderer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

using platform::Font;
using platform::Rect;
using platform::Rgb;
using platform::Surface;

namespace {

const std::u16string ArticleLine = u"天地玄黃宇宙洪荒";

// Wall-clock time since the epoch, so that another process can subtract its own reading, such as
// the moment it started this program.
long long EpochMicroseconds()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Finds the VmRSS line that Linux keeps for the process and returns what follows its six-character
// label, leading blanks and unit included. Without the file or the line the answer is "unknown".
std::string ResidentMemory()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return line.substr(6);
        }
    }
    return "unknown";
}

// Writes a binary PPM: a text header with the size and the maximum value 255, then three bytes a
// pixel in the order of Pixels(). Binary mode keeps those bytes unchanged.
void SavePpm(const Surface& surface, const std::string& path)
{
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << surface.Width() << " " << surface.Height() << "\n255\n";
    for (const platform::Color c : surface.Pixels()) {
        const char rgb[3] = {static_cast<char>(platform::RedOf(c)), static_cast<char>(platform::GreenOf(c)),
                             static_cast<char>(platform::BlueOf(c))};
        out.write(rgb, 3);
    }
}

double ProcessorSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// The white backdrop over the whole screen and an 800 x 598 screen in front of it; then one
// 32 x 32 character square changes at a time, and each change is presented: the whole window
// copied, as before, or only the changed square.
void MeasurePresents(platform::SdlVideo& video, Surface& screen, int count, bool onlyChanged)
{
    const Rect whole = screen.Bounds();
    screen.Fill(Rgb(255, 255, 255));
    const Rect window{(whole.Width - 800) / 2, (whole.Height - 598) / 2, 800, 598};
    screen.FillRect(window, Rgb(0, 128, 128));
    video.Present(screen, whole);
    std::vector<long long> micros;
    const double cpuBefore = ProcessorSeconds();
    for (int i = 0; i < count; ++i) {
        const Rect character{window.Left + 100 + (i % 8) * 32, window.Top + 300, 32, 32};
        screen.FillRect(character, i % 2 == 0 ? Rgb(255, 255, 0) : Rgb(0, 0, 0));
        const auto start = std::chrono::steady_clock::now();
        if (onlyChanged) {
            video.PresentAreas(screen, whole, {character});
        } else {
            video.Present(screen, whole);
        }
        micros.push_back(std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count());
    }
    const double cpu = ProcessorSeconds() - cpuBefore;
    std::sort(micros.begin(), micros.end());
    std::printf("present-one-character %dx%d, %s: median %lld us, slowest %lld us, processor %.1f us each, over %d\n",
                whole.Width, whole.Height, onlyChanged ? "changed square only" : "whole window",
                micros[micros.size() / 2], micros.back(), cpu * 1e6 / count, count);
}

} // namespace

int main(int argc, char** argv)
{
    int idleSeconds = 0;
    int presents = 0;
    std::string savePath;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--idle-seconds") {
            idleSeconds = std::stoi(argv[i + 1]);
        } else if (option == "--save-line") {
            savePath = argv[i + 1];
        } else if (option == "--presents") {
            presents = std::max(1, std::stoi(argv[i + 1]));
        }
    }
    std::string error;
    auto video = platform::SdlVideo::Open(error);
    if (!video) {
        std::fprintf(stderr, "no display: %s\n", error.c_str());
        return 1;
    }
    platform::FontconfigTextRenderer text;
    const platform::ScreenMetrics metrics = video->Metrics();
    const float twips = metrics.TwipsPerPixel;
    Surface screen(metrics.WidthPixels, metrics.HeightPixels, 0);
    const Rect dialog{(metrics.WidthPixels - 480) / 2, (metrics.HeightPixels - 320) / 2, 480, 320};
    screen.FillRect(dialog, Rgb(0, 0, 0));
    screen.FillRect({dialog.Left + 1, dialog.Top + 1, dialog.Width - 2, dialog.Height - 2}, Rgb(255, 255, 255));
    text.DrawText(screen, dialog, dialog.Left + 150, dialog.Top + 20, u"遊戲設定", {u"AR PL UMing TW", 24.0f, true}, 0, twips);
    text.DrawText(screen, dialog, dialog.Left + 40, dialog.Top + 96, u"遊戲時間", {u"AR PL UMing TW", 18.0f, false}, 0, twips);
    text.DrawText(screen, dialog, dialog.Left + 264, dialog.Top + 96, u"180", {u"Arial", 24.0f, true},
                  Rgb(255, 128, 255), twips);
    text.DrawText(screen, dialog, dialog.Left + 40, dialog.Top + 150, u"字型 SYSTEM ★", {u"SYSTEM", 12.0f, false},
                  Rgb(0, 0, 255), twips);
    text.DrawText(screen, dialog, dialog.Left + 20, dialog.Top + 200, u"天地玄黃", {u"AR PL UMing TW", 72.0f, false},
                  Rgb(255, 0, 0), twips);
    video->Present(screen, dialog);
    std::printf("first-window-shown-us %lld\n", EpochMicroseconds());
    std::printf("resident-memory %s\n", ResidentMemory().c_str());
    std::fflush(stdout);

    if (!savePath.empty()) {
        // An article strip: a 72-point line of eight characters, black on white.
        Surface strip(785, 97, Rgb(255, 255, 255));
        text.DrawText(strip, strip.Bounds(), 0, 0, ArticleLine, {u"AR PL UMing TW", 72.0f, false}, 0, twips);
        SavePpm(strip, savePath);
        Surface shown(dialog.Width, dialog.Height);
        for (int y = 0; y < dialog.Height; ++y) {
            for (int x = 0; x < dialog.Width; ++x) {
                shown.Set(x, y, screen.At(dialog.Left + x, dialog.Top + y));
            }
        }
        SavePpm(shown, savePath + ".dialog.ppm");
    }

    if (presents > 0) {
        MeasurePresents(*video, screen, presents, false);
        MeasurePresents(*video, screen, presents, true);
    }

    if (idleSeconds > 0) {
        const std::clock_t before = std::clock();
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(idleSeconds);
        platform::InputEvent event;
        while (std::chrono::steady_clock::now() < end) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            video->WaitForInput(event, static_cast<int>(left.count()));
        }
        const double cpuSeconds = static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
        std::printf("idle-cpu-seconds %.4f over %d s\n", cpuSeconds, idleSeconds);
    }
    return 0;
}
