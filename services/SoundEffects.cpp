#include "services/SoundEffects.h"

#include "services/MediaFiles.h"

namespace services {

void SoundEffects::PlaySfx(std::string_view Name)
{
    if (values_.SfxCaption() != u"ON") {
        return; // exactly "ON"; the file is not even looked for
    }
    const auto path = FindMediaFile(values_, Name, ".WAV");
    if (!path) {
        return;
    }
    player_.PlayFile(*path);
}

} // namespace services
