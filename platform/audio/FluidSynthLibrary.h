#pragma once

#include <fluidsynth.h>

namespace platform {

// The MIDI synthesiser's functions that the music uses. The library is loaded when the first
// music is made, not linked, for the same reason as the mixer: it brings libraries of its own
// that the first window need not wait for.
struct FluidSynthLibrary {
    decltype(&new_fluid_settings) NewSettings = nullptr;
    decltype(&delete_fluid_settings) DeleteSettings = nullptr;
    decltype(&fluid_settings_setnum) SetNumber = nullptr;
    decltype(&new_fluid_synth) NewSynth = nullptr;
    decltype(&delete_fluid_synth) DeleteSynth = nullptr;
    decltype(&fluid_synth_sfload) LoadSoundFont = nullptr;
    decltype(&fluid_synth_set_gain) SetGain = nullptr;
    decltype(&fluid_synth_system_reset) Reset = nullptr;
    decltype(&fluid_synth_write_s16) WriteS16 = nullptr;
    decltype(&fluid_synth_get_active_voice_count) ActiveVoiceCount = nullptr;
    decltype(&new_fluid_player) NewPlayer = nullptr;
    decltype(&delete_fluid_player) DeletePlayer = nullptr;
    decltype(&fluid_player_add_mem) AddMidiData = nullptr;
    decltype(&fluid_player_play) Play = nullptr;
    decltype(&fluid_player_get_status) PlayerStatus = nullptr;
    decltype(&fluid_player_get_current_tick) CurrentTick = nullptr;
    decltype(&fluid_player_get_total_ticks) TotalTicks = nullptr;
    // The thread count of the OpenMP runtime the synthesiser loads its samples with, when it
    // was built with one; none otherwise.
    void (*SetOpenMpThreads)(int) = nullptr;

    // Loaded at the first call and kept for the run; none when the library or any of these
    // functions is missing.
    static const FluidSynthLibrary* Load();
};

} // namespace platform
