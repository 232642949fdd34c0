#include "screens/FrmResult.h"

#include "screens/ProgramWindows.h"

namespace screens {

FrmResult::FrmResult(ProgramWindows& windows) : Form(windows.App(), platform::ScaleMode::Twips), windows_(windows)
{
    Design(800, 598);
}

} // namespace screens
