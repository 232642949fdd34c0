// The sound player with any file: what it takes goes to the mixer, on SDL's silent audio driver,
// and asks it for no more memory than the file's size allows (tools/fuzz.sh runs this harness
// with a limit on the size of one allocation, so that a larger one is a finding).

#include "FuzzInput.h"

#include "platform/audio/MixerDevice.h"
#include "platform/audio/MixerSoundPlayer.h"
#include "platform/audio/WaveFile.h"

namespace {

struct Player {
    Player()
    {
        // Read by SDL when the audio subsystem starts.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        device = std::make_unique<platform::MixerDevice>();
        fuzz::Require(device->IsOpen(), "the silent audio driver opens");
        sounds = std::make_unique<platform::MixerSoundPlayer>(*device);
    }

    fuzz::ScratchFolder folder;
    std::unique_ptr<platform::MixerDevice> device;
    std::unique_ptr<platform::MixerSoundPlayer> sounds;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Player player;
    const std::span<const std::uint8_t> bytes(data, size);
    if (platform::IsWholeWaveFile(bytes)) {
        fuzz::Require(size <= platform::MaxWaveFileBytes, "no sound larger than the limit");
    }
    player.sounds->PlayFile(player.folder.Write("SOUND.WAV", bytes));
    return 0;
}
