// The engine's public operations in any order, with any key and any text, on a headless keypad.
//  - Its state, key code and page are always ones the engine defines, and its answers are keys,
//    key codes or single characters.
//  - Following the keys that GetKeyToPress answers (an empty answer counting as "0", as practice
//    counts it) never gives another character than the one asked for, and reaches every
//    character that has a key code.
//
// Input: a run of operations, each a byte choosing it and then its arguments: a 16-bit key or
// code, or a text (a length byte and 16-bit units).

#include "FuzzInput.h"

#include "engine/VantuKey.h"
#include "platform/toolkit/Application.h"
#include "platform/toolkit/Form.h"
#include "platform/toolkit/PictureBox.h"
#include "platform/headless/HeadlessVideo.h"
#include "platform/headless/VirtualClock.h"

#include "engine/CodeUnitPatternRenderer.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace {

using engine::VantuKey;

constexpr std::array<std::int16_t, 11> EngineStates = {
    VantuKey::StateIdle,           VantuKey::StatePunctuationShown, VantuKey::StateGroupChosen,
    VantuKey::StateSurnameListShown, VantuKey::StateCharacteristicChosen, VantuKey::StateSurnameLaterPage,
    VantuKey::StateSurnameChosen,  VantuKey::StateTwoKeyListShown,  VantuKey::StateThreeKeyListShown,
    VantuKey::StateLaterPage,      VantuKey::StateCharacterChosen,
};
// Enough presses for three keys and every page of the longest list.
constexpr int MostPressesToACharacter = 64;
// Small squares and pictures: the engine's logic does not depend on their size, and copying
// their pixels would take most of the time of a run.
constexpr int SquareSize = 8;

bool IsDigit(char16_t unit) { return unit >= u'0' && unit <= u'9'; }

bool IsKeyCode(const std::u16string& code)
{
    if (code.empty()) {
        return true;
    }
    if (code == u"000") {
        return true;
    }
    if (code.size() > 3 || !std::all_of(code.begin(), code.end(), IsDigit) || code[0] == u'0') {
        return false;
    }
    // Only "0" second or third ends a list of g0 or gc0, and nothing follows it.
    return code.size() < 3 || code[1] != u'0';
}

struct Keypad {
    Keypad()
    {
        form.Design(40, 40);
        std::vector<platform::PictureBox*> pointers;
        for (int q = 0; q < 9; ++q) {
            auto box = std::make_unique<platform::PictureBox>(form);
            box->Design(q % 3 * 10, q / 3 * 10, SquareSize, SquareSize);
            box->SetAutoRedraw(true);
            pointers.push_back(box.get());
            squares.push_back(std::move(box));
        }
        for (int i = 0; i < 3; ++i) {
            hints.push_back(std::make_unique<platform::PictureBox>(form));
        }
        std::vector<platform::Picture> pictures;
        for (int n = 0; n < 90; ++n) {
            const platform::Color colour = platform::Rgb(0, 0, static_cast<std::uint8_t>(n));
            pictures.push_back(platform::MakePicture(platform::Surface(SquareSize, SquareSize, colour)));
        }
        const std::vector<platform::Picture> zeroKey{platform::MakePicture(platform::Surface(SquareSize, SquareSize))};
        form.Show();
        app.RunPending();
        fuzz::Require(engine.Initialize(pointers, zeroKey, pictures) == VantuKey::True, "the engine initialises");
    }

    platform::HeadlessVideo video;
    platform::VirtualClock clock;
    CodeUnitPatternRenderer text;
    platform::Application app{video, clock, text};
    platform::Form form{app, platform::ScaleMode::Pixels};
    std::vector<std::unique_ptr<platform::PictureBox>> squares;
    std::vector<std::unique_ptr<platform::PictureBox>> hints;
    VantuKey engine;
};

void CheckStanding(const VantuKey& engine)
{
    fuzz::Require(std::find(EngineStates.begin(), EngineStates.end(), engine.State()) != EngineStates.end(),
                  "the state is one of the engine's states");
    fuzz::Require(IsKeyCode(engine.VantuString()), "the key code typed so far is a key code");
    fuzz::Require(engine.ResultPageNum() >= -1, "the page shown is -1 or a page");
}

void CheckKeyAnswer(const std::u16string& key)
{
    fuzz::Require(key.empty() || key == u"." || (key.size() == 1 && IsDigit(key[0])),
                  "GetKeyToPress answers a digit, \".\" or nothing");
}

// Types a character by the keys that the engine says lead to it.
void WalkTo(VantuKey& engine, char16_t target, std::int16_t surnameFirst)
{
    const std::u16string character(1, target);
    const bool hasKeyCode = !engine.GetVantuStrByChr(character).empty();
    engine.Reset();
    for (int press = 0; press < MostPressesToACharacter; ++press) {
        const std::u16string key = engine.GetKeyToPress(character, surnameFirst);
        CheckKeyAnswer(key);
        if (key == u".") {
            fuzz::Require(!hasKeyCode, "a character with a key code is reached");
            engine.Reset();
            return;
        }
        const std::u16string typed = engine.KeyPress(static_cast<std::int16_t>(key.empty() ? 0 : key[0] - u'0'));
        if (!typed.empty()) {
            fuzz::Require(typed == character, "the keys of GetKeyToPress type the character asked for");
            engine.Reset();
            return;
        }
    }
    fuzz::Require(false, "the keys of GetKeyToPress end within a few presses");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Keypad keypad;
    VantuKey& engine = keypad.engine;
    engine.Reset();
    fuzz::FuzzInput input(data, size);
    while (!input.Empty()) {
        switch (input.TakeByte() % 9) {
        case 0: {
            const std::u16string typed = engine.KeyPress(static_cast<std::int16_t>(input.TakeU16()));
            fuzz::Require(typed.size() <= 1, "a key press gives at most one character");
            break;
        }
        case 1:
            engine.Reset();
            break;
        case 2: {
            const std::int16_t surnameFirst = input.TakeByte() % 2 == 0 ? VantuKey::False : VantuKey::True;
            CheckKeyAnswer(engine.GetKeyToPress(input.TakeUnits(8), surnameFirst));
            break;
        }
        case 3:
            engine.GetVantuLstByRoot(input.TakeUnits(8));
            break;
        case 4: {
            const std::u16string code = engine.GetVantuStrByChr(input.TakeUnits(8));
            fuzz::Require(code.empty() || (code.size() == 3 && IsKeyCode(code) && code[1] != u'0'),
                          "a character's key code is gc0 or gcs");
            break;
        }
        case 5:
            engine.ShowHint(input.TakeUnits(8), *keypad.hints[0], *keypad.hints[1], *keypad.hints[2]);
            break;
        case 6:
            engine.HideHint(*keypad.hints[0], *keypad.hints[1], *keypad.hints[2]);
            break;
        case 7:
            engine.MirrorKeypad(static_cast<std::int16_t>(input.TakeU16()));
            break;
        case 8: {
            const auto target = static_cast<char16_t>(input.TakeU16());
            WalkTo(engine, target, input.TakeByte() % 2 == 0 ? VantuKey::False : VantuKey::True);
            break;
        }
        }
        CheckStanding(engine);
    }
    return 0;
}
