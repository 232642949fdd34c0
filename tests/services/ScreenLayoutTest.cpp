/*
 * Checks how ScreenLayout scales, centres and sets fonts on toolkit windows and controls, on
 * headless screens of different sizes and twips per pixel. A test builds a new Display for a case,
 * gives its controls a design or a font, calls the layout and reads the result back from the
 * control. The layout gets its scale factor and live font through the ModuleValues it was built
 * with, so these have to agree with the screen; Display sees to that.
 */
#include "ServicesFixture.h"

#include "services/ScreenLayout.h"

#include "platform/toolkit/Form.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/PictureBox.h"

using services::ScreenLayout;

namespace {

// A headless toolkit of a given screen, with the module's values for it.
struct Display {
    explicit Display(platform::ScreenMetrics metrics) : video(metrics)
    {
        // 15 twips per pixel give a factor of 1, and 12 give 0.8. This runs after layout was built
        // from values, so the expectations hold only if layout sees later changes to them.
        values.ScaleFactor = metrics.TwipsPerPixel / 15.0f;
        values.Live = &live;
    }
    // Members are built in the order declared: video, clock and text before app, values before
    // layout.
    platform::HeadlessVideo video;
    platform::VirtualClock clock;
    platform::NullTextRenderer text;
    platform::Application app{video, clock, text};
    FakeLiveSettings live;
    services::ModuleValues values;
    ScreenLayout layout{values};
};

} // namespace

TEST(ScreenLayoutTest, ScaledWindowsAndControlsKeepTheirDesignedPixelsOnEveryDisplay)
{
    for (float twipsPerPixel : {15.0f, 12.0f}) {
        Display d({1024, 768, twipsPerPixel});
        platform::Form form(d.app, platform::ScaleMode::Twips);
        form.Design(800, 598);
        // Twips: at 15 per pixel this is pixel (100, 20), and scaled by 0.8 to (1200, 240) it is
        // the same pixel at 12.
        form.Move(1500, 300, form.Width(), form.Height());
        platform::Form pixelForm(d.app, platform::ScaleMode::Pixels);
        platform::PictureBox strip(pixelForm);
        strip.Design(15, 100, 785, 97);
        platform::Label label(form);
        label.Design(264, 96, 70, 37);

        d.layout.ScaleControl(form);
        d.layout.ScaleControl(strip);
        d.layout.ScaleControl(label);

        const float f = twipsPerPixel / 15.0f;
        // 800 pixels are 12000 twips at 15 and 9600 at 12: the twips change, the pixel rectangles
        // below do not.
        EXPECT_FLOAT_EQ(form.Width(), 12000 * f) << twipsPerPixel;
        EXPECT_FLOAT_EQ(form.Height(), 8970 * f) << twipsPerPixel;
        EXPECT_FLOAT_EQ(form.Left(), 1500 * f) << twipsPerPixel;
        EXPECT_FLOAT_EQ(form.Top(), 300 * f) << twipsPerPixel;
        EXPECT_EQ(form.OuterRect(), (platform::Rect{100, 20, 800, 598})) << twipsPerPixel;
        EXPECT_EQ(strip.PixelRect(), (platform::Rect{15, 100, 785, 97})) << twipsPerPixel;
        EXPECT_EQ(label.PixelRect(), (platform::Rect{264, 96, 70, 37})) << twipsPerPixel;
    }
}

TEST(ScreenLayoutTest, AppliedFontIsTheLiveFontAtASizeCorrectedForTheDisplay)
{
    struct Case {
        float TwipsPerPixel;
        float Size;
    };
    // 72 x 0.8 = 57.6. The name is replaced, while each control keeps its own boldness.
    for (const Case c : {Case{15.0f, 72.0f}, Case{12.0f, 57.6f}}) {
        Display d({1024, 768, c.TwipsPerPixel});
        d.live.FontName = u"標楷體";
        platform::Form form(d.app, platform::ScaleMode::Pixels);
        platform::PictureBox strip(form);
        strip.SetFont({u"Arial", 72.0f, true});
        platform::Label number(form);
        number.SetFont({u"Arial", 72.0f, false});

        d.layout.ApplyFont(strip);
        d.layout.ApplyFont(number);

        EXPECT_EQ(strip.Font().Name, u"標楷體");
        EXPECT_FLOAT_EQ(strip.Font().Size, c.Size);
        EXPECT_TRUE(strip.Font().Bold);
        EXPECT_EQ(number.Font().Name, u"標楷體");
        EXPECT_FLOAT_EQ(number.Font().Size, c.Size);
        EXPECT_FALSE(number.Font().Bold);
    }
}

TEST(ScreenLayoutTest, CentredWindowKeepsItsSizeAndDropsTheOddTwip)
{
    struct Case {
        platform::ScreenMetrics Screen;
        int WidthPixels;
        int HeightPixels;
        float Left;
        float Top;
    };
    // Left and Top are half the free twips, without the fraction: 1024 x 15 - 800 x 15 = 3360
    // gives 1680, and 3345 gives 1672.
    const Case cases[] = {
        {{800, 600, 15.0f}, 800, 598, 0, 15},
        {{1024, 768, 15.0f}, 800, 598, 1680, 1275},
        {{800, 600, 12.0f}, 800, 598, 0, 12},
        {{1024, 768, 15.0f}, 801, 597, 1672, 1282},    // 3345 and 2565 twips to share
        {{640, 480, 15.0f}, 800, 598, -1200, -885},     // larger than the screen
    };
    for (const Case& c : cases) {
        Display d(c.Screen);
        platform::Form form(d.app, platform::ScaleMode::Twips);
        form.Design(c.WidthPixels, c.HeightPixels);
        d.layout.ScaleControl(form);
        // Taken after scaling, so that the comparison below shows centring alone.
        const float width = form.Width();
        const float height = form.Height();
        d.layout.CenterForm(form);
        EXPECT_FLOAT_EQ(form.Left(), c.Left) << c.Screen.WidthPixels << " " << c.WidthPixels;
        EXPECT_FLOAT_EQ(form.Top(), c.Top) << c.Screen.WidthPixels << " " << c.WidthPixels;
        EXPECT_FLOAT_EQ(form.Width(), width);
        EXPECT_FLOAT_EQ(form.Height(), height);
    }
}
