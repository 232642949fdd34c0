"""How much a character is used, from Unihan: the measure that orders each list (most used
first) and decides which Big5 characters are left out (least used first)."""


def UsageScore(info):
    """A tuple compared in order: the kFrequency class (1 most frequent, 5 least), the kGradeLevel
    (school grade that teaches it), the kHanyuPinlu counts, the number of regions whose kIICore and
    kUnihanCore2020 sets hold it, and fewer strokes. Larger is more used."""
    frequency = info.get("kFrequency")
    grade = info.get("kGradeLevel")
    pinlu = sum(int(part.split("(")[1].rstrip(")")) for part in info.get("kHanyuPinlu", "").split())
    return (6 - int(frequency) if frequency else 0,
            7 - int(grade) if grade else 0,
            pinlu,
            len(info.get("kIICore", "")) - 1 if "kIICore" in info else 0,
            len(info.get("kUnihanCore2020", "")),
            -int(info.get("kTotalStrokes", "99").split()[0]))
