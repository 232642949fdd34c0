#pragma once

#include "screens/ScreensFixture.h"

#include "screens/FrmTitle.h"

#include "platform/toolkit/Form.h"
#include "platform/toolkit/KeyCodes.h"

#include <string>
#include <vector>

// The program as the setup dialog leaves it: the module's values set, the media folder holding
// the title's sound and the three tracks, and the title menu shown.
class MenuFixture : public ScreensFixture {
protected:
    explicit MenuFixture(platform::ScreenMetrics metrics = {1024, 768, 15.0f}) : ScreensFixture(metrics) {}

    void SetUp() override
    {
        SetUpModuleAsStartupWould();
        for (const char* name : {"MEDIA/00000001.WAV", "MEDIA/TITLE.MID", "MEDIA/GAME.MID", "MEDIA/END.MID"}) {
            folder.Write(name, "media");
        }
        windows.Title().Show();
        Run();
    }

    // A point of a window's inside, in its pixels, on the screen.
    static int ScreenX(const platform::Form& window, int x) { return window.ClientRect().Left + x; }
    static int ScreenY(const platform::Form& window, int y) { return window.ClientRect().Top + y; }
    platform::Color WindowPixel(const platform::Form& window, int x, int y) const
    {
        return Pixel(ScreenX(window, x), ScreenY(window, y));
    }
    void ClickOn(const platform::Form& window, int x, int y, int button = platform::MouseButton::Left)
    {
        video.PushClick(ScreenX(window, x), ScreenY(window, y), button);
    }

    // The tracks opened since the last look, by name ("TITLE", "END"), in order.
    std::vector<std::string> TracksOpened()
    {
        std::vector<std::string> tracks;
        for (const std::string& command : music.Commands) {
            const auto start = command.find("MEDIA/");
            const auto end = command.find(".MID");
            if (command.starts_with("open ") && start != std::string::npos && end != std::string::npos) {
                tracks.push_back(command.substr(start + 6, end - start - 6));
            }
        }
        music.Commands.clear();
        return tracks;
    }

    bool Shows(const platform::Form& window) const { return window.Visible() && app.ActiveForm() == &window; }

    // Whether the screen shows a picture over a window's inside, looked at on a grid of points.
    bool WindowShowsPicture(const platform::Form& window, const platform::Surface& picture) const
    {
        const platform::Rect inside = window.ClientRect();
        for (int y = 7; y < inside.Height; y += 23) {
            for (int x = 5; x < inside.Width; x += 19) {
                if (WindowPixel(window, x, y) != picture.At(x, y)) {
                    return false;
                }
            }
        }
        return true;
    }
};
