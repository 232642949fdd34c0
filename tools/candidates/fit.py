"""Fitting: from every character's readings to the 659 two-key and three-key lists of the fixed
shape, bending as few characters as possible away from their natural key code."""
import shape


def Kind(code):
    return "two" if code.endswith("0") else "three"


class Fitter:
    def __init__(self, characters, readings, usage, surnames):
        """characters: the characters to place, most used first; readings: character -> key codes,
        natural first; usage: character -> sort key; surnames: the set of surnames."""
        self.characters = characters
        self.readings = readings
        self.usage = usage
        self.surnames = surnames
        self.codes = shape.TwoKeyCodes() + shape.ThreeKeyCodes()
        self.allowed = set(self.codes)
        self.lists = {code: [] for code in self.codes}  # code -> characters (distinct)
        self.home = {}  # character -> its first placement
        self.kindOfMove = {}  # character -> how it was placed away from its natural code
        self.locked = set(shape.FULL_ROWS)  # lists that take no further character
        self.repeats = {"790": 1, "675": 1, "989": 1}  # lists that show one character twice

    # ---- targets --------------------------------------------------------------------------
    def Natural(self, character):
        return self.readings[character][0]

    def Seconds(self, character):
        return [code for code in self.readings[character][1:]
                if code in self.allowed and code not in self.locked]

    @staticmethod
    def SearchOrder(code):
        """The order in which a lookup visits the lists: two-key lists first."""
        return (Kind(code) != "two", code)

    def AdmissibleAt(self, character, code):
        """An extra code must not hide the natural one: a lookup has to meet the natural code
        first, so the extra one comes later in the lookup's order."""
        return self.Admissible(character) and (
            self.SearchOrder(code) > self.SearchOrder(self.Natural(character)))

    def LaterSeconds(self, character):
        return [code for code in self.Seconds(character) if self.AdmissibleAt(character, code)]

    def FixedCodes(self):
        """character -> the lists that the fixed rows put it in."""
        fixed = {}
        for code, row in shape.FULL_ROWS.items():
            for character in row:
                fixed.setdefault(character, set()).add(code)
        for code, start in shape.ROW_STARTS.items():
            for character in start:
                fixed.setdefault(character, set()).add(code)
        for code, _place, character in shape.FIXED_PLACES:
            fixed.setdefault(character, set()).add(code)
        for character, codes in shape.EXACT_CODES.items():
            fixed.setdefault(character, set()).update(codes)
        return fixed

    def PlaceFirst(self):
        """Each character goes to its natural list, or to its fixed list; the rest wait."""
        self.fixed = self.FixedCodes()
        self.waiting = []
        for character in self.characters:
            if character in self.fixed:
                codes = sorted(self.fixed[character])
                natural = self.Natural(character)
                first = natural if natural in self.fixed[character] else codes[0]
                for code in codes:
                    self.lists[code].append(character)
                self.home[character] = first
                if natural not in self.fixed[character]:
                    if (natural in self.allowed and natural not in self.locked
                            and character not in shape.EXACT_CODES):
                        self.lists[natural].append(character)  # also where the rule puts it
                        self.home[character] = natural
                    else:
                        self.kindOfMove[character] = "fixed row"
                continue
            natural = self.Natural(character)
            if natural in self.allowed and natural not in self.locked:
                self.lists[natural].append(character)
                self.home[character] = natural
            else:
                self.waiting.append(character)

    def ChooseLengths(self):
        """The length of every list: as near the natural count as the shape allows, longer where
        second readings can fill it."""
        natural = {code: len(chars) for code, chars in self.lists.items()}
        seconds = {code: 0 for code in self.codes}
        for character in self.characters:
            for code in self.LaterSeconds(character):
                seconds[code] += 1
        self.natural, self.secondsCount = natural, seconds
        length = {}
        minimum = {"770": 44, "193": 51, "675": 10, "989": 10}
        pinned = {code: len(row) for code, row in shape.FULL_ROWS.items()}
        pinned.update(shape.ROW_LENGTHS)
        for code in self.codes:
            if code in pinned:
                length[code] = pinned[code]
            else:
                length[code] = max(minimum.get(code, 1), min(shape.LONGEST, natural[code]))
        self.pinned, self.minimum = pinned, minimum
        for kind in ("two", "three"):
            self.FitKind(kind, length)
        self.FitOnePage(length)
        for kind in ("two", "three"):
            self.FitMedian(kind, length)
            self.FitSum(kind, length)
        self.length = length

    def Free(self, code):
        return code not in self.pinned

    def Room(self, code, length):
        """How many second readings a longer list could take."""
        return self.secondsCount[code] + self.natural[code] - length[code]

    def FitKind(self, kind, length):
        codes = [c for c in self.codes if Kind(c) == kind]
        full = shape.FULL_LISTS[kind]
        atFull = [c for c in codes if length[c] == shape.LONGEST]
        if len(atFull) > full:  # shorten the smallest overflows
            atFull.sort(key=lambda c: self.natural[c])
            for code in atFull[:len(atFull) - full]:
                length[code] = shape.LONGEST - 1
        else:
            grow = sorted((c for c in codes if length[c] < shape.LONGEST and self.Free(c)),
                          key=lambda c: -(self.natural[c] + self.secondsCount[c]))
            for code in grow[:full - len(atFull)]:
                length[code] = shape.LONGEST
        singles = shape.SINGLE_LISTS[kind]
        atOne = [c for c in codes if length[c] == 1]
        if len(atOne) > singles:  # lengthen the ones with most second readings
            atOne.sort(key=lambda c: (c in self.pinned, -self.secondsCount[c]))
            for code in atOne[:len(atOne) - singles]:
                length[code] = 2
        else:
            shrink = sorted((c for c in codes if 1 < length[c] < shape.LONGEST and self.Free(c)
                             and c not in self.minimum),
                            key=lambda c: (self.natural[c], self.secondsCount[c]))
            for code in shrink[:singles - len(atOne)]:
                length[code] = 1

    def FitOnePage(self, length):
        target = shape.ONE_PAGE_LISTS - 1  # the punctuation list is the other one
        movable = lambda c: self.Free(c) and c not in self.minimum and 1 < length[c] < shape.LONGEST
        while True:
            onePage = [c for c in self.codes if length[c] <= 9]
            if len(onePage) == target:
                return
            if len(onePage) > target:
                pick = [c for c in onePage if movable(c)]
                code = max(pick, key=lambda c: (length[c], self.Room(c, length)))
                length[code] = 10
            else:
                pick = [c for c in self.codes if length[c] > 9 and movable(c)]
                code = min(pick, key=lambda c: (length[c], self.Room(c, length)))
                length[code] = 9

    def FitMedian(self, kind, length):
        codes = [c for c in self.codes if Kind(c) == kind]
        want = shape.MEDIAN[kind]
        half = (len(codes) - 1) // 2  # lists allowed below (and above) the median value
        movable = lambda c: self.Free(c) and c not in self.minimum and 9 < length[c] < shape.LONGEST
        while sum(length[c] < want for c in codes) > half:
            code = max((c for c in codes if length[c] < want and movable(c)), key=lambda c: length[c])
            length[code] = want
        while sum(length[c] > want for c in codes) > half:
            code = min((c for c in codes if length[c] > want and movable(c)), key=lambda c: length[c])
            length[code] = want

    def FitSum(self, kind, length):
        """Meet the kind's candidate count by lists whose change crosses no other figure."""
        codes = [c for c in self.codes if Kind(c) == kind]
        target = shape.CANDIDATES[kind]
        want = shape.MEDIAN[kind]
        while True:
            total = sum(length[c] for c in codes)
            if total == target:
                return
            step = 1 if total < target else -1

            def Crosses(code):
                new = length[code] + step
                if not self.Free(code) or new < self.minimum.get(code, 1):
                    return True
                if length[code] in (1, shape.LONGEST) or new in (1, shape.LONGEST):
                    return True
                if (length[code] <= 9) != (new <= 9):
                    return True
                # Staying on one side of the median value keeps the median.
                return (length[code] - want) * (new - want) <= 0

            choices = [c for c in codes if not Crosses(c)]
            if step > 0:
                code = max(choices, key=lambda c: (self.Room(c, length) > 0, self.Room(c, length),
                                                   -length[c]))
            else:
                code = min(choices, key=lambda c: (self.Room(c, length) > 0, self.Room(c, length),
                                                   -length[c]))
            length[code] += step

    # ---- moving ---------------------------------------------------------------------------
    def Capacity(self, code):
        """How many distinct characters the list still takes."""
        return self.length[code] - self.repeats.get(code, 0) - len(self.lists[code])

    def Shed(self):
        """Lists longer than their length give up their least-used characters (of equal use,
        those with a second reading first), so that the common ones keep their natural code."""
        for code in self.codes:
            over = -self.Capacity(code)
            if over <= 0:
                continue
            movable = [ch for ch in self.lists[code] if ch not in self.fixed]
            movable.sort(key=lambda ch: (self.usage[ch], not self.HasOpenSecond(ch)))
            for character in movable[:over]:
                self.lists[code].remove(character)
                del self.home[character]
                self.waiting.append(character)

    def HasOpenSecond(self, character):
        return any(self.Capacity(code) > 0 for code in self.Seconds(character))

    def Destination(self, character):
        natural = self.Natural(character)
        g, c = natural[0], natural[1]
        open_ = lambda code: self.Capacity(code) > 0 and code not in self.locked
        seconds = self.Seconds(character)
        sameKey = [code for code in self.codes if code[:2] == f"{g}{c}" and open_(code)]
        for code in seconds:
            if code in sameKey:
                return code, "second reading, same group and characteristic"
        if sameKey:
            return max(sameKey, key=self.Capacity), "same group and characteristic"
        for code in seconds:
            if open_(code):
                return code, "second reading"
        sameGroup = [code for code in self.codes if code[0] == str(g) and open_(code)]
        if sameGroup:
            return max(sameGroup, key=self.Capacity), "same group"
        anywhere = [code for code in self.codes if open_(code)]
        return max(anywhere, key=self.Capacity), "another group"

    def PlaceWaiting(self):
        self.waiting.sort(key=lambda ch: self.usage[ch], reverse=True)
        for character in self.waiting:
            code, how = self.Destination(character)
            self.lists[code].append(character)
            self.home[character] = code
            self.kindOfMove[character] = how
        self.waiting = []

    # ---- extra codes ----------------------------------------------------------------------
    def Codes(self, character):
        return [code for code in self.codes if character in self.lists[code]]

    def FillWithSeconds(self):
        """Lists still short take characters placed elsewhere whose second reading they are."""
        self.extraKind = {}  # (character, code) -> "second reading" or "copy"
        for code in self.codes:
            if code in self.locked:
                continue
            want = self.Capacity(code)
            if want <= 0:
                continue
            pool = [ch for ch in self.characters if code in self.Seconds(ch)
                    and ch not in self.lists[code] and self.AdmissibleAt(ch, code)]
            self.SortForExtraCode(pool)
            for character in pool[:want]:
                self.lists[code].append(character)
                self.extraKind[(character, code)] = "second reading"

    def Admissible(self, character):
        return character not in shape.EXACT_CODES and character not in shape.SURNAMES_ONLY

    def SortForExtraCode(self, pool):
        """Characters that have one code come first, the more used before the less used."""
        pool.sort(key=lambda ch: self.usage[ch], reverse=True)
        pool.sort(key=lambda ch: len(self.Codes(ch)) > 1)

    def FillWithCopies(self):
        """The rest of the shortfall: characters of the same group and characteristic, then of
        the same group, that stand in another list of it."""
        for code in self.codes:
            if code in self.locked:
                continue
            want = self.Capacity(code)
            if want <= 0:
                continue
            for scope in (code[:2], code[:1], ""):
                pool = [ch for other in self.codes if other.startswith(scope) and other != code
                        for ch in self.lists[other]
                        if ch not in self.lists[code] and self.AdmissibleAt(ch, code)]
                pool = list(dict.fromkeys(pool))
                self.SortForExtraCode(pool)
                for character in pool[:want]:
                    self.lists[code].append(character)
                    self.extraKind[(character, code)] = "copy"
                want = self.Capacity(code)
                if want <= 0:
                    break

    def SeveralCodes(self):
        counts = {}
        for code in self.codes:
            for ch in self.lists[code]:
                counts[ch] = counts.get(ch, 0) + 1
        return {ch for ch, n in counts.items() if n > 1}

    def Swap(self, old, new, code):
        self.lists[code][self.lists[code].index(old)] = new
        del self.extraKind[(old, code)]
        self.extraKind[(new, code)] = "second reading" if code in self.Seconds(new) else "copy"

    def SpreadExtraCodes(self, several, surnamesWithSeveral):
        """The extra codes go to exactly `several` characters, `surnamesWithSeveral` of them
        surnames: an extra code of a character that has only two is handed to a character that
        already has several (or to a surname), keeping every list's length."""
        secondsOf = {}
        for ch in self.characters:
            for code in self.Seconds(ch):
                secondsOf.setdefault(code, []).append(ch)

        def Candidates(wantSurname):
            many = self.SeveralCodes()
            fits = lambda new: (new in self.surnames and new not in many) if wantSurname else (
                new in many)
            for (old, code), how in list(self.extraKind.items()):
                if old in self.fixed or old in self.surnames or len(self.Codes(old)) != 2:
                    continue
                for new in secondsOf.get(code, []):
                    if (new not in self.lists[code] and self.AdmissibleAt(new, code)
                            and new not in self.fixed and fits(new)):
                        yield (True, how == "copy"), old, new, code
            for (old, code), how in list(self.extraKind.items()):
                if old in self.fixed or old in self.surnames or len(self.Codes(old)) != 2:
                    continue
                for other in self.codes:
                    if other[:2] != code[:2]:
                        continue
                    for new in self.lists[other]:
                        if (new not in self.lists[code] and self.AdmissibleAt(new, code)
                                and new not in self.fixed and fits(new)):
                            yield (False, how == "copy"), old, new, code

        while True:
            many = self.SeveralCodes()
            surnameMany = len(many & self.surnames)
            if surnameMany < surnamesWithSeveral:
                choice = next(Candidates(True), None)
            elif len(many) > several:
                choice = next(Candidates(False), None)
            else:
                return
            if choice is None:
                return
            _rank, old, new, code = choice
            self.Swap(old, new, code)

    def Run(self):
        self.PlaceFirst()
        self.ChooseLengths()
        self.Shed()
        self.PlaceWaiting()
        self.FillWithSeconds()
        self.FillWithCopies()
        self.SpreadExtraCodes(shape.SEVERAL_CODES, shape.IN_SEVERAL_LISTS_SURNAMES)
        return self.lists
