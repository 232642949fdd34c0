#!/usr/bin/env python3
"""Writes the fuzzing seeds, tests/fuzz/seeds/<harness>/: small valid inputs of each parser, made
here from nothing but this script. Run it again after changing it; inputs kept from findings
(named finding-*) stay as they are."""

import pathlib
import struct

ROOT = pathlib.Path(__file__).resolve().parent.parent / "tests" / "fuzz" / "seeds"


def write(harness, name, data):
    folder = ROOT / harness
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data)


# Pictures -----------------------------------------------------------------------------------

def bmp(width, height, bits, pixels, palette=(), header=40, compression=0, masks=None):
    """pixels: top row first; palette indexes or 0xRRGGBB. A negative height stores top down."""
    rows = abs(height)
    body = b""
    order = range(rows) if height < 0 else range(rows - 1, -1, -1)
    for y in order:
        row = pixels[y * width:(y + 1) * width]
        data = b""
        if bits <= 8:
            acc, n = 0, 0
            for v in row:
                acc = (acc << bits) | v
                n += bits
                if n == 8:
                    data += bytes([acc])
                    acc, n = 0, 0
            if n:
                data += bytes([acc << (8 - n)])
        else:
            for v in row:
                data += bytes([v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF])
                if bits == 32:
                    data += b"\x7f"
        data += b"\0" * (-len(data) % 4)
        body += data
    if header == 12:
        info = struct.pack("<IHHHH", 12, width, rows, 1, bits)
        pal = b"".join(bytes([c & 0xFF, (c >> 8) & 0xFF, c >> 16]) for c in palette)
    else:
        info = struct.pack("<IiiHHIIiiII", header, width, height, 1, bits, compression, len(body), 2835, 2835,
                           len(palette), 0)
        if masks is not None or header > 40:
            info += struct.pack("<III", *(masks or (0xFF0000, 0xFF00, 0xFF)))
        info += b"\0" * (header - len(info)) if header > len(info) else b""
        pal = b"".join(bytes([c & 0xFF, (c >> 8) & 0xFF, c >> 16, 0]) for c in palette)
    offset = 14 + len(info) + len(pal)
    return b"BM" + struct.pack("<IHHI", offset + len(body), 0, 0, offset) + info + pal + body


write("PictureDecoder", "one-bit-9x2.bmp", bmp(9, 2, 1, [0, 1] * 9, palette=(0x000000, 0xFFFFFF)))
write("PictureDecoder", "four-bit-3x3.bmp", bmp(3, 3, 4, list(range(9)), palette=[i * 0x111111 for i in range(16)]))
write("PictureDecoder", "eight-bit-4x2.bmp", bmp(4, 2, 8, [0, 1, 2, 3, 3, 2, 1, 0],
                                                 palette=(0xFF0000, 0x00FF00, 0x0000FF, 0x808000)))
write("PictureDecoder", "24-bit-2x2.bmp", bmp(2, 2, 24, [0xFF0000, 0x00FF00, 0x0000FF, 0x123456]))
write("PictureDecoder", "32-bit-top-down-3x1.bmp", bmp(3, -1, 32, [0x010203, 0x405060, 0xA0B0C0]))
write("PictureDecoder", "32-bit-bit-fields-v4-2x1.bmp", bmp(2, 1, 32, [0xFFFFFF, 0], header=108, compression=3))
write("PictureDecoder", "core-header-1-bit-2x2.bmp", bmp(2, 2, 1, [0, 1, 1, 0], palette=(0x000080, 0xC0C0C0),
                                                         header=12))

# MIDI ---------------------------------------------------------------------------------------

def varlen(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append((value & 0x7F) | 0x80)
        value >>= 7
    return bytes(reversed(out))


def chunk(kind, body):
    return kind + struct.pack(">I", len(body)) + body


def track(*events):
    return chunk(b"MTrk", b"".join(varlen(d) + bytes(e) for d, e in events) + b"\x00\xff\x2f\x00")


def midi(fmt, division, *tracks):
    return chunk(b"MThd", struct.pack(">HHH", fmt, len(tracks), division)) + b"".join(tracks)


write("MidiLength", "format-0-one-note.mid", midi(0, 96, track((0, [0xC0, 19]), (0, [0x90, 60, 100]),
                                                               (96, [0x80, 60, 0]))))
write("MidiLength", "format-1-tempo-and-running-status.mid",
      midi(1, 480, track((0, [0xFF, 0x51, 3, 0x07, 0xA1, 0x20]), (960, [0xFF, 0x51, 3, 0x03, 0xD0, 0x90])),
           track((0, [0x90, 60, 90]), (240, [60, 0]), (0, [62, 90]), (240, [62, 0]),
                 (0, [0xF0, 3, 0x7E, 0x7F, 0xF7]))))
write("MidiLength", "smpte-25-frames.mid", midi(0, 0xE728, track((0, [0x90, 64, 80]), (1000, [0x80, 64, 0]))))
write("MidiLength", "unknown-chunk-skipped.mid",
      chunk(b"MThd", struct.pack(">HHH", 0, 1, 96)) + chunk(b"XFIH", b"abc") + track((0, [0x90, 60, 1]), (48, [0x80, 60, 0])))

# Sounds -------------------------------------------------------------------------------------

def wav(rate, channels, bits, frames, extra=b""):
    align = channels * bits // 8
    data = bytes((i * 7) & 0xFF for i in range(frames * align))
    fmt = chunk_le(b"fmt ", struct.pack("<HHIIHH", 1, channels, rate, rate * align, align, bits))
    body = b"WAVE" + fmt + extra + chunk_le(b"data", data)
    return b"RIFF" + struct.pack("<I", len(body)) + body


def chunk_le(kind, body):
    return kind + struct.pack("<I", len(body)) + body + (b"\0" if len(body) % 2 else b"")


write("WaveAcceptance", "16-bit-mono-44100.wav", wav(44100, 1, 16, 64))
write("WaveAcceptance", "8-bit-stereo-22050-with-list.wav", wav(22050, 2, 8, 48, chunk_le(b"LIST", b"INFOabc")))
write("WaveAcceptance", "16-bit-stereo-8000.wav", wav(8000, 2, 16, 40))

# Settings files: a byte for the section, a byte for the key, the value, then the file -------

def profile(section, key, value, file):
    value = value.encode()
    return bytes([section, key, len(value)]) + value + file


def utf16(text, big):
    return (b"\xfe\xff" if big else b"\xff\xfe") + text.encode("utf-16-be" if big else "utf-16-le")


SETTINGS = "[Common]\r\nGameTime=180\r\nBGM=ON\r\nSFX=OFF\r\nFont=細明體\r\n"
write("ProfileFile", "utf-8.ini", profile(0, 0, "240", SETTINGS.encode()))
write("ProfileFile", "utf-8-with-mark.ini", profile(1, 3, "標楷體", b"\xef\xbb\xbf" + SETTINGS.encode()))
write("ProfileFile", "utf-16-little-endian.ini", profile(0, 1, "OFF", utf16(SETTINGS, False)))
write("ProfileFile", "utf-16-big-endian.ini", profile(0, 2, "ON", utf16(SETTINGS, True)))
write("ProfileFile", "no-file.ini", profile(0, 0, "180", b""))
write("ProfileFile", "other-sections.ini",
      profile(2, 4, " 60 ", b"; mine\n[Window]\nGameTime=1\n\n[Common]\nBGM=OFF\n\n\n[Other]\nX=1"))

# Articles -----------------------------------------------------------------------------------

POEM = "床前明月光，\r\n疑是地上霜。\r\nA b 1\r\n"
write("ArticleLoader", "utf-16-text.b5", utf16(POEM, False))
write("ArticleLoader", "mark-only.b5", b"\xff\xfe")
write("ArticleLoader", "odd-length.b5", utf16("月光", False) + b"\x41")
write("ArticleLoader", "ascii-only.b5", utf16("Hello, world\r\n", False))

# UTF-8 --------------------------------------------------------------------------------------

write("Utf8", "chinese.txt", "遊戲設定 字型".encode())
write("Utf8", "accents-and-star.txt", "é★ ～".encode())
write("Utf8", "beyond-the-plane.txt", "\U0002A6A5x".encode())
write("Utf8", "broken-runs.txt", b"a\xe6\xa8z\xc0\xaf\xed\xa0\x80\xf4\x90\x80\x80\xff")

# Music commands: lines, each after a byte for the answer size and the clock -----------------

COMMANDS = [
    (2, 'open "/tmp/TITLE.MID" type sequencer alias bgm'),
    (5, "seek bgm to start"),
    (40, "play bgm notify"),
    (40, "set bgm time format milliseconds"),
    (40, "status bgm length"),
    (120, "status bgm position"),
    (3, "stop bgm"),
    (40, "status bgm position"),
    (0, "close bgm"),
    (1, 'open "C:\\\\MEDIA\\\\A \\"B\\".MID" type sequencer alias "two words"'),
    (9, 'play "two words"'),
]
write("MusicCommand", "every-command.txt", b"".join(bytes([c]) + t.encode() + b"\n" for c, t in COMMANDS))

# Engine operations: a byte choosing each, then its arguments --------------------------------

def key(k):
    return bytes([0]) + struct.pack("<H", k)


def text_op(op, units, extra=b""):
    return bytes([op]) + extra + bytes([len(units)]) + b"".join(struct.pack("<H", ord(u)) for u in units)


def walk(character, surname_first):
    return bytes([8]) + struct.pack("<H", ord(character)) + bytes([surname_first])


write("VantuKey", "type-and-page.bin", key(1) + key(3) + key(0) + key(0) + key(5) + bytes([1]) + key(0) + key(9) + key(0))
write("VantuKey", "lookups.bin", text_op(2, "床", b"\x01") + text_op(3, "13") + text_op(4, "明") + text_op(5, "前") +
      bytes([6]) + bytes([7]) + struct.pack("<H", ord("7")))
write("VantuKey", "walks.bin", walk("床", 0) + walk("明", 1) + walk("，", 0) + walk("李", 1) + walk("A", 0))
