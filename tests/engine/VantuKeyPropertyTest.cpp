#include "engine/VantuKey.h"
#include "platform/toolkit/Application.h"
#include "platform/toolkit/Form.h"
#include "platform/toolkit/PictureBox.h"
#include "platform/toolkit/TextRenderer.h"
#include "platform/headless/HeadlessVideo.h"
#include "platform/headless/VirtualClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

using engine::VantuKey;

namespace {

// Following the answers of GetKeyToPress with KeyPress from an empty key code types every
// character that has a key code, with either flag, and never turns past the character's page.
// The squares are tiny and their window hidden: this test reads the answers, not the pixels.
class VantuKeyPropertyTest : public ::testing::Test {
protected:
    VantuKeyPropertyTest()
    {
        form.Design(100, 100);
        for (int q = 0; q < 9; ++q) {
            auto square = std::make_unique<platform::PictureBox>(form);
            square->Design(0, 0, 2, 2);
            pointers.push_back(square.get());
            squares.push_back(std::move(square));
        }
    }

    // Presses the answered keys until a character comes; returns what failed, or empty.
    std::string TypeByAnswers(const std::u16string& character, std::int16_t flag)
    {
        engine.Reset();
        // A key code has three digits, and a list at most a few pages.
        for (int step = 0; step < 64; ++step) {
            const std::u16string key = engine.GetKeyToPress(character, flag);
            if (key.size() != 1 || key[0] < u'0' || key[0] > u'9') {
                return "the answer is no digit at step " + std::to_string(step);
            }
            const std::u16string typed = engine.KeyPress(static_cast<std::int16_t>(key[0] - u'0'));
            if (!typed.empty()) {
                return typed == character ? "" : "another character came";
            }
            const std::u16string keyCode = engine.VantuString();
            if (keyCode.size() == 3 || (keyCode.size() == 2 && keyCode[1] == u'0')) {
                const std::size_t at = engine.GetVantuLstByRoot(keyCode).find(character[0]);
                if (at == std::u16string::npos) {
                    return "the list shown does not hold it";
                }
                if (engine.ResultPageNum() > static_cast<int>(at / 9)) {
                    return "the page shown passed its page";
                }
            }
        }
        return "no character came";
    }

    platform::HeadlessVideo video;
    platform::VirtualClock clock;
    platform::NullTextRenderer text;
    platform::Application app{video, clock, text};
    platform::Form form{app, platform::ScaleMode::Pixels};
    std::vector<std::unique_ptr<platform::PictureBox>> squares;
    std::vector<platform::PictureBox*> pointers;
    VantuKey engine;
};

} // namespace

TEST_F(VantuKeyPropertyTest, FollowingTheAnswersTypesEveryCharacterThatHasAKeyCode)
{
    std::vector<platform::Picture> pictures(90);
    ASSERT_EQ(engine.Initialize(pointers, {platform::Picture{}}, pictures), VantuKey::True);

    std::set<char16_t> characters;
    for (char16_t g = u'1'; g <= u'9'; ++g) {
        for (const char16_t character : engine.GetVantuLstByRoot(std::u16string(1, g))) {
            characters.insert(character);
        }
    }
    int checked = 0;
    for (const char16_t unit : characters) {
        const std::u16string character(1, unit);
        if (engine.GetVantuStrByChr(character).empty()) {
            continue;
        }
        ++checked;
        for (const std::int16_t flag : {VantuKey::True, VantuKey::False}) {
            const std::string failure = TypeByAnswers(character, flag);
            EXPECT_EQ(failure, "") << "character U+" << std::hex << static_cast<int>(unit)
                                   << (flag == VantuKey::True ? ", surname key first" : ", surname key last");
        }
    }
    EXPECT_GT(checked, 0);
    RecordProperty("CharactersChecked", checked);
}
