#include "screens/FrmTitle.h"

#include "screens/ProgramWindows.h"

namespace screens {

FrmTitle::FrmTitle(ProgramWindows& windows) : Form(windows.App(), platform::ScaleMode::Twips), windows_(windows)
{
    Design(800, 598);
}

} // namespace screens
