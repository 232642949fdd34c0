#pragma once

#include "platform/audio/FluidSynthLibrary.h"

#include <cstdint>
#include <memory>

namespace platform {

// The one General MIDI synthesiser of the run, with its sound font loaded. Loading the sound font
// takes most of the time and memory that music costs, so it is made once, at the first music,
// and every track after is only a new player on it.
class MidiSynthesizer {
public:
    // The mixer's sound font (the first of its list that loads), at the given rate; none when
    // the library is missing or no sound font loads.
    static std::unique_ptr<MidiSynthesizer> Make(int sampleRate);

    MidiSynthesizer(const FluidSynthLibrary& library, fluid_settings_t* settings, fluid_synth_t* synth);
    ~MidiSynthesizer();
    MidiSynthesizer(const MidiSynthesizer&) = delete;
    MidiSynthesizer& operator=(const MidiSynthesizer&) = delete;

    const FluidSynthLibrary& Library() const { return library_; }
    fluid_synth_t* Synth() const { return synth_; }

    // Every note off, every channel's program and controllers as a fresh synthesiser has them,
    // so that a track starts as it would on one of its own.
    void Reset();
    // Fills the frames with 16-bit stereo, the two channels interleaved.
    void Render(std::int16_t* frames, int frameCount);
    // True while a note still sounds, its release included.
    bool IsSounding() const;

private:
    const FluidSynthLibrary& library_;
    fluid_settings_t* settings_;
    fluid_synth_t* synth_;
};

} // namespace platform
