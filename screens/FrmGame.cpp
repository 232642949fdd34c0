#include "screens/FrmGame.h"

#include "screens/ProgramWindows.h"

namespace screens {

FrmGame::FrmGame(ProgramWindows& windows) : Form(windows.App(), platform::ScaleMode::Pixels), windows_(windows)
{
    Design(800, 598);
}

} // namespace screens
