"""A small writer of standard MIDI files (format 1): one tempo track, then one track per part."""

import struct

TICKS_PER_QUARTER = 480
EIGHTH = TICKS_PER_QUARTER // 2


def _vlq(value):
    """A MIDI variable-length quantity."""
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


NOTE_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note_number(name):
    """MIDI note number of a name such as "C4" (60), "F#5" or "Bb3"."""
    step = NOTE_STEPS[name[0]]
    rest = name[1:]
    if rest[0] in "#b":
        step += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + step


class Track:
    """Notes of one part on one channel, placed at absolute times in ticks."""

    def __init__(self, channel, program=None, volume=100, name=""):
        self.channel = channel
        self.events = []  # (tick, order, bytes): note offs sort before note ons at one tick
        self.name = name
        self.length = 0  # the track ends here at the earliest: a repeat keeps the last rest
        if program is not None:
            self.events.append((0, 0, bytes([0xC0 | channel, program])))
        self.events.append((0, 0, bytes([0xB0 | channel, 7, volume])))

    def note(self, tick, length, pitch, velocity=90):
        self.events.append((tick, 2, bytes([0x90 | self.channel, pitch, velocity])))
        self.events.append((tick + length, 1, bytes([0x80 | self.channel, pitch, 0])))

    def chunk(self):
        data = bytearray()
        if self.name:
            encoded = self.name.encode("ascii")
            data += b"\x00\xff\x03" + _vlq(len(encoded)) + encoded
        last = 0
        for tick, _, event in sorted(self.events, key=lambda e: (e[0], e[1])):
            data += _vlq(tick - last) + event
            last = tick
        data += _vlq(max(0, self.length - last)) + b"\xff\x2f\x00"
        return b"MTrk" + struct.pack(">I", len(data)) + bytes(data)


def tempo_track(bpm, name, length):
    micro = round(60_000_000 / bpm)
    encoded = name.encode("ascii")
    data = (b"\x00\xff\x03" + _vlq(len(encoded)) + encoded +
            b"\x00\xff\x51\x03" + micro.to_bytes(3, "big") +
            b"\x00\xff\x58\x04\x04\x02\x18\x08" +  # 4/4
            _vlq(length) + b"\xff\x2f\x00")
    return b"MTrk" + struct.pack(">I", len(data)) + data


def write(path, bpm, name, tracks, length):
    """`length` in ticks: every track ends there, so the piece lasts whole bars."""
    for track in tracks:
        track.length = length
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks) + 1, TICKS_PER_QUARTER)
    with open(path, "wb") as out:
        out.write(header + tempo_track(bpm, name, length) + b"".join(t.chunk() for t in tracks))


def melody(track, start, text, velocity=96, legato=0.92):
    """Writes a line given as "E5/2 G5/2 r/1 ..." (note or r for rest, length in eighths) and
    returns the tick after it."""
    tick = start
    for token in text.split():
        pitch, eighths = token.split("/")
        length = round(float(eighths) * EIGHTH)
        if pitch != "r":
            track.note(tick, round(length * legato), note_number(pitch), velocity)
        tick += length
    return tick
