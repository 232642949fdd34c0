/*
 * Finds the desktop's density in the text of the X resources and turns it into twips per pixel.
 * DesktopDotsPerInch fetches the text with ReadXResources and hands it to
 * DotsPerInchFromResources; an empty text, from whatever failure, ends in the standard 96.
 */
#include "platform/sdl/DesktopDensity.h"

#include <dlfcn.h>

#include <charconv>
#include <string>

namespace platform {

namespace {

constexpr float StandardDotsPerInch = 96.0f;
constexpr float TwipsPerInch = 1440.0f;
constexpr std::string_view DensityResource = "Xft.dpi";

std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Reads the X resources through the X library that SDL has already loaded, so the program needs
// no link to it of its own; without it there is no X desktop to ask.
std::string ReadXResources()
{
    // RTLD_NOLOAD yields a handle only if the library is already in the process; otherwise the
    // next call loads it. Either handle is given back by the dlclose below.
    void* library = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    if (library == nullptr) {
        library = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    }
    if (library == nullptr) {
        return {};
    }
    using OpenDisplay = void* (*)(const char*);
    using ResourceString = char* (*)(void*);
    using CloseDisplay = int (*)(void*);
    const auto open = reinterpret_cast<OpenDisplay>(::dlsym(library, "XOpenDisplay"));
    const auto resources = reinterpret_cast<ResourceString>(::dlsym(library, "XResourceManagerString"));
    const auto close = reinterpret_cast<CloseDisplay>(::dlsym(library, "XCloseDisplay"));
    std::string text;
    if (open != nullptr && resources != nullptr && close != nullptr) {
        if (void* display = open(nullptr)) {
            if (const char* database = resources(display)) {
                // Copied here because the string belongs to the display, which is closed next.
                text = database;
            }
            close(display);
        }
    }
    ::dlclose(library);
    return text;
}

} // namespace

float TwipsPerPixelAt(float dotsPerInch)
{
    // Written as a negation so that NaN also falls to the standard 15 twips.
    if (!(dotsPerInch > StandardDotsPerInch)) {
        return TwipsPerInch / StandardDotsPerInch;
    }
    return TwipsPerInch / dotsPerInch;
}

float DotsPerInchFromResources(std::string_view resources)
{
    while (!resources.empty()) {
        const auto end = resources.find('\n');
        const std::string_view line = resources.substr(0, end);
        // Moves on before the line is examined, so that continue cannot loop on the same line; a
        // last line without a newline empties the rest.
        resources = end == std::string_view::npos ? std::string_view{} : resources.substr(end + 1);
        const auto colon = line.find(':');
        if (colon == std::string_view::npos || Trimmed(line.substr(0, colon)) != DensityResource) {
            continue;
        }
        const std::string_view value = Trimmed(line.substr(colon + 1));
        float dotsPerInch = 0;
        const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), dotsPerInch);
        // An unreadable or non-positive value does not end the search; a later line may still set
        // the density. "Xft.dpi:\t120" returns 120.
        if (error == std::errc{} && dotsPerInch > 0) {
            return dotsPerInch;
        }
    }
    return StandardDotsPerInch;
}

float DesktopDotsPerInch() { return DotsPerInchFromResources(ReadXResources()); }

} // namespace platform
