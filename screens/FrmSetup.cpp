#include "screens/FrmSetup.h"

#include "screens/FrmClipArt.h"
#include "screens/FrmResult.h"
#include "screens/FrmTitle.h"
#include "screens/ProgramWindows.h"

#include "services/DoubleByteCharacters.h"
#include "services/MediaFiles.h"
#include "services/NumericValue.h"
#include "services/ProfileFile.h"
#include "services/SharedModule.h"
#include "services/TextEncoding.h"

#include "resources/BuiltInFiles.h"

#include <utility>

namespace screens {

namespace {

// The dialog as designed, in pixels at 15 twips to the pixel.
constexpr int DialogWidth = 480;
constexpr int DialogHeight = 320;

struct Place {
    int Left;
    int Top;
    int Width;
    int Height;
};

constexpr Place GameTimePlace{264, 96, 70, 37};
constexpr Place GameTimeUpPlace{360, 100, 33, 17};
constexpr Place GameTimeDnPlace{360, 116, 33, 17};
constexpr Place BgmPlace{264, 136, 70, 37};
constexpr Place BgmUpPlace{360, 140, 33, 17};
constexpr Place BgmDnPlace{360, 156, 33, 17};
constexpr Place SfxPlace{264, 180, 70, 37};
constexpr Place SfxUpPlace{360, 180, 33, 17};
constexpr Place SfxDnPlace{360, 196, 33, 17};
constexpr Place FontNamePlace{236, 228, 126, 25};
constexpr Place FontNameUpPlace{360, 220, 33, 17};
constexpr Place FontNameDnPlace{360, 236, 33, 17};
constexpr Place AboutPlace{160, 260, 65, 33};
constexpr Place OKPlace{256, 260, 65, 33};

// &H00FF80FF&, a light magenta.
constexpr platform::Color ValueColor = platform::Rgb(0xFF, 0x80, 0xFF);
const platform::Font ValueFont{u"Arial", 24.0f, true};
const platform::Font FontNameFont{u"Arial", 12.0f, false};

constexpr int MusicRepeatInterval = 1000;

// The smallest screen the 800 x 600 screens fit on, in whole pixels.
constexpr int MinScreenWidth = 800;
constexpr int MinScreenHeight = 600;

// Limits and step of the game length, in seconds.
constexpr double LongestGameTime = 600;
constexpr double ShortestGameTime = 15;
constexpr double GameTimeStep = 5;

constexpr std::u16string_view SettingsSection = u"Common";
constexpr std::u16string_view ProgramTitle = u"Dravik";
constexpr std::u16string_view AlreadyRunningMessage = u"Dravik is already running";
constexpr std::u16string_view ScreenTooSmallMessage =
    u"Dravik requires minimum screen size of 800 x 600, please change it in Screen's property before running Dravik";
// The articles, prompts and candidates are traditional Chinese. The package named holds the font
// that a chosen font's missing characters are borrowed from, which has nearly every Big5
// character. Two lines, joined as the About box's are, so that the box fits an 800-pixel screen.
constexpr std::u16string_view NoChineseFontLine = u"Dravik needs a font with traditional Chinese characters.";
constexpr std::u16string_view InstallChineseFontLine =
    u"Please install one (the Debian package fonts-arphic-uming) before running Dravik.";
// The status the program ends with when it cannot show its texts.
constexpr int NoChineseFontStatus = 2;
constexpr std::int16_t DefaultArticleEntry = 21;
constexpr std::u16string_view AboutTitle = u"Copyrights Information";
constexpr std::u16string_view AboutProgramLine = u"Dravik Version 1.24  Copyright (C) the Dravik developers";
constexpr std::u16string_view AboutMusicLine =
    u"Background music Copyright (C) the Dravik developers, for Dravik alone";

void DesignLabel(platform::Label& label, const Place& place)
{
    label.Design(place.Left, place.Top, place.Width, place.Height);
}

void DesignValueLabel(platform::Label& label, const Place& place, std::u16string caption, const platform::Font& font)
{
    DesignLabel(label, place);
    label.SetAlignment(platform::Alignment::Center);
    label.SetForeColor(ValueColor);
    label.SetFont(font);
    label.SetCaption(std::move(caption));
}

void DesignHotArea(platform::Label& label, const Place& place)
{
    DesignLabel(label, place);
    label.HandCursor = true;
}

void DropNulAtEnd(std::u16string& text)
{
    if (!text.empty() && text.back() == u'\0') {
        text.pop_back();
    }
}

// "ON" becomes "OFF"; anything else (also "on") becomes "ON".
std::u16string ToggledSwitch(const std::u16string& caption) { return caption == u"ON" ? u"OFF" : u"ON"; }

} // namespace

FrmSetup::FrmSetup(ProgramWindows& windows)
    : Form(windows.App(), platform::ScaleMode::Twips, platform::BorderStyle::FixedSingle), windows_(windows)
{
    Design(DialogWidth, DialogHeight);
    SetPicture(resources::BuiltInPicture("SETUP.BMP"));
    DesignControls();
    TmrMMBGM.SetInterval(MusicRepeatInterval);

    // The live settings and the music repeat belong to this window for the whole run.
    services::SharedModule& module = windows_.Module();
    module.Live = this;
    module.Music.SetRepeatTimer(&TmrMMBGM);
    TmrMMBGM.Tick = [&module] { module.Music.RepeatBgmStep(); };
}

FrmSetup::~FrmSetup()
{
    services::SharedModule& module = windows_.Module();
    module.Music.SetRepeatTimer(nullptr);
    module.Live = nullptr;
}

void FrmSetup::DesignControls()
{
    DesignValueLabel(LblGameTime, GameTimePlace, u"180", ValueFont);
    DesignValueLabel(LblBGM, BgmPlace, u"ON", ValueFont);
    DesignValueLabel(LblSFX, SfxPlace, u"ON", ValueFont);
    DesignValueLabel(LblFontName, FontNamePlace, u"", FontNameFont);
    DesignHotArea(LblGameTimeUp, GameTimeUpPlace);
    DesignHotArea(LblGameTimeDn, GameTimeDnPlace);
    DesignHotArea(LblBGMUp, BgmUpPlace);
    DesignHotArea(LblBGMDn, BgmDnPlace);
    DesignHotArea(LblSFXUp, SfxUpPlace);
    DesignHotArea(LblSFXDn, SfxDnPlace);
    DesignHotArea(LblFontNameUp, FontNameUpPlace);
    DesignHotArea(LblFontNameDn, FontNameDnPlace);
    DesignHotArea(LblAbout, AboutPlace);
    DesignHotArea(LblOK, OKPlace);

    LblOK.Click = [this] { LblOKClick(); };
    LblAbout.Click = [this] { LblAboutClick(); };
    LblBGMUp.Click = [this] { LblBGMUpClick(); };
    LblBGMDn.Click = [this] { LblBGMDnClick(); };
    LblSFXUp.Click = [this] { LblSFXUpClick(); };
    LblSFXDn.Click = [this] { LblSFXDnClick(); };
    LblGameTimeUp.MouseDown = [this](int b, int s, float x, float y) { LblGameTimeUpMouseDown(b, s, x, y); };
    LblGameTimeDn.MouseDown = [this](int b, int s, float x, float y) { LblGameTimeDnMouseDown(b, s, x, y); };
    LblFontNameUp.MouseDown = [this](int b, int s, float x, float y) { LblFontNameUpMouseDown(b, s, x, y); };
    LblFontNameDn.MouseDown = [this](int b, int s, float x, float y) { LblFontNameDnMouseDown(b, s, x, y); };
    // Both presses of a double click on a step area count.
    LblGameTimeUp.DblClick = [this] { LblGameTimeUpMouseDown(0, 0, 0, 0); };
    LblGameTimeDn.DblClick = [this] { LblGameTimeDnMouseDown(0, 0, 0, 0); };
    LblFontNameUp.DblClick = [this] { LblFontNameUpMouseDown(0, 0, 0, 0); };
    LblFontNameDn.DblClick = [this] { LblFontNameDnMouseDown(0, 0, 0, 0); };
}

// The start-up: it either runs to its end, and the dialog then shows, or ends the program.
void FrmSetup::OnLoad()
{
    services::SharedModule& module = windows_.Module();
    module.AppPath = windows_.Facts().ProgramFolder;
    if (module.AppPath.empty() || module.AppPath.back() != '/') {
        module.AppPath += '/';
    }
    module.CrLf = u"\r\n";
    module.ScaleFactor = App().TwipsPerPixel() / 15.0f;
    if (RefuseSecondInstance() || RefuseSmallScreen() || RefuseWithoutChineseFont()) {
        return;
    }
    ReadSettings();
    ListInstalledFonts();
    SortFontNames();
    ChooseFont();
    LayOutDialog();
    LoadMediaPictures();
}

bool FrmSetup::RefuseSecondInstance()
{
    if (!windows_.Facts().PreviousInstanceRunning) {
        return false;
    }
    App().MessageBox(AlreadyRunningMessage, ProgramTitle, platform::MessageIcon::Exclamation);
    App().End();
    return true;
}

// Whole pixels are counted, so a screen of exactly 800 x 600 passes at every density.
bool FrmSetup::RefuseSmallScreen()
{
    const platform::ScreenMetrics& screen = App().Metrics();
    if (screen.WidthPixels >= MinScreenWidth && screen.HeightPixels >= MinScreenHeight) {
        return false;
    }
    App().MessageBox(ScreenTooSmallMessage, ProgramTitle, platform::MessageIcon::Exclamation);
    App().End();
    return true;
}

// Without a font that has the default article's characters every text of the training screens
// would be blank; the user is told why instead, and nothing is read or written.
bool FrmSetup::RefuseWithoutChineseFont()
{
    if (App().Text().HasFontCovering(windows_.Module().Texts.GetLangStr(DefaultArticleEntry))) {
        return false;
    }
    const std::u16string text =
        std::u16string(NoChineseFontLine) + windows_.Module().CrLf + std::u16string(InstallChineseFontLine);
    App().MessageBox(text, ProgramTitle, platform::MessageIcon::Exclamation);
    App().End(NoChineseFontStatus);
    return true;
}

void FrmSetup::ReadSettings()
{
    const services::SettingsReader& settings = windows_.Module().Settings;
    LblGameTime.SetCaption(settings.GetIniStr(SettingsSection, u"GameTime"));
    LblBGM.SetCaption(settings.GetIniStr(SettingsSection, u"BGM"));
    LblSFX.SetCaption(settings.GetIniStr(SettingsSection, u"SFX"));
    LblFontName.SetCaption(settings.GetIniStr(SettingsSection, u"Font"));

    if (LblGameTime.Caption().empty()) {
        LblGameTime.SetCaption(u"180");
    }
    if (LblBGM.Caption().empty()) {
        LblBGM.SetCaption(u"ON");
    }
    if (LblSFX.Caption().empty()) {
        LblSFX.SetCaption(u"ON");
    }
    if (LblFontName.Caption().empty()) {
        LblFontName.SetCaption(u"SYSTEM");
    }

    // A text within the limits stays as read ("20sec" too); one that is no number becomes "15".
    if (services::NumericValue(LblGameTime.Caption()) > LongestGameTime) {
        LblGameTime.SetCaption(u"600");
    }
    if (services::NumericValue(LblGameTime.Caption()) < ShortestGameTime) {
        LblGameTime.SetCaption(u"15");
    }

    std::u16string fontName = LblFontName.Caption();
    DropNulAtEnd(fontName);
    LblFontName.SetCaption(std::move(fontName));
}

void FrmSetup::ListInstalledFonts()
{
    FontNameCount = 0;
    FontIndex = 0;
    for (std::u16string& name : App().Text().InstalledFontNames()) {
        // Names beyond the array's room are left out rather than written past its end.
        if (FontNameCount == FontNamesCapacity) {
            break;
        }
        // A name beginning with "@" is a font for vertical writing.
        if (!name.empty() && name.front() == u'@') {
            continue;
        }
        DropNulAtEnd(name);
        FontNames[FontNameCount] = std::move(name);
        ++FontNameCount;
    }
}

// A bubble sort on purpose: equal names keep their order and duplicates stay, and the names
// compare by their code units, so Latin names come before Chinese ones, capitals before small.
void FrmSetup::SortFontNames()
{
    for (int i = FontNameCount - 2; i >= 0; --i) {
        for (int j = 0; j <= i; ++j) {
            if (FontNames[j] > FontNames[j + 1]) {
                std::swap(FontNames[j], FontNames[j + 1]);
            }
        }
    }
}

// The saved font when it is installed, else the first font with a Chinese name, else the first.
// Without any font at all the name is empty and the arrows do nothing.
void FrmSetup::ChooseFont()
{
    int chosen = -1;
    for (int i = 0; i < FontNameCount && chosen < 0; ++i) {
        if (FontNames[i] == LblFontName.Caption()) {
            chosen = i;
        }
    }
    for (int i = 0; i < FontNameCount && chosen < 0; ++i) {
        if (services::BeginsWithDoubleByteCharacter(FontNames[i])) {
            chosen = i;
        }
    }
    FontIndex = static_cast<std::int16_t>(chosen < 0 ? 0 : chosen);
    LblFontName.SetCaption(FontNames[FontIndex]);
}

// The labels' font sizes stay as designed.
void FrmSetup::LayOutDialog()
{
    const services::ScreenLayout& layout = windows_.Module().Layout;
    layout.ScaleControl(*this);
    layout.CenterForm(*this);
    for (platform::Label* label : {&LblAbout, &LblBGM, &LblBGMDn, &LblBGMUp, &LblFontName, &LblFontNameDn,
                                   &LblFontNameUp, &LblGameTime, &LblGameTimeDn, &LblGameTimeUp, &LblOK, &LblSFX,
                                   &LblSFXDn, &LblSFXUp}) {
        layout.ScaleControl(*label);
    }
}

// The title menu and the result screen are made, and load, only when their picture is there;
// the picture store is made in every case.
void FrmSetup::LoadMediaPictures()
{
    services::SharedModule& module = windows_.Module();
    const auto isPresent = [&module](std::string_view name) {
        return services::FindMediaFile(module, name, ".BMP").has_value();
    };
    if (isPresent("00000001")) {
        FrmTitle& title = windows_.Title();
        title.Load();
        module.PictureLoaded[1] = module.Media.LoadMediaPicture(title, "00000001");
    }
    FrmClipArt& clipArt = windows_.ClipArt();
    module.PictureLoaded[2] = module.Media.LoadMediaPicture(clipArt.ImgPractise, "00000002");
    module.PictureLoaded[3] = module.Media.LoadMediaPicture(clipArt.ImgGame, "00000003");
    if (isPresent("00000004")) {
        FrmResult& result = windows_.Result();
        result.Load();
        module.PictureLoaded[4] = module.Media.LoadMediaPicture(result, "00000004");
    }
}

// Every key that types a character closes the dialog; which key it was plays no part.
void FrmSetup::OnKeyPress(std::int16_t KeyAscii)
{
    if (KeyAscii != 0) {
        LblOKClick();
    }
}

void FrmSetup::LblOKClick()
{
    services::SharedModule& module = windows_.Module();
    // A file that cannot be written is passed over: the captions hold the choices for the run.
    const services::ProfileFile settingsFile(module.Settings.SettingsFilePath());
    settingsFile.WriteProfileString("Common", "GameTime", services::ToUtf8(LblGameTime.Caption()));
    settingsFile.WriteProfileString("Common", "BGM", services::ToUtf8(LblBGM.Caption()));
    settingsFile.WriteProfileString("Common", "SFX", services::ToUtf8(LblSFX.Caption()));
    settingsFile.WriteProfileString("Common", "Font", services::ToUtf8(LblFontName.Caption()));

    FrmClipArt& backdrop = windows_.ClipArt();
    backdrop.Move(0, 0, App().ScreenWidthTwips(), App().ScreenHeightTwips());
    backdrop.Show();
    windows_.Title().Show();
    Hide();
}

void FrmSetup::LblAboutClick()
{
    const services::SharedModule& module = windows_.Module();
    const std::u16string text = std::u16string(AboutProgramLine) + module.CrLf + std::u16string(AboutMusicLine);
    App().MessageBox(text, AboutTitle, platform::MessageIcon::Information);
}

void FrmSetup::LblBGMUpClick() { LblBGM.SetCaption(ToggledSwitch(LblBGM.Caption())); }
void FrmSetup::LblBGMDnClick() { LblBGM.SetCaption(ToggledSwitch(LblBGM.Caption())); }
void FrmSetup::LblSFXUpClick() { LblSFX.SetCaption(ToggledSwitch(LblSFX.Caption())); }
void FrmSetup::LblSFXDnClick() { LblSFX.SetCaption(ToggledSwitch(LblSFX.Caption())); }

// The button, the shift keys and the position play no part.
void FrmSetup::LblGameTimeUpMouseDown(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/)
{
    const auto v = static_cast<float>(services::NumericValue(LblGameTime.Caption()) + GameTimeStep);
    LblGameTime.SetCaption(v < LongestGameTime ? services::SingleToText(v) : u"600");
}

void FrmSetup::LblGameTimeDnMouseDown(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/)
{
    const auto v = static_cast<float>(services::NumericValue(LblGameTime.Caption()) - GameTimeStep);
    LblGameTime.SetCaption(v > ShortestGameTime ? services::SingleToText(v) : u"15");
}

// No wrap-around: up at the first name and down at the last do nothing.
void FrmSetup::LblFontNameUpMouseDown(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/)
{
    if (FontIndex > 0) {
        --FontIndex;
        LblFontName.SetCaption(FontNames[FontIndex]);
    }
}

void FrmSetup::LblFontNameDnMouseDown(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/)
{
    if (FontIndex < FontNameCount - 1) {
        ++FontIndex;
        LblFontName.SetCaption(FontNames[FontIndex]);
    }
}

} // namespace screens
