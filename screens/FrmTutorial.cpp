#include "screens/FrmTutorial.h"

#include "screens/ProgramWindows.h"

namespace screens {

FrmTutorial::FrmTutorial(ProgramWindows& windows) : Form(windows.App(), platform::ScaleMode::Twips), windows_(windows)
{
    Design(800, 598);
}

} // namespace screens
