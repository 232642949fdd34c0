"""The automatic reading: a character's natural key code from its radical, Cangjie code and
four-corner code, and the second readings that its structure allows.

A reading is (g, c, s): group, characteristic, and the group of the right-hand part for a split
character (s = 0 for a whole character).
"""
from components import COMPONENTS

# First Cangjie letter -> the component it stands for, when no component prefix is longer.
LETTER_FALLBACK_FORM = {
    "A": "日", "B": "月", "C": "人/八", "D": "木", "E": "氵", "F": "⺌", "G": "土/士", "H": "丿/白/自",
    "I": "戈", "J": "十", "K": "大", "L": "丨/中", "M": "一/兀", "N": "弓", "O": "人/八", "P": "丿/白/自",
    "Q": "十", "R": "口", "S": "尸", "T": "廿/革", "U": "山", "V": "女", "W": "田", "X": "一/兀",
    "Y": "亠/立/辶", "Z": "一/兀",
}

# The four-corner code of the form each body component has standing alone (its top-right corner
# tells whether a character puts the component at its left).
CORNER_FORM = {"丿/白/自": "丿", "⺌": "小", "冂/冖": "冂", "耂": "老", "囗/罒": "囗", "乂/爻": "爻",
               "卜/虍": "卜", "丨/中": "中"}

BY_KEY = {(g, c): (form, radicals, prefixes, side)
          for (g, c, form, _english, radicals, prefixes, side) in COMPONENTS}
KEY_OF_FORM = {form: key for key, (form, *_rest) in BY_KEY.items()}
LETTER_FALLBACK = {letter: KEY_OF_FORM[form] for letter, form in LETTER_FALLBACK_FORM.items()}
# A right-hand part's first letter: E is 又 and P is 乙-like there, not 氵 and 勹.
PART_FALLBACK = dict(LETTER_FALLBACK, E=KEY_OF_FORM["又"], P=KEY_OF_FORM["乙/癶"])
# Letters that stand for several shapes: the character's top-left corner (its four-corner digit)
# tells them apart.
CORNER_FALLBACK_FORM = {
    ("I", "0"): "广/疒", ("I", "3"): "亠/立/辶", ("I", "2"): "厶", ("I", "4"): "十",
    ("Y", "1"): "卜/虍", ("Y", "2"): "卜/虍", ("Y", "4"): "卜/虍",
    ("J", "3"): "宀/穴", ("T", "8"): "丷/羊",
}
CORNER_FALLBACK = {key: KEY_OF_FORM[form] for key, form in CORNER_FALLBACK_FORM.items()}
# Prefixes that only count when the radical confirms them (elsewhere they mean other shapes).
CONFIRMED_ONLY = {"TW", "MN", "BB", "SM", "JP", "NB", "YR"}
# Prefixes that are a component's left form (言 written at the left is YR, alone YMMR): a character
# that starts with one and has more after it is split.
LEFT_FORMS = {"YR", "VF", "SF", "NF", "JJ", "BC", "RM", "MN"}


def Radical(info):
    return int(info["kRSUnicode"].split()[0].split(".")[0].rstrip("'"))


class Reader:
    def __init__(self, unihan, exceptions):
        self.unihan = unihan
        self.exceptions = exceptions
        self.byRadical = {}
        for (g, c), (_form, radicals, _prefixes, _side) in BY_KEY.items():
            for radical in radicals:
                self.byRadical.setdefault(radical, []).append((g, c))

    def Corner(self, character, index):
        return (self.Corners(character, index) or [None])[0]

    def Corners(self, character, index):
        """The corner digit of each of the character's four-corner codes (some have two)."""
        codes = self.unihan.get(character, {}).get("kFourCornerCode", "").split()
        return [code[index] for code in codes]

    def ComponentCorner(self, key, index):
        form = BY_KEY[key][0]
        return self.Corner(CORNER_FORM.get(form, form[0]), index)

    def StandsLeft(self, character, key):
        """True when the character puts the component at its left: its top-right corner is not the
        component's own."""
        mine, theirs = self.Corners(character, 1), self.ComponentCorner(key, 1)
        return bool(mine) and theirs is not None and all(corner != theirs for corner in mine)

    @staticmethod
    def IsSide(key, radical):
        """Side forms always split the character; a component may be one for some radicals only
        (辶 beside 亠 and 立)."""
        side = BY_KEY[key][3]
        return side is True or (isinstance(side, list) and radical in side)

    def LetterFallback(self, character, cangjie):
        corner = self.Corner(character, 0)
        return CORNER_FALLBACK.get((cangjie[0], corner), LETTER_FALLBACK[cangjie[0]])

    @staticmethod
    def LongestPrefix(cangjie, keys, skipped=()):
        best = None
        for key in keys:
            for prefix in BY_KEY[key][2]:
                if prefix in skipped:
                    continue
                if cangjie.startswith(prefix) and (best is None or len(prefix) > len(best[1])):
                    best = (key, prefix)
        return best

    def PartGroup(self, cangjie):
        """The group of a part from its Cangjie code: the longest component prefix of two or more
        letters, else the first letter."""
        found = self.LongestPrefix(cangjie, BY_KEY.keys(), CONFIRMED_ONLY)
        if found and len(found[1]) >= 2:
            return found[0][0]
        if cangjie == "P":
            return KEY_OF_FORM["忄"][0]  # 心 standing at the right
        if cangjie.startswith("P") and not cangjie.startswith("PD"):
            return KEY_OF_FORM["丿/白/自"][0]  # 勹 (勺, 包, 句); PD is 也
        return PART_FALLBACK[cangjie[0]][0]

    def FirstComponents(self, character):
        """Candidate first components, most likely first: [(key, prefix)]."""
        info = self.unihan[character]
        cangjie = info["kCangjie"]
        found = []
        keys = self.byRadical.get(Radical(info), [])
        confirmed = self.LongestPrefix(cangjie, keys)
        if confirmed:
            if len(keys) > 1:  # one radical, a left form and a body form (亻 and 人, 氵 and 水)
                key, prefix = confirmed
                same = [k for k in keys if prefix in BY_KEY[k][2]]
                sides = [k for k in same if BY_KEY[k][3] is True]
                bodies = [k for k in same if BY_KEY[k][3] is not True]
                if sides and bodies:
                    # The body form only when the character has its top-left corner and not a
                    # part to its right (人 in 介, 水 alone); else the left form (亻 in 你, 氵 in 潘).
                    body = len(cangjie) == len(prefix) or (
                        not self.StandsLeft(character, bodies[0])
                        and self.Corner(character, 0) == self.ComponentCorner(bodies[0], 0))
                    left = not body
                    order = sides + bodies if left else bodies + sides
                    confirmed = (order[0], prefix)
                    found.append(confirmed)
                    found.append((order[1], prefix))
                else:
                    found.append(confirmed)
            else:
                found.append(confirmed)
        byPrefix = self.LongestPrefix(cangjie, BY_KEY.keys(), CONFIRMED_ONLY)
        if byPrefix and len(byPrefix[1]) >= 2:
            guess = byPrefix
        else:
            guess = (self.LetterFallback(character, cangjie), cangjie[0])
        if all(guess[0] != k for k, _ in found):
            found.append(guess)
        return found

    def ReadWith(self, character, key, prefix):
        """The reading of a character whose first component is `key`, coded `prefix` in Cangjie:
        (natural reading, other kind's reading or None)."""
        cangjie = self.unihan[character]["kCangjie"]
        rest = cangjie[len(prefix):]
        g, c = key
        if not rest:
            return (g, c, 0), None
        split = (g, c, self.PartGroup(rest))
        whole = (g, c, 0)
        if (self.IsSide(key, Radical(self.unihan[character])) or prefix in LEFT_FORMS
                or self.StandsLeft(character, key)):
            return split, whole
        return whole, split

    def Readings(self, character):
        """[natural reading, second readings...]; the natural one first."""
        if character in self.exceptions:
            natural = self.exceptions[character]
            others = [r for r in self.AutomaticReadings(character) if r != natural]
            return [natural] + others
        return self.AutomaticReadings(character)

    def AutomaticReadings(self, character):
        readings = []
        for index, (key, prefix) in enumerate(self.FirstComponents(character)):
            natural, other = self.ReadWith(character, key, prefix)
            readings.append(natural)
            if index == 0 and other:
                readings.append(other)
        seen, unique = set(), []
        for r in readings:
            if r not in seen:
                seen.add(r)
                unique.append(r)
        return unique
