#pragma once

#include <string_view>

namespace platform {

// Twips per pixel of the desktop's logical density: 15 at 96 dots per inch and below, 1440 / dpi
// above (12 at 120). The density is the one the desktop asks programs to lay out for, never one
// worked out from the monitor's physical size.
float TwipsPerPixelAt(float dotsPerInch);
// The density that the X resources (the text of the root window's resource database) set
// through "Xft.dpi"; 96 when they set none.
float DotsPerInchFromResources(std::string_view resources);
// The density of the X desktop that the program runs on; 96 when it sets none or is no X desktop.
float DesktopDotsPerInch();

} // namespace platform
