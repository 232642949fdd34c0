#pragma once

#include "platform/toolkit/VideoBackend.h"
#include "platform/sdl/HangUpAsTerminate.h"
#include "platform/sdl/X11KeyTranslator.h"
#include "platform/sdl/X11WindowWatch.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Cursor;
struct SDL_Surface;
union SDL_Event;

namespace platform {

// The real display on SDL2. One borderless OS window shows the part of the composed screen that
// the program's visible windows cover: small and centred while only the setup dialog is up, the
// whole desktop once the white backdrop is. Our own compositor draws every window, border
// included, so the OS window never has a frame of its own.
class SdlVideo final : public VideoBackend {
public:
    // Opens the display; nothing, with the reason in error, when there is none.
    static std::unique_ptr<SdlVideo> Open(std::string& error);
    ~SdlVideo() override;
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

    // The desktop's size, and its twips per pixel from the logical density it sets.
    ScreenMetrics Metrics() override;
    // Copies the visible area to the OS window, moving and sizing it to that area first.
    void Present(const Surface& screen, const Rect& visibleArea) override;
    // Copies only the changed areas, unless the OS window had to move or change its size.
    void PresentAreas(const Surface& screen, const Rect& visibleArea, const std::vector<Rect>& changed) override;
    bool WaitForInput(InputEvent& event, int timeoutMs) override;
    void SetCursor(CursorShape shape) override;
    void SetHandCursorPicture(const Picture& picture, int hotX, int hotY) override;
    void SetIcon(const Picture& picture) override;
    // The OS window carries the box's title while it is up, so the desktop names what it shows.
    void MessageBoxOpened(const MessageBoxFacts& box) override;
    void MessageBoxClosed() override;

private:
    explicit SdlVideo(std::unique_ptr<X11WindowWatch> windowWatch);
    void PlaceWindow(const Rect& area);
    // Sees every event as SDL makes it: a window surface made anew holds nothing yet.
    static int WatchEvents(void* self, SDL_Event* event);
    // Turns one SDL event into ours (none, one, or a key's KeyDown and KeyPress).
    void Translate(const SDL_Event& event);
    // The system's own message of a key, just before SDL's event of it (or in place of it, for a
    // key that SDL knows no name for).
    void TakeSystemKey(const SystemKeyEvent& key);

    void SetTitle(const std::string& title);

    SDL_Window* window_ = nullptr; // made when something first shows
    std::string title_;
    SDL_Surface* icon_ = nullptr;
    Rect shown_;           // screen pixels that the OS window shows
    bool isShown_ = false;
    bool surfaceIsNew_ = true; // the window's surface shows nothing of ours yet
    SDL_Cursor* arrow_ = nullptr;
    SDL_Cursor* systemHand_ = nullptr;
    SDL_Cursor* hand_ = nullptr; // our own picture, once given
    CursorShape cursor_ = CursorShape::Arrow;
    std::deque<InputEvent> pending_;
    X11KeyTranslator systemKeys_;
    // The system's message of the key whose SDL event comes next.
    std::optional<SystemKeyEvent> systemKey_;
    // Keys held down that SDL knows no name for (the system's key numbers).
    std::vector<unsigned int> unnamedKeysDown_;
    // Another client may destroy the OS window; its loss ends the program like a close.
    // Made before SDL opens the display (see there), and given up after SDL has closed it.
    std::unique_ptr<X11WindowWatch> windowWatch_;
    bool lossReported_ = false;
    // Made once SDL handles SIGTERM, given up before SDL stops handling it.
    std::unique_ptr<HangUpAsTerminate> hangUp_;
};

} // namespace platform
