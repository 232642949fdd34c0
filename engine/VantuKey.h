#pragma once

#include "platform/toolkit/PictureBox.h"
#include "platform/toolkit/Surface.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// The input-method engine: digit keys build a key code, the key code chooses a candidate list,
// the list is shown nine candidates a page on the keypad squares, and one more digit picks the
// candidate. It also answers which key leads towards a character.
//
// Flags are 16-bit: True is -1, False is 0. Positions in a candidate list are counted in bytes
// from 1, two bytes a candidate, so candidate m begins at byte 2m - 1.
class VantuKey {
public:
    static constexpr std::int16_t True = -1;
    static constexpr std::int16_t False = 0;

    // Engine states.
    static constexpr std::int16_t StateIdle = -1;
    static constexpr std::int16_t StatePunctuationShown = 0;
    static constexpr std::int16_t StateGroupChosen = 1;
    static constexpr std::int16_t StateSurnameListShown = 3;
    static constexpr std::int16_t StateCharacteristicChosen = 4;
    static constexpr std::int16_t StateSurnameLaterPage = 7;
    static constexpr std::int16_t StateSurnameChosen = 8;
    static constexpr std::int16_t StateTwoKeyListShown = 9;
    static constexpr std::int16_t StateThreeKeyListShown = 10;
    static constexpr std::int16_t StateLaterPage = 11;
    static constexpr std::int16_t StateCharacterChosen = 12;

    // Takes the nine keypad squares (square order 0 to 8, top left first), the "0" key picture
    // as the first item of the second collection, and the 90 keypad pictures (10g + q for
    // g = 0 to 9, q = 0 to 8) of the third. The engine keeps them; the caller owns them and keeps
    // the squares alive as long as the engine. Fills the candidate table only when the squares
    // and pictures are complete; returns True then, else False with nothing stored.
    std::int16_t Initialize(const std::vector<platform::PictureBox*>& VantuSquareCol,
                            const std::vector<platform::Picture>& VantuButtonCol,
                            const std::vector<platform::Picture>& VantuCharacteristicCol);
    // Cancels the key code and shows the group pictures.
    void Reset();
    std::int16_t State() const { return EngineState; }
    // One digit key, 0 to 9: returns the chosen character, or the empty string while none is.
    std::u16string KeyPress(std::int16_t Index);
    // The key code typed so far.
    std::u16string VantuString() const { return KeyCode; }
    // The page of the current list on the squares, from 0; -1 while none is shown.
    std::int16_t ResultPageNum() const { return PageShown; }

    // The next key towards the first code unit of Character from the key code and page as they
    // stand: "0" to "9"; "." when no key leads there; empty when nothing is typed and the
    // character has no key code. IsReturnSurnameKeyFirst chooses whether a group's surname list
    // is tried before or after its other lists.
    std::u16string GetKeyToPress(const std::u16string& Character, std::int16_t IsReturnSurnameKeyFirst) const;
    // The candidate lists under a key code, joined without separators.
    std::u16string GetVantuLstByRoot(const std::u16string& VantuString) const;
    // The two-key or three-key code of a character ("130", "137"), or empty.
    std::u16string GetVantuStrByChr(const std::u16string& Character) const;
    // Shows the key sequence of a character as three pictures in the caller's three boxes.
    void ShowHint(const std::u16string& Character, platform::PictureBox& PicVantuHint0,
                  platform::PictureBox& PicVantuHint1, platform::PictureBox& PicVantuHint2) const;
    void HideHint(platform::PictureBox& PicVantuHint0, platform::PictureBox& PicVantuHint1,
                  platform::PictureBox& PicVantuHint2) const;
    // Turns a digit's character code into the one whose value minus 49 is its keypad square.
    std::int16_t MirrorKeypad(std::int16_t KeyAscii) const;

private:
    void LoadBig5Lst();
    std::int16_t GetChrPosInLst(const std::u16string& Lst, const std::u16string& Character) const;
    void ShowNextPage();
    const std::u16string& GetLstIndex() const;

    // Steps of KeyPress and GetKeyToPress.
    std::u16string SelectCandidate(std::int16_t digit, std::int16_t successState);
    void ShowPictures(int firstEntry);
    std::u16string GetKeyInShownList(char16_t character, const std::u16string& shownList) const;
    const std::u16string& SurnameList(int group) const;
    const std::u16string& TwoKeyList(int group, int characteristic) const;
    const std::u16string& ThreeKeyList(int group, int characteristic, int third) const;

    using CandidateTable = std::array<std::array<std::array<std::u16string, 10>, 10>, 10>;

    CandidateTable CandidateLst;
    std::array<platform::PictureBox*, 9> VantuSquare{};
    std::array<platform::Picture, 1> VantuButton;
    std::array<platform::Picture, 101> VantuCharacteristic;
    // A new instance shows page 0 in state 0 until its first Reset.
    std::int16_t PageShown = 0;
    std::int16_t EngineState = 0;
    std::u16string KeyCode;
};

} // namespace engine
