#include "screens/ArticleFiles.h"
#include "screens/MenuFixture.h"

#include "screens/FrmGame.h"
#include "screens/FrmPractise.h"
#include "screens/FrmResult.h"
#include "screens/FrmTitle.h"
#include "screens/FrmTutorial.h"

#include "platform/toolkit/KeyCodes.h"

#include <malloc.h>

#include <cstddef>
#include <cstdio>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int JourneyCount = 20;
// Long enough for the dissolves, the messages, a 15-second game and the hand-over to the result.
constexpr std::int64_t WholeGameMs = 30000;
constexpr int TutorialPages = 7;
// Less than a few bytes kept per journey (an event, a surface row, a cached string) would go
// unnoticed here; a steady growth of it does not.
constexpr std::size_t AllowedGrowthBytes = 4096;

const std::u16string Article = u"！：；。，、—？";
// Two marks typed on the punctuation list, one skipped, one more typed.
const std::string Typing = "0102 03";

// The bytes of the heap in use now, small blocks and those mapped on their own (the screens'
// surfaces among them); one thread, so the main arena is all there is.
std::size_t HeapBytesInUse()
{
    const struct mallinfo2 info = ::mallinfo2();
    return info.uordblks + info.hblkhd;
}

long ResidentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

enum class Journey { Game, Tutorial, Practice };

struct JourneyCase {
    const char* Name;
    Journey Kind;
};
void PrintTo(const JourneyCase& journey, std::ostream* out) { *out << journey.Name; }

// One journey after the other from the title menu and back to it: a 15-second game to its result
// screen, the tutorial's pages, or a practice typed a little and left with Esc.
class JourneysInARowTest : public MenuFixture, public ::testing::WithParamInterface<JourneyCase> {
protected:
    void SetUp() override
    {
        WriteOnlyArticle(folder, "DOCTEST/", Article);
        WriteOnlyArticle(folder, "DOCEX/", Article);
        MenuFixture::SetUp();
        windows.Setup().LblGameTime.SetCaption(u"15");
    }

    void TypeCharacters(const std::string& keys)
    {
        for (const char key : keys) {
            video.PushChar(static_cast<unsigned char>(key));
        }
        Run();
    }

    void PlayOneGame()
    {
        video.PushKey(platform::KeyCode::Digit0 + 2, '2');
        Run();
        ASSERT_EQ(app.ActiveForm(), &windows.Game());
        // Typing opens at tick 20 of 200 ms.
        Advance(static_cast<std::int64_t>(20 + 1) * 200);
        TypeCharacters(Typing);
        Advance(WholeGameMs);
        ASSERT_EQ(app.ActiveForm(), &windows.Result());
        video.PushKey(platform::KeyCode::Return, 13);
        Run();
    }

    void TurnEveryTutorialPage()
    {
        video.PushKey(platform::KeyCode::Return, 13);
        Run();
        ASSERT_EQ(app.ActiveForm(), &windows.Tutorial());
        TypeCharacters(std::string(TutorialPages, ' '));
    }

    void PractiseALittle()
    {
        video.PushKey(platform::KeyCode::Digit0 + 1, '1');
        Run();
        ASSERT_EQ(app.ActiveForm(), &windows.Practise());
        TypeCharacters(Typing + "9");
        Advance(2000);
        TypeCharacters("\x1b");
    }

    void MakeOneJourney()
    {
        switch (GetParam().Kind) {
        case Journey::Game:
            PlayOneGame();
            break;
        case Journey::Tutorial:
            TurnEveryTutorialPage();
            break;
        case Journey::Practice:
            PractiseALittle();
            break;
        }
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_EQ(app.ActiveForm(), &windows.Title());
        // What the test's own recorders keep is no part of the program's memory.
        sounds.Played.clear();
        music.Commands.clear();
        video.ForgetPresentedAreas();
    }
};

TEST_P(JourneysInARowTest, TheHeapInUseDoesNotGrowFromOneJourneyToTheNext)
{
    // Made whole beforehand, so that what the test keeps does not grow with the journeys.
    std::vector<std::size_t> heap;
    std::vector<long> resident;
    heap.reserve(JourneyCount);
    resident.reserve(JourneyCount);
    for (int journey = 1; journey <= JourneyCount; ++journey) {
        MakeOneJourney();
        if (HasFatalFailure()) {
            return;
        }
        heap.push_back(HeapBytesInUse());
        resident.push_back(ResidentKilobytes());
    }
    std::string figures;
    for (std::size_t i = 0; i < heap.size(); ++i) {
        figures += " " + std::to_string(heap[i]) + "/" + std::to_string(resident[i]);
    }
    RecordProperty("HeapBytesAndResidentKilobytes", figures);
    std::printf("%s: heap bytes in use / resident kB after each journey:%s\n", GetParam().Name, figures.c_str());
    // The first journey makes its windows and fills the caches once.
    const std::size_t settled = heap[1];
    for (std::size_t i = 2; i < heap.size(); ++i) {
        EXPECT_LE(heap[i], settled + AllowedGrowthBytes) << "after journey " << i + 1;
    }
    EXPECT_LE(heap.back(), heap[heap.size() / 2] + AllowedGrowthBytes / 4)
        << "the heap grows steadily over the later journeys";
}

// The tutorial is the window that unloads when it is left: what it decoded for itself (its
// pages, the images of its page turns and of its own inside) goes with the unload.
class TutorialVisitTest : public MenuFixture {};

TEST_F(TutorialVisitTest, AVisitGivesBackThePicturesItDecoded)
{
    const std::size_t before = HeapBytesInUse();
    video.PushKey(platform::KeyCode::Return, 13);
    Run();
    ASSERT_EQ(app.ActiveForm(), &windows.Tutorial());
    for (int turn = 1; turn < TutorialPages; ++turn) { // to the last page
        video.PushChar(' ');
    }
    Run();
    screens::FrmTutorial& tutorial = windows.Tutorial();
    std::vector<std::weak_ptr<const platform::Surface>> decoded;
    for (int page = 0; page < TutorialPages; ++page) {
        decoded.emplace_back(tutorial.ImgTutorial(page).Picture());
        ASSERT_FALSE(decoded.back().expired()) << "page " << page << " was shown";
    }
    ASSERT_NE(tutorial.PicDst.Image(), nullptr); // the source of the page turns
    const std::size_t during = HeapBytesInUse();

    video.PushChar(' ');
    Run();
    ASSERT_EQ(app.ActiveForm(), &windows.Title());
    for (int page = 0; page < TutorialPages; ++page) {
        EXPECT_TRUE(decoded[static_cast<std::size_t>(page)].expired()) << "page " << page;
    }
    const std::size_t after = HeapBytesInUse();
    std::printf("heap bytes in use at the title before the tutorial %zu, on its last page %zu, back at the title %zu\n",
                before, during, after);
    // The window's own object stays until its next use, a few kilobytes; one page is 1.9 MB.
    EXPECT_LE(after, before + 64 * 1024);
}

INSTANTIATE_TEST_SUITE_P(FromTheTitle, JourneysInARowTest,
                         ::testing::Values(JourneyCase{"Games", Journey::Game},
                                           JourneyCase{"Tutorials", Journey::Tutorial},
                                           JourneyCase{"Practices", Journey::Practice}),
                         [](const auto& test) { return std::string(test.param.Name); });

} // namespace
