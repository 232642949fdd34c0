#include "platform/audio/MidiSynthesizer.h"

#include <SDL_mixer.h>

namespace platform {

namespace {

// The mixer's own loudness for its MIDI music at full volume, so the music sounds as loud as
// it did when the mixer played it.
constexpr double MixerMusicGain = 1.2;

int SDLCALL LoadSoundFont(const char* path, void* context)
{
    auto& synthesizer = *static_cast<MidiSynthesizer*>(context);
    return synthesizer.Library().LoadSoundFont(synthesizer.Synth(), path, 1) != FLUID_FAILED ? 1 : 0;
}

} // namespace

std::unique_ptr<MidiSynthesizer> MidiSynthesizer::Make(int sampleRate)
{
    const FluidSynthLibrary* library = FluidSynthLibrary::Load();
    if (library == nullptr) {
        return nullptr;
    }
    fluid_settings_t* settings = library->NewSettings();
    if (settings == nullptr) {
        return nullptr;
    }
    library->SetNumber(settings, "synth.sample-rate", sampleRate);
    fluid_synth_t* synth = library->NewSynth(settings);
    if (synth == nullptr) {
        library->DeleteSettings(settings);
        return nullptr;
    }
    auto synthesizer = std::make_unique<MidiSynthesizer>(*library, settings, synth);
    // The samples load on this thread alone: a pool of one thread per core would stay for the
    // rest of the run, and for one sound font it loads no faster.
    if (library->SetOpenMpThreads != nullptr) {
        library->SetOpenMpThreads(1);
    }
    // The mixer knows where the sound font is (the one the device chose, or the user's own).
    if (Mix_EachSoundFont(LoadSoundFont, synthesizer.get()) == 0) {
        return nullptr;
    }
    library->SetGain(synth, static_cast<float>(MixerMusicGain));
    return synthesizer;
}

MidiSynthesizer::MidiSynthesizer(const FluidSynthLibrary& library, fluid_settings_t* settings,
                                 fluid_synth_t* synth)
    : library_(library), settings_(settings), synth_(synth)
{
}

MidiSynthesizer::~MidiSynthesizer()
{
    library_.DeleteSynth(synth_);
    library_.DeleteSettings(settings_);
}

void MidiSynthesizer::Reset()
{
    library_.Reset(synth_);
}

void MidiSynthesizer::Render(std::int16_t* frames, int frameCount)
{
    library_.WriteS16(synth_, frameCount, frames, 0, 2, frames, 1, 2);
}

bool MidiSynthesizer::IsSounding() const
{
    return library_.ActiveVoiceCount(synth_) > 0;
}

} // namespace platform
