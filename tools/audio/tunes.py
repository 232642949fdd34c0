#!/usr/bin/python3
"""Our three tunes, written as MIDI files into resources/MEDIA/:

    /usr/bin/python3 tools/audio/tunes.py

"TITLE" plays (repeated) on the title menu, "GAME" (repeated) during a game, "END" once on the
result screen. Each ends on a full bar so a repeat joins cleanly.
"""

import os
import sys

import midi
from midi import EIGHTH, Track, melody, note_number

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
MEDIA = os.path.join(ROOT, "resources", "MEDIA")
BAR = 8 * EIGHTH
DRUMS = 9  # the General MIDI percussion channel

CHORDS = {  # root, third, fifth below middle C's octave
    "C": ("C3", "E3", "G3"), "Am": ("A2", "C3", "E3"), "F": ("F2", "A2", "C3"),
    "G": ("G2", "B2", "D3"), "Dm": ("D3", "F3", "A3"), "Em": ("E3", "G3", "B3"),
    "E": ("E3", "G#3", "B3"),
}


def arpeggios(track, chords, velocity=62):
    """Eighth-note broken chords: root, fifth, octave, third, twice a bar."""
    for bar, chord in enumerate(chords):
        root, third, fifth = (note_number(n) for n in CHORDS[chord])
        pattern = [root, fifth, root + 12, third + 12] * 2
        for i, pitch in enumerate(pattern):
            track.note(bar * BAR + i * EIGHTH, EIGHTH, pitch, velocity)


def pads(track, chords, velocity=58):
    for bar, chord in enumerate(chords):
        for name in CHORDS[chord]:
            track.note(bar * BAR, BAR - 20, note_number(name) + 12, velocity)


def bass_line(track, chords, pattern, velocity=84):
    """`pattern`: (eighth in the bar, length in eighths, octave shift) for each bass note."""
    for bar, chord in enumerate(chords):
        root = note_number(CHORDS[chord][0]) - 12
        for at, length, shift in pattern:
            track.note(bar * BAR + at * EIGHTH, length * EIGHTH - 20, root + shift, velocity)


def drum_pattern(track, bars, hits):
    """`hits`: (drum note, eighths in the bar where it sounds, velocity)."""
    for bar in range(bars):
        for drum, eighths, velocity in hits:
            for at in eighths:
                track.note(bar * BAR + at * EIGHTH, EIGHTH // 2, drum, velocity)


def title():
    a = "E5/2 G5/2 A5/3 G5/1  E5/2 D5/2 C5/4  D5/2 E5/2 G5/2 A5/2  G5/6 r/2"
    a2 = "E5/2 G5/2 A5/3 C6/1  A5/2 G5/2 E5/4  D5/2 E5/2 G5/2 E5/2  C5/6 r/2"
    b = "A5/2 C6/2 D6/3 C6/1  A5/2 G5/2 A5/4  G5/2 E5/2 D5/2 E5/2  G5/6 r/2"
    chords = ["C", "Am", "F", "G", "C", "Am", "G", "C", "F", "Am", "F", "G", "C", "Am", "G", "C"]
    flute = Track(0, 73, 100, "Flute")
    melody(flute, 0, " ".join([a, a2, b, a2]))
    guitar = Track(1, 24, 80, "Guitar")
    arpeggios(guitar, chords)
    bass = Track(2, 32, 90, "Bass")
    bass_line(bass, chords, [(0, 3, 0), (3, 1, 7), (4, 4, 0)])
    drums = Track(DRUMS, None, 70, "Drums")
    drum_pattern(drums, len(chords), [(36, [0, 4], 70), (42, range(0, 8, 2), 40),
                                      (37, [6], 45)])
    return 112, [flute, guitar, bass, drums], len(chords) * BAR


def game():
    a = ("A4/1 C5/1 E5/1 A5/1 G5/1 E5/1 D5/1 E5/1  C5/1 D5/1 E5/1 G5/1 E5/2 D5/2  "
         "A4/1 C5/1 E5/1 A5/1 C6/1 A5/1 G5/1 E5/1  D5/2 E5/2 A4/4")
    b = ("F5/1 E5/1 D5/1 C5/1 D5/2 E5/2  G5/1 E5/1 D5/1 C5/1 A4/4  "
         "F5/1 G5/1 A5/1 C6/1 A5/2 G5/2  E5/4 E5/2 r/2")
    chords_a = ["Am", "C", "Am", "G"]
    chords_b = ["F", "Am", "F", "E"]
    chords = chords_a + chords_a + chords_b + chords_a
    lead = Track(0, 13, 105, "Xylophone")
    melody(lead, 0, " ".join([a, a, b, a]), velocity=100, legato=0.8)
    pad = Track(1, 48, 70, "Strings")
    pads(pad, chords)
    bass = Track(2, 38, 95, "Synth bass")
    bass_line(bass, chords, [(i, 1, 12 if i % 2 else 0) for i in range(8)], velocity=90)
    drums = Track(DRUMS, None, 85, "Drums")
    drum_pattern(drums, len(chords), [(36, [0, 3, 4], 90), (38, [2, 6], 80),
                                      (42, range(8), 50)])
    return 140, [lead, pad, bass, drums], len(chords) * BAR


def end():
    tune = "G4/1 C5/1 E5/1 G5/3 E5/1 G5/1  A5/4 G5/4  F5/2 E5/2 D5/2 B4/2  C5/8"
    brass = Track(0, 61, 105, "Brass")
    melody(brass, 0, tune, velocity=100)
    # The last chord, held under the final note.
    for name in ("E4", "G4"):
        brass.note(3 * BAR, BAR - 20, note_number(name), 80)
    strings = Track(1, 48, 80, "Strings")
    pads(strings, ["C", "F", "G", "C"])
    bass = Track(2, 32, 90, "Bass")
    bass_line(bass, ["C", "F", "G", "C"], [(0, 4, 0), (4, 4, 0)])
    drums = Track(DRUMS, None, 80, "Drums")
    drums.note(0, EIGHTH, 49, 70)
    drums.note(3 * BAR, EIGHTH, 49, 90)
    drums.note(3 * BAR, EIGHTH, 36, 90)
    return 96, [brass, strings, bass, drums], 4 * BAR + 2 * EIGHTH


def main():
    os.makedirs(MEDIA, exist_ok=True)
    for name, compose in (("TITLE", title), ("GAME", game), ("END", end)):
        bpm, tracks, length = compose()
        path = os.path.join(MEDIA, name + ".MID")
        midi.write(path, bpm, name.title(), tracks, length)
        seconds = length / midi.TICKS_PER_QUARTER * 60 / bpm
        print(f"{name}.MID: {os.path.getsize(path)} bytes, {seconds:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
