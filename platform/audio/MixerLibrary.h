#pragma once

namespace platform {

// Loads SDL_mixer now, ahead of the first sound, rather than at its first call; false when it
// cannot be loaded (the program then runs silent).
bool LoadMixerLibrary();

} // namespace platform
