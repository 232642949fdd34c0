"""Generates the built-in candidate data set.

Run by hand (not by the build):  python3 tools/candidates/generate.py
Writes engine/candidates.tsv, engine/CandidateData.cpp, tools/candidates/components.tsv and the
Big5 levels for the table's test (tests/fixtures/candidates/big5-levels.txt), refreshes the
generated parts of docs/candidate-table.md, and prints the figures of the data set and of the
fitting.
"""
import pathlib
import statistics
import sys

sys.path.insert(0, str(pathlib.Path(__file__).parent))

import classify  # noqa: E402
import shape  # noqa: E402
import unihan  # noqa: E402
import usage  # noqa: E402
from exceptions import EXCEPTIONS  # noqa: E402
from fit import Fitter  # noqa: E402
from write_components import WriteComponentsTsv  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2]


def Code(reading):
    g, c, s = reading
    return f"{g}{c}{s}"


def ReadAll():
    data = unihan.ReadUnihan()
    level1, level2 = unihan.ReadBig5Levels()
    exceptions = {ch: tuple(int(d) for d in code) for ch, code in EXCEPTIONS.items()}
    reader = classify.Reader(data, exceptions)
    readings = {ch: [Code(r) for r in reader.Readings(ch)] for ch in level1 + level2}
    automatic = {ch: Code(reader.AutomaticReadings(ch)[0]) for ch in level1 + level2}
    return data, level1, level2, readings, automatic


def Overflowing(characters, readings, score, rooms=None):
    """The characters that find no room in their natural list (one without a list, or beyond the
    most used that its length takes: 54, or the length that the fitting gives it)."""
    allowed = set(shape.TwoKeyCodes()) | set(shape.ThreeKeyCodes())
    rooms = rooms or {code: shape.LONGEST for code in allowed}
    byCode = {}
    for ch in characters:
        byCode.setdefault(readings[ch][0], []).append(ch)
    overflowing = set()
    for code, chars in byCode.items():
        room = rooms.get(code, 0)
        chars.sort(key=score, reverse=True)
        overflowing.update(chars[room:])
    return overflowing


def LeaveOut(level, keep, score, protected, overflowing):
    """The least-used characters of a Big5 level, so that `keep` of it remain. The measure: the
    kFrequency class, the kGradeLevel, whether kHanyuPinlu counts it, whether a kIICore set holds
    it. Among characters of the same measure, those that find no room in their natural list go
    first, then those in fewer regions' kUnihanCore2020 sets, then those with more strokes."""
    def Rank(ch):
        frequency, grade, pinlu, core, core2020, strokes = score(ch)
        return ((frequency, grade, pinlu > 0, core > 0), ch not in overflowing, core2020, strokes)
    ranked = sorted((ch for ch in level if ch not in protected), key=Rank)
    return set(ranked[:len(level) - keep])


def OrderList(code, characters, usageOf):
    """Display order: most used first; the fixed rows and fixed places as given."""
    if code in shape.FULL_ROWS:
        return list(shape.FULL_ROWS[code])
    ordered = sorted(characters, key=usageOf, reverse=True)
    start = shape.ROW_STARTS.get(code, "")
    ordered = list(start) + [ch for ch in ordered if ch not in start]
    places = sorted((place, ch) for (c, place, ch) in shape.FIXED_PLACES if c == code)
    for _place, ch in places:
        if ch in ordered:
            ordered.remove(ch)
    for place, ch in places:
        ordered.insert(place - 1, ch)
    return ordered


def Percent(part, whole):
    return f"{part}/{whole} = {100.0 * part / whole:.2f}%"


def Figures(rows, level1, level2, readings, automatic, fitter, omitted, usageOf):
    """The figures of the data set and of the fitting, as lines of text."""
    out = []
    kinds = {"punctuation": ["000"], "surname": [f"{g}0" for g in range(1, 10)],
             "two": [c for c in rows if len(c) == 3 and c.endswith("0") and c != "000"],
             "three": [c for c in rows if len(c) == 3 and not c.endswith("0")]}
    out.append(f"lists: {len(rows)}; candidates: {sum(len(r) for r in rows.values())}")
    for kind, codes in kinds.items():
        lengths = [len(rows[c]) for c in codes]
        out.append(f"  {kind}: {len(codes)} lists, {sum(lengths)} candidates, {min(lengths)} to "
                   f"{max(lengths)} a list, median {statistics.median(lengths)}, "
                   f"{sum(n == 54 for n in lengths)} of 54, {sum(n == 1 for n in lengths)} of 1")
    out.append(f"  one-page lists: {sum(len(r) <= 9 for r in rows.values())}")
    withList = set(shape.TwoKeyCodes()) | set(shape.ThreeKeyCodes())
    allCodes = {f"{g}{c}{s}" for g in range(1, 10) for c in range(1, 10) for s in range(10)}
    twoKeyCodes = {c for c in allCodes if c.endswith("0")}
    out.append(f"  key codes without a list: {len(allCodes - withList - twoKeyCodes)} three-key, "
               f"{len(twoKeyCodes - withList)} two-key "
               f"({', '.join(sorted(shape.EMPTY_TWO_KEY))})")
    everything = set("".join(rows.values()))
    one, two = set(level1), set(level2)
    out.append(f"repertoire: {len(everything)} distinct, {len(everything & one)} of level 1, "
               f"{len(everything & two)} of level 2, widest U+{max(map(ord, everything)):04X}")
    inner = [f"{c} {ch} at {', '.join(str(i + 1) for i, x in enumerate(r) if x == ch)}"
             for c, r in sorted(rows.items()) for ch in sorted(set(r)) if r.count(ch) > 1]
    out.append(f"inner repeats: {'; '.join(inner)}")
    out.append("compatibility twins: " + "; ".join(
        f"U+{ord(ch):04X} at {code}:{rows[code].index(ch) + 1}"
        for code, ch in (("770", "\u5140"), ("770", "\uFA0C"), ("193", "\uFA0D"), ("193", "\u55C0"))))
    listsOf = {}
    for code, row in rows.items():
        for ch in set(row):
            listsOf.setdefault(ch, []).append(code)
    several = [ch for ch, codes in listsOf.items() if len(codes) > 1]
    keyCodes = {ch: [c for c in codes if len(c) == 3 and c != "000"] for ch, codes in listsOf.items()}
    severalCodes = [ch for ch, codes in keyCodes.items() if len(codes) > 1]
    extra = sum(len(codes) - 1 for codes in keyCodes.values() if codes)
    out.append(f"characters in more than one list: {len(several)}; with more than one two-key or "
               f"three-key code: {len(severalCodes)} ({extra} extra codes)")
    surnames = "".join(shape.SURNAMES.values())
    elsewhere = [ch for ch in surnames if keyCodes.get(ch)]
    out.append(f"surnames also in a two-key or three-key list: {len(elsewhere)} of {len(surnames)}; "
               f"only in their surname list: {''.join(ch for ch in surnames if not keyCodes.get(ch))}")
    out.append(f"華 stands in: {sorted(listsOf['華'])}")
    out.append("")
    placed = [ch for ch in listsOf if keyCodes.get(ch)]
    natural = {ch: readings[ch][0] for ch in placed}
    for title, reading in (("the reading with the exception table", natural),
                           ("the automatic reading alone", automatic)):
        out.append(f"fitting, measured against {title}:")
        kept = [ch for ch in placed if reading[ch] in keyCodes[ch]]
        out.append(f"  natural key code kept: {Percent(len(kept), len(placed))}")
        sameKey = [ch for ch in placed if any(c[:2] == reading[ch][:2] for c in keyCodes[ch])]
        out.append(f"  group and characteristic kept: {Percent(len(sameKey), len(placed))}")
        whole = lambda code: code.endswith("0")
        sameKind = [ch for ch in placed
                    if any(whole(c) == whole(reading[ch]) for c in keyCodes[ch])]
        out.append(f"  kind (whole or split) kept: {Percent(len(sameKind), len(placed))}")
        inGroup = [ch for ch in elsewhere if reading[ch][0] == SurnameGroup(ch)]
        out.append(f"  surnames standing elsewhere whose natural code lies in their surname "
                   f"list's group: {Percent(len(inGroup), len(elsewhere))}")
    # A character's extra codes are its codes beside the first: its natural one when it has it.
    real = 0
    for ch in placed:
        codes = list(keyCodes[ch])
        codes.remove(natural[ch] if natural[ch] in codes else fitter.home[ch])
        real += sum(code in readings[ch][1:] or code == natural[ch] for code in codes)
    out.append(f"extra codes from a real second reading: {Percent(real, extra)}")
    out.append(f"exception table: {len(EXCEPTIONS)} characters")
    for name, level in (("level 1", one), ("level 2", two)):
        gone = omitted & level
        measures = sorted({(m[0], m[1], m[2] > 0, m[3] > 0) for m in map(usageOf, gone)})
        out.append(f"left out of {name}: {len(gone)}, measuring (frequency class, grade, counted "
                   f"by kHanyuPinlu, in kIICore): {measures}")
    moves = {}
    for how in fitter.kindOfMove.values():
        moves[how] = moves.get(how, 0) + 1
    out.append(f"bent away from their natural list: {sum(moves.values())}: " + ", ".join(
        f"{n} {how}" for how, n in sorted(moves.items(), key=lambda kv: -kv[1])))
    return out


def ComponentTable(rows, readings):
    """The groups and components for docs/candidate-table.md, with examples that stand in their
    natural list."""
    from components import COMPONENTS, GROUPS
    lines = ["| key | group shape | 1 | 2 | 3 | 4 | 5 | 6 | 7 | 8 | 9 |",
             "|---|---|---|---|---|---|---|---|---|---|---|"]
    for g in range(1, 10):
        forms = [form for (cg, _c, form, *_rest) in COMPONENTS if cg == g]
        lines.append(f"| {g} | {GROUPS[g][0]} ({GROUPS[g][1]}) | " + " | ".join(forms) + " |")
    lines += ["", "| code | component | meaning | whole (gc0) | split (gcs) |",
              "|---|---|---|---|---|"]
    natural = lambda ch, code: ch in readings and readings[ch][0] == code
    for (g, c, form, english, *_rest) in COMPONENTS:
        wholeCode = f"{g}{c}0"
        whole = [ch for ch in rows.get(wholeCode, "") if natural(ch, wholeCode)][:3]
        split = []
        for s in range(1, 10):
            code = f"{g}{c}{s}"
            split += [f"{ch} {code}" for ch in rows.get(code, "") if natural(ch, code)][:1]
        wholeText = " ".join(whole) if wholeCode in rows else f"(no list {wholeCode})"
        lines.append(f"| {g}{c} | {form} | {english} | {wholeText or '—'} | "
                     f"{', '.join(split[:3]) or '—'} |")
    return "\n".join(lines) + "\n"


WORKED_EXAMPLES = [  # (kind, character, list, why)
    ("whole", "木", "120", "group 十, component 木, whole"),
    ("whole", "山", "330", "group 冂, component 山, whole"),
    ("whole", "門", "360", "group 冂, component 門, whole"),
    ("split", "村", "121", "木 at the left; the right-hand part 寸 has a cross: group 1"),
    ("split", "江", "417", "氵 at the left; 工 starts with a horizontal bar: group 7"),
    ("split", "信", "984", "亻 at the left; 言 starts with a dot: group 4"),
    ("split", "都", "165", "者 (耂 on top) at the left; 阝 at the right is a Z-stroke: group 5"),
    ("split", "這", "454", "辶 always splits; the rest, 言, starts with a dot: group 4"),
    ("surname", "趙", "10", "surname list of group 1"),
    ("surname", "王", "70", "surname list of group 7"),
    ("surname", "吳", "60", "surname list of group 6"),
    ("punctuation", "。", "000", "a first 0 opens the punctuation list at once"),
    ("paging", "耇", "160", "160 holds ten candidates: 0 turns to page 1"),
    ("paging", "兀", "770", "U+5140 in the whole characters of 一/兀"),
]


def ExampleTable(rows):
    lines = ["| kind | character | keys | why |", "|---|---|---|---|"]
    for kind, character, code, why in WORKED_EXAMPLES:
        index = rows[code].index(character)
        page, key = divmod(index, 9)
        typed = "0" if code == "000" else " ".join(code)
        keys = f"{typed}, " + "".join("0, " for _ in range(page)) + f"then {key + 1}"
        lines.append(f"| {kind} | {character} | {keys} | {why}; candidate {index + 1}, page {page} |")
    return "\n".join(lines) + "\n"


def UpdateDoc(path, blocks):
    """Replaces the generated blocks of the documentation, between their begin and end marks."""
    text = path.read_text(encoding="utf-8")
    for name, block in blocks.items():
        begin, end = f"<!-- begin {name} -->\n", f"<!-- end {name} -->"
        start = text.index(begin) + len(begin)
        text = text[:start] + block + text[text.index(end, start):]
    path.write_text(text, encoding="utf-8")


def SurnameGroup(character):
    return next(str(g) for g, row in shape.SURNAMES.items() if character in row)


def CppString(text):
    return "".join(f"\\u{ord(ch):04X}" for ch in text)


def WriteCpp(rows, path):
    codes = sorted(rows, key=shape.KeyCodeOrder)
    lines = ["// Generated by tools/candidates/generate.py, the same lists as engine/candidates.tsv;",
             "// do not edit by hand.",
             '#include "engine/CandidateData.h"', "", "namespace engine {", "",
             f"const std::array<CandidateRow, {len(codes)}> BuiltInCandidateRows = {{{{"]
    for code in codes:
        lines.append(f'    {{"{code}", u"{CppString(rows[code])}"}},')
    lines += ["}};", "", "}  // namespace engine", ""]
    path.write_text("\n".join(lines), encoding="utf-8")


def WriteBig5Fixture(path):
    """The Big5 levels for the table's test: one "BIG5 UNICODE" pair of hex codes a line."""
    lines = []
    for high in range(0xA4, 0xFA):
        for low in list(range(0x40, 0x7F)) + list(range(0xA1, 0xFF)):
            try:
                character = bytes([high, low]).decode("big5")
            except UnicodeDecodeError:
                continue
            code = high * 256 + low
            if 0xA440 <= code <= 0xC67E or 0xC940 <= code <= 0xF9D5:
                lines.append(f"{code:04X} {ord(character):04X}")
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text("\n".join(lines) + "\n", encoding="ascii")


def main():
    data, level1, level2, readings, automatic = ReadAll()
    score = {ch: usage.UsageScore(data[ch]) for ch in level1 + level2}
    surnames = set("".join(shape.SURNAMES.values()))
    fixedRows = set("".join(shape.FULL_ROWS.values()) + "".join(shape.ROW_STARTS.values())
                    + "".join(ch for _c, _p, ch in shape.FIXED_PLACES) + "".join(shape.EXACT_CODES))
    protected = surnames | fixedRows
    # Two rounds: the list lengths that the first leaving-out leads to tell which characters
    # would have to move; among equally rare ones, those are left out in the second round.
    rooms = None
    for _round in range(2):
        overflowing = Overflowing(level1 + level2, readings, score.get, rooms)
        omitted = (LeaveOut(level1, shape.LEVEL1_KEPT, score.get, protected, overflowing)
                   | LeaveOut(level2, shape.LEVEL2_KEPT, score.get, protected, overflowing))
        characters = [ch for ch in level1 + level2
                      if ch not in omitted and ch not in shape.SURNAMES_ONLY]
        characters.sort(key=score.get, reverse=True)
        trial = Fitter(characters, readings, score, surnames)
        trial.PlaceFirst()
        trial.ChooseLengths()
        rooms = {code: trial.length[code] - trial.repeats.get(code, 0) for code in trial.codes
                 if code not in trial.locked}
    fitter = Fitter(characters, readings, score, surnames)
    lists = fitter.Run()
    rows = {"000": shape.PUNCTUATION}
    for g, row in shape.SURNAMES.items():
        rows[f"{g}0"] = row
    for code, chars in lists.items():
        ordered = OrderList(code, chars, score.get)
        rows[code] = "".join(ordered)
    tsv = "".join(f"{code}\t{rows[code]}\n" for code in sorted(rows, key=shape.KeyCodeOrder))
    (ROOT / "engine" / "candidates.tsv").write_text(tsv, encoding="utf-8")
    WriteCpp(rows, ROOT / "engine" / "CandidateData.cpp")
    WriteComponentsTsv(pathlib.Path(__file__).with_name("components.tsv"))
    WriteBig5Fixture(ROOT / "tests" / "fixtures" / "candidates" / "big5-levels.txt")
    figures = "\n".join(Figures(rows, level1, level2, readings, automatic, fitter, omitted,
                                 score.get))
    UpdateDoc(ROOT / "docs" / "candidate-table.md",
              {"components": ComponentTable(rows, readings), "examples": ExampleTable(rows),
               "figures": f"```\n{figures}\n```\n"})
    print(figures)


if __name__ == "__main__":
    main()
