/*
 * Binds the synthesiser's functions at run time, so the program starts even where the library is
 * not installed. Load returns one shared table, or null, which callers must check for; the library
 * stays open for the run, keeping the pointers valid.
 */
#include "platform/audio/FluidSynthLibrary.h"

#include <dlfcn.h>

#include <cstring>
#include <optional>

namespace platform {

namespace {

constexpr const char* FluidSynthLibraryName = "libfluidsynth.so.3";

// Copies the address byte by byte because dlsym returns an object pointer, which standard C++ need
// not convert to a function pointer. A missing name leaves the function null and returns false.
template <class Function> bool Find(void* library, const char* name, Function& function)
{
    void* found = dlsym(library, name);
    static_assert(sizeof function == sizeof found);
    std::memcpy(&function, &found, sizeof function);
    return function != nullptr;
}

std::optional<FluidSynthLibrary> LoadLibrary()
{
    // RTLD_NOW resolves the symbols here, so a library that cannot be bound fails now and not in
    // the middle of the music.
    void* library = dlopen(FluidSynthLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        return std::nullopt;
    }
    FluidSynthLibrary functions;
    const bool found = Find(library, "new_fluid_settings", functions.NewSettings)
        && Find(library, "delete_fluid_settings", functions.DeleteSettings)
        && Find(library, "fluid_settings_setnum", functions.SetNumber)
        && Find(library, "new_fluid_synth", functions.NewSynth)
        && Find(library, "delete_fluid_synth", functions.DeleteSynth)
        && Find(library, "fluid_synth_sfload", functions.LoadSoundFont)
        && Find(library, "fluid_synth_set_gain", functions.SetGain)
        && Find(library, "fluid_synth_system_reset", functions.Reset)
        && Find(library, "fluid_synth_write_s16", functions.WriteS16)
        && Find(library, "fluid_synth_get_active_voice_count", functions.ActiveVoiceCount)
        && Find(library, "new_fluid_player", functions.NewPlayer)
        && Find(library, "delete_fluid_player", functions.DeletePlayer)
        && Find(library, "fluid_player_add_mem", functions.AddMidiData)
        && Find(library, "fluid_player_play", functions.Play)
        && Find(library, "fluid_player_get_status", functions.PlayerStatus)
        && Find(library, "fluid_player_get_current_tick", functions.CurrentTick)
        && Find(library, "fluid_player_get_total_ticks", functions.TotalTicks);
    if (!found) {
        return std::nullopt;
    }
    // Found among the library's own dependencies, when it has the runtime.
    Find(library, "omp_set_num_threads", functions.SetOpenMpThreads);
    // The thread setter may still be null here, as its lookup does not count towards success; test
    // it before calling.
    return functions;
}

} // namespace

const FluidSynthLibrary* FluidSynthLibrary::Load()
{
    // Initialised once, even with several threads calling. A failure is kept too, so later calls
    // do not try again.
    static const std::optional<FluidSynthLibrary> library = LoadLibrary();
    return library ? &*library : nullptr;
}

} // namespace platform
