/*
 * Checks reading the desktop's dots per inch from X resource text and turning it into twips per
 * pixel. A missing, misspelt, unreadable or non-positive entry gives 96 dots.
 */
#include "platform/sdl/DesktopDensity.h"

#include <gtest/gtest.h>

TEST(DesktopDensity, TheXftDensityResourceSetsTheDotsPerInch)
{
    struct Case {
        const char* Resources;
        float DotsPerInch;
    };
    const Case cases[] = {
        {"", 96.0f},
        {"Xft.dpi:\t120\n", 120.0f},
        {"Xft.antialias:\t1\nXft.dpi:\t144\nXft.hinting:\t1\n", 144.0f},
        {"Xft.dpi: 120.5", 120.5f},
        {"  Xft.dpi :\t72\r\n", 72.0f},
        {"Xft.dpiX:\t200\nXcursor.size:\t24\n", 96.0f},
        {"xft.dpi:\t120\n", 96.0f},
        {"Xft.dpi:\tlarge\n", 96.0f},
        {"Xft.dpi:\t0\n", 96.0f},
        {"Xft.dpi:\t-120\n", 96.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(platform::DotsPerInchFromResources(c.Resources), c.DotsPerInch) << c.Resources;
    }
}

TEST(DesktopDensity, TwipsPerPixelAre15UnlessTheDesktopSetsALargerScale)
{
    struct Case {
        float DotsPerInch;
        float TwipsPerPixel;
    };
    // 1440 twips make an inch, so 120 dots give 1440 / 120 = 12. At 72 dots the quotient would be
    // 20, but 15 is the most given, also for 0.
    const Case cases[] = {{96.0f, 15.0f}, {72.0f, 15.0f}, {120.0f, 12.0f}, {144.0f, 10.0f}, {192.0f, 7.5f}, {0.0f, 15.0f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(platform::TwipsPerPixelAt(c.DotsPerInch), c.TwipsPerPixel) << c.DotsPerInch;
    }
}
