"""Reads the character data the generator uses: Debian's Unihan files and the Big5 codec."""
import bz2
import glob

UNIHAN_GLOB = "/usr/share/unicode/Unihan_*.txt.bz2"
FIELDS = {"kCangjie", "kRSUnicode", "kTotalStrokes", "kFrequency", "kGradeLevel", "kHanyuPinlu",
          "kIICore", "kUnihanCore2020", "kFourCornerCode", "kMandarin", "kCompatibilityVariant"}


def ReadUnihan():
    """Character -> {field: value} for the fields above."""
    data = {}
    for path in sorted(glob.glob(UNIHAN_GLOB)):
        with bz2.open(path, "rt", encoding="utf-8") as lines:
            for line in lines:
                if line.startswith("#") or not line.strip():
                    continue
                code, field, value = line.rstrip("\n").split("\t", 2)
                if field in FIELDS:
                    data.setdefault(chr(int(code[2:], 16)), {})[field] = value
    return data


def ReadBig5Levels():
    """The characters of Big5's frequently used level (A440-C67E) and its less frequently used
    level (C940-F9D5), each in Big5 code order."""
    level1, level2 = [], []
    for high in range(0xA4, 0xFA):
        for low in list(range(0x40, 0x7F)) + list(range(0xA1, 0xFF)):
            code = high * 256 + low
            try:
                character = bytes([high, low]).decode("big5")
            except UnicodeDecodeError:
                continue
            if 0xA440 <= code <= 0xC67E:
                level1.append(character)
            elif 0xC940 <= code <= 0xF9D5:
                level2.append(character)
    return level1, level2
