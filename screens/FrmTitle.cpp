#include "screens/FrmTitle.h"

#include "screens/FrmClipArt.h"
#include "screens/FrmGame.h"
#include "screens/FrmPractise.h"
#include "screens/FrmTutorial.h"
#include "screens/ProgramWindows.h"

#include "services/SharedModule.h"

#include "platform/toolkit/KeyCodes.h"
#include "resources/BuiltInFiles.h"

namespace screens {

namespace {

// The hot areas over the four menu words of the title picture, in design pixels.
constexpr int HotAreaTop = 512;
constexpr int HotAreaHeight = 57;
constexpr int TutorialLeft = 40;
constexpr int PractiseLeft = 240;
constexpr int GameLeft = 440;
constexpr int EndLeft = 640;
constexpr int HotAreaWidth = 113;
constexpr int GameHotAreaWidth = 121;

// The main keyboard row's 1, 2 and 3; the numeric keypad's digits have other codes.
constexpr int KeyOne = platform::KeyCode::Digit0 + 1;
constexpr int KeyTwo = platform::KeyCode::Digit0 + 2;
constexpr int KeyThree = platform::KeyCode::Digit0 + 3;

// The game choice, timed from the click: the title stays half a second, the game shows at two.
constexpr float PauseBeforeDissolve = 0.5f;
constexpr float GameChoiceLength = 2.0f;
constexpr float DissolveStepDelay = 0.0f;

void DesignHotArea(platform::Label& area, int left, int width)
{
    area.Design(left, HotAreaTop, width, HotAreaHeight);
    area.HandCursor = true;
}

void CoverWindow(platform::PictureBox& box, const platform::Form& window)
{
    box.Move(0, 0, window.Width(), window.Height());
}

} // namespace

FrmTitle::FrmTitle(ProgramWindows& windows) : Form(windows.App(), platform::ScaleMode::Twips), windows_(windows)
{
    Design(800, 598);
    SetPicture(resources::BuiltInPicture("TITLE.BMP"));

    DesignHotArea(LblTutorial, TutorialLeft, HotAreaWidth);
    DesignHotArea(LblPractise, PractiseLeft, HotAreaWidth);
    DesignHotArea(LblGame, GameLeft, GameHotAreaWidth);
    DesignHotArea(LblEnd, EndLeft, HotAreaWidth);
    LblTutorial.Click = [this] { LblTutorialClick(); };
    LblPractise.Click = [this] { LblPractiseClick(); };
    LblGame.Click = [this] { LblGameClick(); };
    LblEnd.Click = [this] { LblEndClick(); };

    for (platform::PictureBox* box : {&PicSrc, &PicDst}) {
        box->SetVisible(false);
        box->SetBackColor(platform::Rgb(255, 255, 255));
    }
    PicSrc.SetAutoRedraw(true);
}

void FrmTitle::OnLoad()
{
    const services::ScreenLayout& layout = windows_.Module().Layout;
    layout.ScaleControl(*this);
    layout.CenterForm(*this);
    layout.ScaleControl(LblEnd);
    layout.ScaleControl(LblGame);
    layout.ScaleControl(LblPractise);
    layout.ScaleControl(LblTutorial);
    CoverWindow(PicSrc, *this);
    CoverWindow(PicDst, *this);
}

void FrmTitle::OnActivate()
{
    // After a game transition they still cover the title with the game background.
    PicSrc.SetVisible(false);
    PicDst.SetVisible(false);
    // Starts from the beginning, also on the way back from the tutorial or practice.
    windows_.Module().Music.PlayBgm("TITLE", true);
}

void FrmTitle::OnKeyDown(int KeyCode, int /*Shift*/)
{
    switch (KeyCode) {
    case platform::KeyCode::Return:
        LblTutorialClick();
        break;
    case KeyOne:
        LblPractiseClick();
        break;
    case KeyTwo:
        LblGameClick();
        break;
    case KeyThree:
    case platform::KeyCode::Escape:
        LblEndClick();
        break;
    default:
        break;
    }
}

void FrmTitle::LblTutorialClick()
{
    windows_.Tutorial().Show();
    Hide();
}

void FrmTitle::LblPractiseClick()
{
    windows_.Practise().Show();
    Hide();
}

// No event of any window is handled from the click to the game screen: the pauses and the
// dissolves wait on the clock without handling events.
void FrmTitle::LblGameClick()
{
    services::SharedModule& module = windows_.Module();
    const float T = App().Clock().SecondsSinceMidnight();
    module.Music.StopBgm();
    module.Sfx.PlaySfx("00000001");
    PicDst.SetPicture(Picture());
    PicSrc.SetPicture({});
    module.Transitions.Delay(T, PauseBeforeDissolve);
    module.Transitions.PictureTransition(PicSrc, PicDst, services::PictureTransitions::RandomBlocks,
                                         DissolveStepDelay);
    PicSrc.SetPicture(windows_.ClipArt().ImgGame.Picture());
    PicDst.SetPicture({});
    module.Transitions.PictureTransition(PicSrc, PicDst, services::PictureTransitions::RandomBlocks,
                                         DissolveStepDelay);
    module.Transitions.Delay(T, GameChoiceLength);
    windows_.Game().Show();
    Hide();
}

// The program's only normal exit; the settings were written when the setup dialog closed.
void FrmTitle::LblEndClick()
{
    windows_.Module().Music.StopBgm();
    App().End();
}

} // namespace screens
