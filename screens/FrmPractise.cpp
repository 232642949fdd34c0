#include "screens/FrmPractise.h"

#include "screens/ProgramWindows.h"

namespace screens {

FrmPractise::FrmPractise(ProgramWindows& windows) : Form(windows.App(), platform::ScaleMode::Pixels), windows_(windows)
{
    Design(800, 598);
}

} // namespace screens
