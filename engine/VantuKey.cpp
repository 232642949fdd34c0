/*
 * Turns digit keys into characters through a table of candidate lists and draws the choices on
 * nine picture squares. Until Initialize succeeds the lists are empty and there are no squares to
 * draw on; Reset then shows the group pictures. KeyPress extends the key code, and the digits
 * already held decide whether a key chooses pictures, turns a page or picks a candidate.
 * GetKeyToPress reads the same key code and page and names the next digit towards a wanted
 * character without changing either.
 */
#include "engine/VantuKey.h"

#include "engine/CandidateData.h"

namespace engine {

namespace {

constexpr int SquareCount = 9;
constexpr int KeypadPictureCount = 90;
// Two bytes a candidate, nine candidates a page.
constexpr long long BytesPerPage = 18;

// Overloaded for both character types, so that CellOfKeyCode can read typed key codes as well as
// those of the built-in rows.
int DigitValue(char16_t digit) { return digit - u'0'; }
int DigitValue(char digit) { return digit - '0'; }

char16_t DigitCharacter(int value) { return static_cast<char16_t>(u'0' + value); }

bool IsDigitText(const std::u16string& text)
{
    for (const char16_t unit : text) {
        if (unit < u'0' || unit > u'9') {
            return false;
        }
    }
    return true;
}

long long ByteLength(const std::u16string& list) { return static_cast<long long>(list.size()) * 2; }

// The cell of a complete key code: g0 -> (0, g, 0); gc0 -> (c, g, 0), which for "000" is
// (0, 0, 0); gcs -> (s, c, g).
template <typename Table, typename Code>
auto& CellOfKeyCode(Table& table, const Code& code)
{
    // The code must hold two or three digits; one digit is too short for the reads below. "137"
    // reaches table[7][3][1], "130" reaches table[3][1][0] and "10" reaches table[0][1][0].
    const int first = DigitValue(code[0]);
    if (code.size() == 2) {
        return table[0][first][0];
    }
    const int second = DigitValue(code[1]);
    const int third = DigitValue(code[2]);
    if (third == 0) {
        return table[second][first][0];
    }
    return table[third][second][first];
}

} // namespace

std::int16_t VantuKey::Initialize(const std::vector<platform::PictureBox*>& VantuSquareCol,
                                  const std::vector<platform::Picture>& VantuButtonCol,
                                  const std::vector<platform::Picture>& VantuCharacteristicCol)
{
    if (VantuSquareCol.size() != SquareCount) {
        return False;
    }
    if (VantuCharacteristicCol.size() != KeypadPictureCount) {
        return False;
    }
    // An empty collection has no "0" key picture to take: refused like the other incomplete ones.
    if (VantuButtonCol.empty()) {
        return False;
    }
    for (int i = 0; i < SquareCount; ++i) {
        VantuSquare[i] = VantuSquareCol[i];
    }
    VantuButton[0] = VantuButtonCol[0];
    for (int n = 0; n < KeypadPictureCount; ++n) {
        // Nine pictures a group are spread over ten slots a group, so that group g starts at 10g:
        // n = 13 goes to 14 and n = 89 to 98. The slots ending in 9 stay empty.
        VantuCharacteristic[10 * (n / 9) + n % 9] = VantuCharacteristicCol[n];
    }
    LoadBig5Lst();
    return True;
}

void VantuKey::Reset()
{
    EngineState = StateIdle;
    PageShown = -1;
    KeyCode.clear();
    for (int q = 0; q < SquareCount; ++q) {
        // Squares exist only once Initialize has taken them.
        if (VantuSquare[q] == nullptr) {
            continue;
        }
        VantuSquare[q]->Cls();
        VantuSquare[q]->SetPicture(VantuCharacteristic[q]);
    }
}

// With a list shown, 0 turns the page and 1 to 9 pick a candidate. A surname code stays at two
// digits while its list is shown, so case 2 must look at the second digit before it can tell a
// pick from a third key. An index outside 0 to 9 leaves key code and state alone.
std::u16string VantuKey::KeyPress(std::int16_t Index)
{
    const bool isDigit = Index >= 0 && Index <= 9;
    const bool isZero = Index == 0;
    // The digits typed so far: 0 to 3 (0 to 6 bytes).
    switch (KeyCode.size()) {
    case 0:
        // A finished choice leaves its page number behind. At -1, the next ShowNextPage starts on
        // page 0 instead of turning on from the old page.
        PageShown = -1;
        if (isZero) {
            EngineState = StatePunctuationShown;
            // All three digits are stored at once, so the next key is handled by case 3. They must
            // be stored before ShowNextPage, which finds its list through the key code.
            KeyCode = u"000";
            ShowNextPage();
        } else if (isDigit) {
            EngineState = StateGroupChosen;
            ShowPictures(10 * Index);
            KeyCode = DigitCharacter(Index);
        }
        break;
    case 1:
        if (isZero) {
            EngineState = StateSurnameListShown;
            KeyCode += u'0';
            ShowNextPage();
        } else if (isDigit) {
            EngineState = StateCharacteristicChosen;
            // The third key's choices are the group pictures again; no page is shown yet.
            ShowPictures(0);
            KeyCode += DigitCharacter(Index);
        }
        break;
    case 2:
        if (KeyCode[1] == u'0') {
            if (isZero) {
                EngineState = StateSurnameLaterPage;
                ShowNextPage();
            } else if (isDigit) {
                return SelectCandidate(Index, StateSurnameChosen);
            }
        } else if (isZero) {
            EngineState = StateTwoKeyListShown;
            KeyCode += u'0';
            ShowNextPage();
        } else if (isDigit) {
            EngineState = StateThreeKeyListShown;
            KeyCode += DigitCharacter(Index);
            ShowNextPage();
        }
        break;
    case 3:
        if (isZero) {
            EngineState = StateLaterPage;
            ShowNextPage();
        } else if (isDigit) {
            return SelectCandidate(Index, StateCharacterChosen);
        }
        break;
    default:
        break;
    }
    return {};
}

std::u16string VantuKey::GetKeyToPress(const std::u16string& Character, std::int16_t IsReturnSurnameKeyFirst) const
{
    if (Character.empty()) {
        return u".";
    }
    const std::u16string character(1, Character[0]);
    switch (KeyCode.size()) {
    case 0: {
        // GetVantuStrByChr looks only in two-key and three-key lists, so a character found just in
        // a surname list or under "000" gives an empty result here.
        const std::u16string code = GetVantuStrByChr(character);
        return code.substr(0, 1);
    }
    case 1: {
        const int group = DigitValue(KeyCode[0]);
        const bool isInSurnameList = GetChrPosInLst(SurnameList(group), character) != 0;
        if (IsReturnSurnameKeyFirst != False && isInSurnameList) {
            return u"0";
        }
        // Same search order as GetVantuStrByChr, so the key named here continues the code whose
        // first digit was named when nothing was typed.
        for (int c = 1; c <= 9; ++c) {
            if (GetChrPosInLst(TwoKeyList(group, c), character) != 0) {
                return std::u16string(1, DigitCharacter(c));
            }
        }
        for (int c = 1; c <= 9; ++c) {
            for (int s = 1; s <= 9; ++s) {
                if (GetChrPosInLst(ThreeKeyList(group, c, s), character) != 0) {
                    return std::u16string(1, DigitCharacter(c));
                }
            }
        }
        // The surname list is the last resort here: this point is reached only when none of the
        // group's other lists holds the character.
        if (IsReturnSurnameKeyFirst == False && isInSurnameList) {
            return u"0";
        }
        return u".";
    }
    case 2: {
        const int group = DigitValue(KeyCode[0]);
        if (KeyCode[1] == u'0') {
            return GetKeyInShownList(Character[0], SurnameList(group));
        }
        const int characteristic = DigitValue(KeyCode[1]);
        if (GetChrPosInLst(TwoKeyList(group, characteristic), character) != 0) {
            return u"0";
        }
        for (int s = 1; s <= 9; ++s) {
            if (GetChrPosInLst(ThreeKeyList(group, characteristic, s), character) != 0) {
                return std::u16string(1, DigitCharacter(s));
            }
        }
        return u".";
    }
    case 3:
        return GetKeyInShownList(Character[0], GetVantuLstByRoot(KeyCode));
    default:
        return u".";
    }
}

// Only the first three units count. One digit joins all lists of the group: surname, two-key, then
// three-key. "13" gives the list of "130" followed by those of "131" to "139". "0", "00", "100"
// and a root with a non-digit give an empty result.
std::u16string VantuKey::GetVantuLstByRoot(const std::u16string& VantuString) const
{
    const std::u16string root = VantuString.substr(0, 3);
    if (root.empty() || !IsDigitText(root)) {
        return {};
    }
    if (root == u"000") {
        return CandidateLst[0][0][0];
    }
    const int group = DigitValue(root[0]);
    // "0" first is a key code only as "000"; "0" second ends a key code.
    if (group == 0 || (root.size() == 3 && root[1] == u'0')) {
        return {};
    }
    if (root.size() == 1) {
        std::u16string joined = SurnameList(group);
        for (int c = 1; c <= 9; ++c) {
            joined += TwoKeyList(group, c);
        }
        for (int c = 1; c <= 9; ++c) {
            for (int s = 1; s <= 9; ++s) {
                joined += ThreeKeyList(group, c, s);
            }
        }
        return joined;
    }
    const int characteristic = DigitValue(root[1]);
    if (root.size() == 2) {
        // g0 answers the list that KeyPress shows for it.
        if (characteristic == 0) {
            return SurnameList(group);
        }
        std::u16string joined = TwoKeyList(group, characteristic);
        for (int s = 1; s <= 9; ++s) {
            joined += ThreeKeyList(group, characteristic, s);
        }
        return joined;
    }
    return CellOfKeyCode(CandidateLst, root);
}

std::u16string VantuKey::GetVantuStrByChr(const std::u16string& Character) const
{
    // An empty text is no character, so it has no key code.
    if (Character.empty()) {
        return {};
    }
    // The pass over all two-key lists ends before the three-key pass starts, so a character in
    // both "910" and "111" gets "910".
    for (int g = 1; g <= 9; ++g) {
        for (int c = 1; c <= 9; ++c) {
            if (GetChrPosInLst(TwoKeyList(g, c), Character) != 0) {
                return {DigitCharacter(g), DigitCharacter(c), u'0'};
            }
        }
    }
    for (int g = 1; g <= 9; ++g) {
        for (int c = 1; c <= 9; ++c) {
            for (int s = 1; s <= 9; ++s) {
                if (GetChrPosInLst(ThreeKeyList(g, c, s), Character) != 0) {
                    return {DigitCharacter(g), DigitCharacter(c), DigitCharacter(s)};
                }
            }
        }
    }
    return {};
}

void VantuKey::ShowHint(const std::u16string& Character, platform::PictureBox& PicVantuHint0,
                        platform::PictureBox& PicVantuHint1, platform::PictureBox& PicVantuHint2) const
{
    const std::u16string code = GetVantuStrByChr(Character);
    PicVantuHint0.SetVisible(true);
    PicVantuHint1.SetVisible(true);
    PicVantuHint2.SetVisible(true);
    if (code.size() == 3) {
        // Digit 7 mirrors to 1 and gives square 0, digit 1 gives square 6. So "137" takes entries
        // 6, 10 + 8 = 18 and 0, the pictures that ShowPictures puts on the squares of those keys.
        // Without a key code the boxes are made visible with their content unchanged.
        const auto squareOf = [this](char16_t digit) { return MirrorKeypad(static_cast<std::int16_t>(digit)) - u'1'; };
        const int group = DigitValue(code[0]);
        PicVantuHint2.Cls();
        PicVantuHint0.SetPicture(VantuCharacteristic[squareOf(code[0])]);
        PicVantuHint1.SetPicture(VantuCharacteristic[10 * group + squareOf(code[1])]);
        PicVantuHint2.SetPicture(code[2] == u'0' ? VantuButton[0] : VantuCharacteristic[squareOf(code[2])]);
    }
    PicVantuHint0.Refresh();
    PicVantuHint1.Refresh();
    PicVantuHint2.Refresh();
}

void VantuKey::HideHint(platform::PictureBox& PicVantuHint0, platform::PictureBox& PicVantuHint1,
                        platform::PictureBox& PicVantuHint2) const
{
    for (platform::PictureBox* box : {&PicVantuHint0, &PicVantuHint1, &PicVantuHint2}) {
        box->SetVisible(false);
        box->Cls();
        box->SetPicture({});
    }
}

// Swaps the top and bottom keypad rows, because squares count from the top left while key 1 sits
// at the bottom left. '1' and '7' change places; '4' to '6' and values outside the digits come
// back unchanged, as does '0'. Applying it twice gives the input back.
std::int16_t VantuKey::MirrorKeypad(std::int16_t KeyAscii) const
{
    if (KeyAscii >= u'1' && KeyAscii <= u'3') {
        return static_cast<std::int16_t>(KeyAscii + 6);
    }
    if (KeyAscii >= u'7' && KeyAscii <= u'9') {
        return static_cast<std::int16_t>(KeyAscii - 6);
    }
    return KeyAscii;
}

void VantuKey::LoadBig5Lst()
{
    // assign replaces the cell's text, so loading again does not double the lists. Cells without a
    // row stay empty.
    for (const CandidateRow& row : BuiltInCandidateRows) {
        CellOfKeyCode(CandidateLst, row.KeyCode).assign(row.Candidates);
    }
}

// Returns the 1-based byte position of the first match, or 0 for none: the third candidate gives
// 5. An empty Character would match at the start of a non-empty list and give 1, so the public
// lookups turn it away first. The result fits 16 bits up to unit index 16383.
std::int16_t VantuKey::GetChrPosInLst(const std::u16string& Lst, const std::u16string& Character) const
{
    if (Lst.empty()) {
        return 0;
    }
    // Bytes are compared exactly, but a match that begins on a high byte straddles two
    // candidates and does not count; the search goes on after it. So the first match that
    // counts is the first one of whole code units.
    const std::size_t at = Lst.find(Character);
    if (at == std::u16string::npos) {
        return 0;
    }
    return static_cast<std::int16_t>(2 * at + 1);
}

// Turns to the following page and redraws the squares. With 10 candidates (20 bytes), page 0 goes
// on to page 1 because 18 < 20, and page 1 back to page 0 because 36 >= 20. Exactly nine
// candidates wrap at once, so no blank second page appears.
void VantuKey::ShowNextPage()
{
    const std::u16string& list = GetLstIndex();
    const long long byteLength = ByteLength(list);
    // The page after the last is page 0 again; an empty list stays on page 0.
    const bool isBackToFirst = (PageShown + 1) * BytesPerPage >= byteLength;
    PageShown = isBackToFirst ? std::int16_t{0} : static_cast<std::int16_t>(PageShown + 1);
    for (platform::PictureBox* square : VantuSquare) {
        if (square == nullptr) {
            continue;
        }
        // Each square is emptied before drawing, since a last page with fewer than nine candidates
        // would otherwise keep earlier content.
        square->Cls();
        square->SetPicture({});
    }
    for (int r = 0; r < 3; ++r) {
        for (int k = 0; k < 3; ++k) {
            // Candidate 3r + k + 1 of the page goes on the square of key 3r + k + 1.
            const long long p = 9LL * PageShown + 3 * r + k;
            // Row r = 0 is the bottom one: key 1 goes to square 6, key 5 (r = 1, k = 1) to square
            // 4 and key 9 to square 2.
            platform::PictureBox* square = VantuSquare[6 - 3 * r + k];
            if (byteLength < 2 * p + 2 || square == nullptr) {
                continue;
            }
            const char16_t unit = list[static_cast<std::size_t>(p)];
            platform::TextOutW(square->Dc(), 0, 0, &unit, 1);
        }
    }
}

// Needs a key code of two or three digits, so KeyPress extends the code before it calls
// ShowNextPage.
const std::u16string& VantuKey::GetLstIndex() const { return CellOfKeyCode(CandidateLst, KeyCode); }

std::u16string VantuKey::SelectCandidate(std::int16_t digit, std::int16_t successState)
{
    const std::u16string& list = GetLstIndex();
    // Candidate 9 x page + m begins at byte 18 x page + 2m - 1.
    const long long bytePosition = BytesPerPage * PageShown + 2 * digit - 1;
    // Both bytes of the candidate must lie within the list. Digit 2 on page 1 gives position 21,
    // needs 22 bytes and reads unit 10, the eleventh candidate. A digit past the end returns empty
    // and keeps key code, page and state, so another key can follow.
    if (ByteLength(list) < bytePosition + 1) {
        return {};
    }
    std::u16string chosen(1, list[static_cast<std::size_t>((bytePosition - 1) / 2)]);
    EngineState = successState;
    // The page it was chosen from stays drawn, and the page number with it.
    KeyCode.clear();
    return chosen;
}

// firstEntry is 0 for the group pictures or 10g for the nine pictures of group g. Going higher
// than 90 would leave the valid entries behind.
void VantuKey::ShowPictures(int firstEntry)
{
    for (int q = 0; q < SquareCount; ++q) {
        if (VantuSquare[q] != nullptr) {
            VantuSquare[q]->SetPicture(VantuCharacteristic[firstEntry + q]);
        }
    }
}

// Compares the candidate's page with the one shown. Position 39 is on page 2: while page 0 or 1 is
// shown the answer is "0", and on page 2 it is key (38 % 18) / 2 + 1 = 2.
std::u16string VantuKey::GetKeyInShownList(char16_t character, const std::u16string& shownList) const
{
    const std::int16_t position = GetChrPosInLst(shownList, std::u16string(1, character));
    if (position == 0) {
        return u".";
    }
    const int page = (position - 1) / 18;
    if (page > PageShown) {
        return u"0";
    }
    if (page < PageShown) {
        return u".";
    }
    const int key = ((position - 1) % 18) / 2 + 1;
    return std::u16string(1, DigitCharacter(key));
}

// The three kinds of list share one table without clashing: the last index is 0 for surname and
// two-key lists but the group, 1 to 9, for three-key lists, and the first index is 0 only for
// surname lists and "000".
const std::u16string& VantuKey::SurnameList(int group) const { return CandidateLst[0][group][0]; }

const std::u16string& VantuKey::TwoKeyList(int group, int characteristic) const
{
    return CandidateLst[characteristic][group][0];
}

const std::u16string& VantuKey::ThreeKeyList(int group, int characteristic, int third) const
{
    return CandidateLst[third][characteristic][group];
}

} // namespace engine
