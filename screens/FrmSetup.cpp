#include "screens/FrmSetup.h"

#include "screens/ProgramWindows.h"

#include "services/SharedModule.h"

namespace screens {

FrmSetup::FrmSetup(ProgramWindows& windows)
    : Form(windows.App(), platform::ScaleMode::Twips, platform::BorderStyle::FixedSingle), windows_(windows)
{
    Design(480, 320);
    LblGameTime.SetCaption(u"180");
    LblBGM.SetCaption(u"ON");
    LblSFX.SetCaption(u"ON");
    TmrMMBGM.SetInterval(1000);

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

} // namespace screens
