#include "platform/sdl/SdlVideo.h"

#include "platform/toolkit/KeyCodes.h"
#include "platform/system/Utf8.h"
#include "platform/sdl/DesktopDensity.h"
#include "platform/sdl/SdlKeyboard.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace platform {

namespace {

constexpr const char* WindowTitle = "Dravik";
constexpr Color Transparent = Rgb(255, 0, 255);

// Our pixels (0x00RRGGBB, row by row) seen as an SDL surface, without copying them.
SDL_Surface* WrapPixels(const Surface& picture, const Rect& area)
{
    const Color* first = picture.Pixels().data() + static_cast<std::ptrdiff_t>(area.Top) * picture.Width() + area.Left;
    // SDL only reads from a blit source; the pixels are not changed.
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(first), area.Width, area.Height, 32,
                                              picture.Width() * 4, SDL_PIXELFORMAT_RGB888);
}

// A picture with an alpha channel, pure magenta made transparent when asked.
SDL_Surface* ToArgbSurface(const Surface& picture, bool magentaIsTransparent)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, picture.Width(), picture.Height(), 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        return nullptr;
    }
    for (int y = 0; y < picture.Height(); ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < picture.Width(); ++x) {
            const Color c = picture.At(x, y);
            const bool clear = magentaIsTransparent && c == Transparent;
            row[x] = clear ? 0u : (0xFF000000u | c);
        }
    }
    return surface;
}

int MouseButtonOf(Uint8 button)
{
    switch (button) {
    case SDL_BUTTON_LEFT:
        return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
        return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
        return MouseButton::Middle;
    default:
        return 0;
    }
}

} // namespace

std::unique_ptr<SdlVideo> SdlVideo::Open(std::string& error)
{
    // A click on the program's window while another has the focus counts, as on the original.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // A double click is two presses within a few pixels, as on the original, not SDL's 32.
    SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_RADIUS, "2");
    // The screen is composed in memory; copying it to the window needs no graphics driver, which
    // would cost tens of megabytes (and processor time, where it renders in software).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The one OS window is moved where the program's windows stand, which only X lets a program
    // do; other drivers would also print their own complaints when there is no desktop.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    // Characters come from the keys themselves (below), never from an input method, so the X
    // library's own one need not read and parse the locale's table of compose sequences (half a
    // megabyte) on the way to the first window. A table the user names stays theirs.
    setenv("XCOMPOSEFILE", "/dev/null", 0);
    auto windowWatch = std::make_unique<X11WindowWatch>();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // Without a desktop SDL falls back to drivers that show nothing; the program would wait
    // unseen for input that never comes.
    const std::string_view driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy" || SDL_GetNumVideoDisplays() < 1) {
        error = "no display to show the program on (DISPLAY is not set, or its server cannot be reached)";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Characters come from the keys themselves, not from an input method: the layout's own
    // translation of each key, which the system's messages of the keys carry.
    SDL_StopTextInput();
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    return std::unique_ptr<SdlVideo>(new SdlVideo(std::move(windowWatch)));
}

SdlVideo::SdlVideo(std::unique_ptr<X11WindowWatch> windowWatch) : title_(WindowTitle), windowWatch_(std::move(windowWatch))
{
    arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    systemHand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    SDL_AddEventWatch(&SdlVideo::WatchEvents, this);
    hangUp_ = std::make_unique<HangUpAsTerminate>();
}

int SdlVideo::WatchEvents(void* self, SDL_Event* event)
{
    // A resize that the X server confirms late gives the window a new, empty surface: the next
    // present copies all of it, not only what changed.
    if (event->type == SDL_WINDOWEVENT &&
        (event->window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event->window.event == SDL_WINDOWEVENT_RESIZED)) {
        static_cast<SdlVideo*>(self)->surfaceIsNew_ = true;
    }
    return 1;
}

SdlVideo::~SdlVideo()
{
    hangUp_.reset();
    SDL_DelEventWatch(&SdlVideo::WatchEvents, this);
    for (SDL_Cursor* cursor : {hand_, systemHand_, arrow_}) {
        if (cursor != nullptr) {
            SDL_FreeCursor(cursor);
        }
    }
    if (icon_ != nullptr) {
        SDL_FreeSurface(icon_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

ScreenMetrics SdlVideo::Metrics()
{
    ScreenMetrics metrics;
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        metrics.WidthPixels = mode.w;
        metrics.HeightPixels = mode.h;
    }
    metrics.TwipsPerPixel = TwipsPerPixelAt(DesktopDotsPerInch());
    return metrics;
}

void SdlVideo::PlaceWindow(const Rect& area)
{
    SDL_Rect desktop{};
    if (SDL_GetDisplayBounds(0, &desktop) != 0) {
        desktop = {};
    }
    const int x = desktop.x + area.Left;
    const int y = desktop.y + area.Top;
    if (window_ == nullptr) {
        // Made where it first shows: a window moved before it was first shown may stay where the
        // system first put it.
        window_ = SDL_CreateWindow(title_.c_str(), x, y, area.Width, area.Height, SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS);
        if (window_ == nullptr) {
            return;
        }
        windowWatch_->Watch(window_);
        if (icon_ != nullptr) {
            SDL_SetWindowIcon(window_, icon_);
        }
    } else {
        SDL_SetWindowSize(window_, area.Width, area.Height);
        SDL_SetWindowPosition(window_, x, y);
    }
    if (!isShown_) {
        SDL_ShowWindow(window_);
        isShown_ = true;
    }
    shown_ = area;
}

void SdlVideo::Present(const Surface& screen, const Rect& visibleArea)
{
    PresentAreas(screen, visibleArea, {visibleArea});
}

void SdlVideo::PresentAreas(const Surface& screen, const Rect& visibleArea, const std::vector<Rect>& changed)
{
    // Busy waits present without handling events: take them from the system all the same, so
    // that the desktop sees a live window, and keep them queued to be handled later, in order.
    SDL_PumpEvents();
    const Rect area = visibleArea.Intersect(screen.Bounds());
    if (area.IsEmpty()) {
        if (isShown_) {
            SDL_HideWindow(window_);
            isShown_ = false;
        }
        return;
    }
    bool whole = false;
    if (!isShown_ || area != shown_) {
        // Events already taken from the system were made where the window stands now: turn them
        // into screen pixels before it moves.
        SDL_Event raw;
        while (SDL_PollEvent(&raw) != 0) {
            Translate(raw);
        }
        PlaceWindow(area);
        // A window placed anew shows nothing of its own yet.
        whole = true;
    }
    if (window_ == nullptr) {
        return;
    }
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (surfaceIsNew_) {
        whole = true;
        surfaceIsNew_ = false;
    }
    std::vector<SDL_Rect> parts;
    for (const Rect& part : whole ? std::vector<Rect>{area} : changed) {
        const Rect inside = part.Intersect(area);
        if (!inside.IsEmpty()) {
            parts.push_back({inside.Left - area.Left, inside.Top - area.Top, inside.Width, inside.Height});
        }
    }
    if (parts.empty()) {
        return;
    }
    SDL_Surface* source = WrapPixels(screen, area);
    if (target != nullptr && source != nullptr) {
        SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
        for (SDL_Rect part : parts) {
            SDL_Rect to = part;
            SDL_BlitSurface(source, &part, target, &to);
        }
        SDL_UpdateWindowSurfaceRects(window_, parts.data(), static_cast<int>(parts.size()));
    }
    SDL_FreeSurface(source);
}

bool SdlVideo::WaitForInput(InputEvent& event, int timeoutMs)
{
    const Uint64 deadline = SDL_GetTicks64() + static_cast<Uint64>(std::max(timeoutMs, 0));
    while (pending_.empty()) {
        if (windowWatch_->IsLost() && !lossReported_) {
            lossReported_ = true;
            InputEvent quit;
            quit.Type = InputEvent::Kind::Quit;
            pending_.push_back(quit);
            break;
        }
        SDL_Event raw;
        int got = 0;
        if (timeoutMs < 0) {
            got = SDL_WaitEvent(&raw);
        } else {
            const Uint64 now = SDL_GetTicks64();
            // Waiting sleeps in the system until an event or the deadline: no time is used idle.
            got = now >= deadline ? SDL_PollEvent(&raw) : SDL_WaitEventTimeout(&raw, static_cast<int>(deadline - now));
        }
        if (got == 0) {
            return false;
        }
        Translate(raw);
    }
    event = pending_.front();
    pending_.pop_front();
    return true;
}

void SdlVideo::TakeSystemKey(const SystemKeyEvent& key)
{
    // SDL queues its own event of a key right after the system's message of it.
    SDL_Event next;
    const Uint32 expected = key.Pressed ? SDL_KEYDOWN : SDL_KEYUP;
    if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 && next.type == expected) {
        systemKey_ = key;
        return;
    }
    // SDL passes over a key it has no name for (and the release of a key held down, repeating):
    // a key it is all the same, one that any-key screens must see.
    InputEvent event;
    event.KeyCode = UnknownKeyCode;
    event.Shift = key.ShiftState;
    const auto held = std::find(unnamedKeysDown_.begin(), unnamedKeysDown_.end(), key.Keycode);
    if (key.Pressed) {
        if (held == unnamedKeysDown_.end()) {
            unnamedKeysDown_.push_back(key.Keycode);
        }
        event.Type = InputEvent::Kind::KeyDown;
        pending_.push_back(event);
        if (key.Character != 0 && (key.ShiftState & (ShiftState::Ctrl | ShiftState::Alt)) == 0) {
            InputEvent press;
            press.Type = InputEvent::Kind::KeyPress;
            press.Character = key.Character;
            pending_.push_back(press);
        }
    } else if (held != unnamedKeysDown_.end()) {
        unnamedKeysDown_.erase(held);
        event.Type = InputEvent::Kind::KeyUp;
        pending_.push_back(event);
    }
}

void SdlVideo::Translate(const SDL_Event& raw)
{
    // The system's message of a key belongs to SDL's event that follows it, and to no other.
    std::optional<SystemKeyEvent> systemKey;
    systemKey.swap(systemKey_);
    InputEvent event;
    switch (raw.type) {
    case SDL_SYSWMEVENT:
        windowWatch_->Notice(raw);
        if (const auto key = systemKeys_.KeyEventOf(raw)) {
            TakeSystemKey(*key);
        }
        break;
    case SDL_QUIT:
        event.Type = InputEvent::Kind::Quit;
        pending_.push_back(event);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        event.Type = raw.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
        event.KeyCode = KeyCodeOf(raw.key.keysym);
        event.Shift = ShiftStateOf(raw.key.keysym.mod);
        pending_.push_back(event);
        const int layoutCharacter = systemKey && systemKey->Pressed ? systemKey->Character : 0;
        const int character = raw.type == SDL_KEYDOWN ? TypedCharacterOf(raw.key.keysym, layoutCharacter) : 0;
        if (character != 0) {
            InputEvent press;
            press.Type = InputEvent::Kind::KeyPress;
            press.Character = character;
            pending_.push_back(press);
        }
        break;
    }
    case SDL_MOUSEMOTION:
        event.Type = InputEvent::Kind::MouseMove;
        event.X = raw.motion.x + shown_.Left;
        event.Y = raw.motion.y + shown_.Top;
        event.Shift = ShiftStateOf(static_cast<Uint16>(SDL_GetModState()));
        pending_.push_back(event);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        event.Type = raw.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::MouseDown : InputEvent::Kind::MouseUp;
        event.Button = MouseButtonOf(raw.button.button);
        event.X = raw.button.x + shown_.Left;
        event.Y = raw.button.y + shown_.Top;
        event.Shift = ShiftStateOf(static_cast<Uint16>(SDL_GetModState()));
        // Presses come in pairs: the second of each pair within the double-click time is a double click.
        event.Clicks = raw.type == SDL_MOUSEBUTTONDOWN && raw.button.clicks % 2 == 0 ? 2 : 1;
        if (event.Button != 0) {
            pending_.push_back(event);
        }
        break;
    case SDL_WINDOWEVENT:
        // The window's pixels are kept by SDL: show them again where the desktop uncovered them.
        if (raw.window.event == SDL_WINDOWEVENT_EXPOSED && isShown_) {
            SDL_UpdateWindowSurface(window_);
        }
        break;
    default:
        break;
    }
}

void SdlVideo::SetCursor(CursorShape shape)
{
    cursor_ = shape;
    SDL_Cursor* cursor = arrow_;
    if (shape == CursorShape::Hand) {
        cursor = hand_ != nullptr ? hand_ : systemHand_;
    }
    if (cursor != nullptr) {
        SDL_SetCursor(cursor);
    }
}

void SdlVideo::SetHandCursorPicture(const Picture& picture, int hotX, int hotY)
{
    if (picture == nullptr || picture->Width() <= 0 || picture->Height() <= 0) {
        return;
    }
    SDL_Surface* surface = ToArgbSurface(*picture, true);
    if (surface == nullptr) {
        return;
    }
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, std::clamp(hotX, 0, picture->Width() - 1),
                                               std::clamp(hotY, 0, picture->Height() - 1));
    SDL_FreeSurface(surface);
    if (cursor == nullptr) {
        return;
    }
    if (hand_ != nullptr) {
        SDL_FreeCursor(hand_);
    }
    hand_ = cursor;
    if (cursor_ == CursorShape::Hand) {
        SDL_SetCursor(hand_);
    }
}

void SdlVideo::SetIcon(const Picture& picture)
{
    if (picture == nullptr || picture->Width() <= 0 || picture->Height() <= 0) {
        return;
    }
    SDL_Surface* surface = ToArgbSurface(*picture, false);
    if (surface == nullptr) {
        return;
    }
    if (icon_ != nullptr) {
        SDL_FreeSurface(icon_);
    }
    icon_ = surface;
    if (window_ != nullptr) {
        SDL_SetWindowIcon(window_, icon_);
    }
}

void SdlVideo::MessageBoxOpened(const MessageBoxFacts& box) { SetTitle(ToUtf8(box.Title)); }

void SdlVideo::MessageBoxClosed() { SetTitle(WindowTitle); }

void SdlVideo::SetTitle(const std::string& title)
{
    title_ = title;
    if (window_ != nullptr) {
        SDL_SetWindowTitle(window_, title_.c_str());
    }
}

} // namespace platform
