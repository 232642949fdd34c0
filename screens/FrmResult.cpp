#include "screens/FrmResult.h"

#include "screens/FrmTitle.h"
#include "screens/ProgramWindows.h"

#include "services/SharedModule.h"

#include "platform/toolkit/Application.h"
#include "resources/BuiltInFiles.h"

namespace screens {

namespace {

// The score labels: 4000 x 3600 twips (about 267 x 240 pixels), the shadow 4 pixels right and down.
constexpr int ScoreLeft = 344;
constexpr int ScoreTop = 200;
constexpr int ShadowOffset = 4;
constexpr float ScoreWidthTwips = 4000;
constexpr float ScoreHeightTwips = 3600;
constexpr float ScorePoints = 144;
constexpr platform::Color ScoreColor = platform::Rgb(192, 255, 255);
constexpr platform::Color ShadowColor = platform::Rgb(0, 0, 0);
constexpr const char16_t* ScoreBeforeFirstGame = u"88";

void DesignScoreLabel(platform::Label& label, int left, int top, platform::Color color)
{
    label.Design(left, top, 0, 0);
    label.SetWidth(ScoreWidthTwips);
    label.SetHeight(ScoreHeightTwips);
    label.SetCaption(ScoreBeforeFirstGame);
    label.SetForeColor(color);
    label.SetAlignment(platform::Alignment::Center);
    label.SetFont(platform::Font{u"Arial", ScorePoints, true});
}

} // namespace

FrmResult::FrmResult(ProgramWindows& windows) : Form(windows.App(), platform::ScaleMode::Twips), windows_(windows)
{
    Design(800, 598);
    SetPicture(resources::BuiltInPicture("RESULT.BMP"));
    HandCursor = true; // the pointing hand over the whole window
    DesignScoreLabel(LblCPMBG, ScoreLeft + ShadowOffset, ScoreTop + ShadowOffset, ShadowColor);
    DesignScoreLabel(LblCPM, ScoreLeft, ScoreTop, ScoreColor);
}

void FrmResult::OnLoad()
{
    const services::ScreenLayout& layout = windows_.Module().Layout;
    layout.ScaleControl(*this);
    layout.CenterForm(*this);
    layout.ApplyFont(LblCPM);
    layout.ApplyFont(LblCPMBG);
    layout.ScaleControl(LblCPM);
    layout.ScaleControl(LblCPMBG);
    cpmPlace_ = {LblCPM.Left(), LblCPM.Width()};
    cpmShadowPlace_ = {LblCPMBG.Left(), LblCPMBG.Width()};
}

void FrmResult::OnActivate()
{
    MakeRoomForScore();
    // Once: the game screen stopped the game music and its repeat just before.
    windows_.Module().Music.PlayBgm("END", false);
}

// Any key, whatever it is and whatever Shift, Ctrl and Alt do.
void FrmResult::OnKeyDown(int /*KeyCode*/, int /*Shift*/)
{
    windows_.Title().Show();
    Hide();
}

// A score of three digits is wider at 144 points than its labels: they widen about their
// centres until the whole number shows, in the panel of the background that is wider than they
// are. A score that fits (two digits always do) keeps the labels as designed.
void FrmResult::MakeRoomForScore()
{
    FitCaption(LblCPM, cpmPlace_);
    FitCaption(LblCPMBG, cpmShadowPlace_);
}

void FrmResult::FitCaption(platform::Label& label, const LabelPlace& place)
{
    const float textWidth =
        static_cast<float>(App().Text().MeasureText(label.Caption(), label.Font(), App().TwipsPerPixel()).Width) *
        App().TwipsPerPixel();
    if (textWidth > place.Width) {
        label.SetLeft(place.Left - (textWidth - place.Width) / 2);
        label.SetWidth(textWidth);
    } else {
        label.SetLeft(place.Left);
        label.SetWidth(place.Width);
    }
}

} // namespace screens
