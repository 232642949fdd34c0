#include "screens/FrmTutorial.h"

#include "screens/FrmTitle.h"
#include "screens/ProgramWindows.h"

#include "services/SharedModule.h"

#include "platform/toolkit/KeyCodes.h"
#include "resources/BuiltInFiles.h"

#include <cstdint>
#include <span>
#include <string>

namespace screens {

namespace {

// The page transitions: 13 vertical stripes, 14 horizontal, 15 random blocks, 16 both stripe
// sets, one of the four at random, each stripe phase at least a tenth of a second.
constexpr int FirstPageEffect = services::PictureTransitions::VerticalStripes;
constexpr float PageEffectChoices = 4.0f;
constexpr float PageStepDelay = 0.1f;

// The press area over the mascot's name on the first page, in pixels of the page, bounds
// excluded: the presses that count lie at X 689 to 720, Y 537 to 544.
constexpr float NameAreaLeft = 688;
constexpr float NameAreaRight = 721;
constexpr float NameAreaTop = 536;
constexpr float NameAreaBottom = 545;

constexpr std::int16_t KeyAsciiEscape = 27;

void CoverWindow(platform::PictureBox& box, const platform::Form& window)
{
    box.Move(0, 0, window.Width(), window.Height());
}

std::span<const std::uint8_t> PageFile(int page) { return resources::BuiltInFile("TUTOR" + std::to_string(page) + ".BMP"); }

} // namespace

FrmTutorial::FrmTutorial(ProgramWindows& windows)
    : Form(windows.App(), platform::ScaleMode::Twips), windows_(windows)
{
    Design(800, 598);
    SetBackColor(platform::Rgb(255, 255, 255));
    SetAutoRedraw(true);

    PicSrc.SetVisible(false);
    PicSrc.ScaleMode = platform::ScaleMode::Pixels;
    PicSrc.HandCursor = true;
    PicSrc.MouseDown = [this](int Button, int Shift, float X, float Y) { PicSrcMouseDown(Button, Shift, X, Y); };

    PicDst.SetVisible(false);
    PicDst.SetBackColor(platform::Rgb(0, 0, 0));
    PicDst.ScaleMode = platform::ScaleMode::Pixels;
    PicDst.HandCursor = true;
    PicDst.MouseDown = [this](int Button, int Shift, float X, float Y) { PicDstMouseDown(Button, Shift, X, Y); };

    for (int page = 0; page < PageCount; ++page) {
        auto holder = std::make_unique<platform::PictureHolder>(*this);
        holder->SetVisible(false);
        // Decoded when the page is first turned to, and given back when the window unloads.
        holder->SetPictureFile(PageFile(page));
        pages_[static_cast<std::size_t>(page)] = std::move(holder);
    }
}

void FrmTutorial::OnLoad()
{
    const services::ScreenLayout& layout = windows_.Module().Layout;
    layout.ScaleControl(*this);
    layout.CenterForm(*this);
    layout.ScaleControl(PicDst);
    layout.ScaleControl(PicSrc);
    CoverWindow(PicSrc, *this);
    CoverWindow(PicDst, *this);
}

void FrmTutorial::OnActivate()
{
    PageNo = 0;
    PicSrc.SetPicture(ImgTutorial(0).Picture());
    PicSrc.SetVisible(true);
}

void FrmTutorial::Click()
{
    if (PageNo < LastPage) {
        ++PageNo;
        PicDst.SetPicture(ImgTutorial(PageNo).Picture());
        services::SharedModule& module = windows_.Module();
        const auto effect =
            static_cast<std::int16_t>(FirstPageEffect + static_cast<int>(PageEffectChoices * module.NextRandom()));
        module.Transitions.PictureTransition(PicDst, PicSrc, effect, PageStepDelay);
    } else {
        windows_.Title().Show();
        // The window stays alive until this handler is over; the next use makes it anew.
        Unload();
        windows_.TutorialUnloaded();
    }
}

void FrmTutorial::OnKeyPress(std::int16_t KeyAscii)
{
    if (KeyAscii == KeyAsciiEscape) {
        PageNo = LastPage;
    }
    Click();
}

// Button and Shift are not looked at: every mouse button turns the page.
void FrmTutorial::PicSrcMouseDown(int /*Button*/, int /*Shift*/, float X, float Y)
{
    if (PageNo == 0 && NameAreaLeft < X && X < NameAreaRight && NameAreaTop < Y && Y < NameAreaBottom) {
        App().MessageBox(u"is sad to say GOOD BYE to PIMOKO ... :~", u"The author ...",
                         platform::MessageIcon::Information);
    } else {
        Click();
    }
}

void FrmTutorial::PicDstMouseDown(int Button, int Shift, float X, float Y) { PicSrcMouseDown(Button, Shift, X, Y); }

} // namespace screens
