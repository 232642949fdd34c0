#!/usr/bin/python3
"""Synthesises the five sound effects into resources/MEDIA/ (16-bit mono PCM WAV files).

    /usr/bin/python3 tools/audio/sounds.py

Everything is made from sine tones, a little noise and envelopes, so the files are ours and the
same on every run (the noise comes from a fixed-seed generator).
"""

import math
import os
import random
import struct
import sys
import wave

RATE = 22050
ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
MEDIA = os.path.join(ROOT, "resources", "MEDIA")


def note(name):
    """The frequency of a note such as "C5" or "F#4" (A4 = 440 Hz)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        steps, rest = steps + 1, rest[1:]
    return 440.0 * 2 ** ((steps + 12 * (int(rest) - 4)) / 12)


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def bell(freq, seconds, decay=6.0, attack=0.004, partials=((1, 1.0), (2, 0.35), (3, 0.12))):
    """A struck tone: a few harmonics under a fast attack and an exponential fade."""
    samples = []
    for i in range(int(RATE * seconds)):
        t = i / RATE
        envelope = min(1.0, t / attack) * math.exp(-decay * t)
        value = sum(level * math.sin(2 * math.pi * freq * k * t) for k, level in partials)
        samples.append(envelope * value)
    # A short fade at the very end keeps the cut silent.
    fade = min(len(samples), int(RATE * 0.01))
    for i in range(fade):
        samples[-1 - i] *= i / fade
    return samples


def buzz(freq, seconds, drop=0.0):
    """A soft square-like tone (odd harmonics), falling in pitch by `drop` of its frequency."""
    samples, phase = [], 0.0
    n = int(RATE * seconds)
    for i in range(n):
        t = i / RATE
        f = freq * (1 - drop * i / n)
        phase += 2 * math.pi * f / RATE
        value = sum(math.sin(k * phase) / k for k in (1, 3, 5, 7))
        envelope = min(1.0, t / 0.008) * min(1.0, (seconds - t) / 0.03)
        samples.append(0.8 * envelope * value)
    return samples


def mix(*tracks):
    """Adds tracks, each given as (start in seconds, samples)."""
    length = max(int(start * RATE) + len(s) for start, s in tracks)
    out = [0.0] * length
    for start, s in tracks:
        offset = int(start * RATE)
        for i, v in enumerate(s):
            out[offset + i] += v
    return out


def normalised(samples, peak=0.8):
    top = max(abs(v) for v in samples) or 1.0
    return [v * peak / top for v in samples]


def game_chosen():
    """A rising arpeggio that rings out: the game is about to begin."""
    notes = ["C5", "E5", "G5", "C6"]
    return mix(*[(0.09 * i, bell(note(n), 0.9 - 0.09 * i, decay=4.5)) for i, n in enumerate(notes)],
               (0.27, bell(note("E6"), 0.6, decay=5.0, partials=((1, 0.4),))))


def game_over():
    """Three falling notes and a low, soft chord: time is up."""
    falling = [(0.0, bell(note("G5"), 0.5, 5)), (0.16, bell(note("E5"), 0.5, 5)),
               (0.32, bell(note("C5"), 0.5, 5))]
    chord = [(0.5, bell(note(n), 1.0, 3.0, 0.01)) for n in ("C4", "G4", "C5")]
    return mix(*falling, *chord)


def key_click():
    """A short dry tick."""
    rng = random.Random(7)
    n = int(RATE * 0.03)
    samples = []
    for i in range(n):
        t = i / RATE
        envelope = math.exp(-t * 220)
        samples.append(envelope * (0.6 * math.sin(2 * math.pi * 1900 * t) +
                                   0.4 * (rng.random() * 2 - 1)))
    return samples


def right_character():
    """Two bright quick notes."""
    return mix((0.0, bell(note("E6"), 0.12, 14)), (0.07, bell(note("A6"), 0.3, 10)))


def wrong_key():
    """Two low falling buzzes."""
    return mix((0.0, buzz(190, 0.11, 0.1)), (0.14, buzz(160, 0.14, 0.12)))


SOUNDS = {
    "00000001": game_chosen,  # the game is chosen on the title menu
    "00000002": game_over,  # time up or early end
    "01000002": key_click,  # a digit that finishes no character, and the "." key
    "02000001": right_character,  # a character typed right
    "03000001": wrong_key,  # a wrong digit or a wrong or skipped character
}


def write_wav(path, samples):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", round(v * 32767)) for v in samples))


def main():
    os.makedirs(MEDIA, exist_ok=True)
    for name, make in SOUNDS.items():
        samples = silence(0.005) + normalised(make())
        write_wav(os.path.join(MEDIA, name + ".WAV"), samples)
        print(f"{name}.WAV: {len(samples) / RATE:.2f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
