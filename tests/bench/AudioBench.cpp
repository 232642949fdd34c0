// What the sound services cost the user-interface thread: measuring a MIDI file, opening and
// starting a track (the title music starts afresh on every return to the title), and starting
// a sound effect. The audio runs on SDL's file-writing driver into /dev/null.

#include "platform/audio/MeasureMidiLength.h"
#include "platform/audio/MixerAudio.h"
#include "platform/audio/ShortPathName.h"

#include "../fixtures/FakeClock.h"
#include "../fixtures/MidiBytes.h"
#include "../fixtures/TempFolder.h"
#include "../fixtures/WavBytes.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

fixtures::Bytes LongMidiFile(int tracks, int notesPerTrack)
{
    fixtures::MidiTrack conductor;
    for (int i = 0; i < notesPerTrack; ++i) {
        conductor.Tempo(120, static_cast<std::uint32_t>(400000 + i % 7 * 10000));
    }
    fixtures::Bytes file = fixtures::MidiFile(1, 480, {conductor.End()});
    file[11] = static_cast<std::uint8_t>(tracks + 1);
    for (int t = 0; t < tracks; ++t) {
        fixtures::MidiTrack notes;
        for (int i = 0; i < notesPerTrack; ++i) {
            notes.Note(0, 120, static_cast<std::uint8_t>(40 + (i + t) % 40));
        }
        fixtures::AppendChunk(file, "MTrk", notes.End().Events());
    }
    return file;
}

void MeasureLongMidiFile(benchmark::State& state)
{
    const fixtures::Bytes file = LongMidiFile(16, 5000);
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::MeasureMidiLength(file));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations())
                            * static_cast<std::int64_t>(file.size()));
}
BENCHMARK(MeasureLongMidiFile)->Unit(benchmark::kMillisecond);

struct DiskAudio {
    DiskAudio()
    {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    }
    fixtures::FakeClock clock;
    fixtures::TempFolder folder;
};

// The commands of starting a named track, as the music service sends them.
void StartNamedTrack(benchmark::State& state)
{
    DiskAudio disk;
    const std::string title = disk.folder.Write("MEDIA/TITLE.MID", fixtures::MidiOfSeconds(60));
    const std::string open = "open " + platform::ShortPathName(title) + " type sequencer alias bgm";
    platform::MixerAudio audio(disk.clock);
    platform::MusicDevice& music = audio.Music();
    for (auto _ : state) {
        // The synthesiser takes what a start asks of it (a reset) on the audio thread, as it
        // renders; a start comes a while after the one before.
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        state.ResumeTiming();
        music.SendCommand("stop bgm", nullptr, 0);
        music.SendCommand("close bgm", nullptr, 0);
        music.SendCommand(open, nullptr, 0);
        music.SendCommand("seek bgm to start", nullptr, 0);
        music.SendCommand("play bgm notify", nullptr, 0);
    }
}
BENCHMARK(StartNamedTrack)->Unit(benchmark::kMillisecond);

void StartSoundEffect(benchmark::State& state)
{
    DiskAudio disk;
    const std::string sound =
        disk.folder.Write("MEDIA/02000001.WAV", fixtures::SquareWav(8000, 500));
    platform::MixerAudio audio(disk.clock);
    for (auto _ : state) {
        audio.Sounds().PlayFile(sound);
    }
}
BENCHMARK(StartSoundEffect)->Unit(benchmark::kMicrosecond);

// A sound after the device has rested: the device opens again before the sound starts, so this
// is the time from the call to the sound playing.
void StartSoundEffectAfterRest(benchmark::State& state)
{
    DiskAudio disk;
    const std::string sound =
        disk.folder.Write("MEDIA/02000001.WAV", fixtures::SquareWav(8000, 20));
    platform::MixerAudio audio(disk.clock);
    for (auto _ : state) {
        state.PauseTiming();
        while (!audio.RestIfSilent()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        state.ResumeTiming();
        audio.Sounds().PlayFile(sound);
    }
}
BENCHMARK(StartSoundEffectAfterRest)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
