#include "screens/ArticleFiles.h"
#include "screens/MenuFixture.h"

#include "screens/FrmGame.h"
#include "screens/FrmResult.h"
#include "screens/FrmTitle.h"

#include "platform/KeyCodes.h"

#include <malloc.h>

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int GameCount = 20;
// Long enough for the dissolves, the messages, a 15-second game and the hand-over to the result.
constexpr std::int64_t WholeGameMs = 30000;
// Less than one byte in a game of the smallest thing that could be kept per game (an event, a
// surface row, a cached string) would go unnoticed; a steady growth of it does not.
constexpr std::size_t AllowedGrowthBytes = 4096;

const std::u16string Article = u"！：；。，、—？";

// The bytes of the heap in use now, small blocks and those mapped on their own (the screens'
// surfaces among them); one thread, so the main arena is all there is.
std::size_t HeapBytesInUse()
{
    const struct mallinfo2 info = ::mallinfo2();
    return info.uordblks + info.hblkhd;
}

// One game after the other from the title menu: "2", a few characters typed and one skipped, the
// game played to its end, the result screen, a key back to the title.
class GamesInARowTest : public MenuFixture {
protected:
    void SetUp() override
    {
        WriteOnlyArticle(folder, "DOCTEST/", Article);
        MenuFixture::SetUp();
        windows.Setup().LblGameTime.SetCaption(u"15");
    }

    void PlayOneGame()
    {
        video.PushKey(platform::KeyCode::Digit0 + 2, '2');
        Run();
        ASSERT_EQ(app.ActiveForm(), &windows.Game());
        Advance(static_cast<std::int64_t>(screens::FrmGame::TickTypingOpens + 1) * screens::FrmGame::TickIntervalMs);
        for (const char key : std::string("0102 03")) {
            video.PushChar(key);
        }
        Advance(WholeGameMs);
        ASSERT_EQ(app.ActiveForm(), &windows.Result());
        video.PushKey(platform::KeyCode::Return, 13);
        Run();
        ASSERT_EQ(app.ActiveForm(), &windows.Title());
        // What the test's own recorders keep is no part of the program's memory.
        sounds.Played.clear();
        music.Commands.clear();
        video.ForgetPresentedAreas();
    }
};

TEST_F(GamesInARowTest, TheHeapInUseDoesNotGrowFromOneGameToTheNext)
{
    std::vector<std::size_t> afterGame;
    for (int game = 1; game <= GameCount; ++game) {
        PlayOneGame();
        if (HasFatalFailure()) {
            return;
        }
        afterGame.push_back(HeapBytesInUse());
    }
    // The first game makes the game and result windows and fills the caches once.
    const std::size_t settled = afterGame[1];
    for (std::size_t i = 2; i < afterGame.size(); ++i) {
        EXPECT_LE(afterGame[i], settled + AllowedGrowthBytes) << "after game " << i + 1;
    }
    EXPECT_LE(afterGame.back(), afterGame[afterGame.size() / 2] + AllowedGrowthBytes / 4)
        << "the heap grows steadily over the later games";
    std::string figures;
    for (const std::size_t bytes : afterGame) {
        figures += std::to_string(bytes) + " ";
    }
    RecordProperty("HeapBytesAfterEachGame", figures);
    std::printf("heap bytes in use after each game: %s\n", figures.c_str());
}

} // namespace
