/*
 * Checks that opening the SDL display fails with an error text, by having one test run this same
 * program again, filtered to the helper test, with DISPLAY first unset and then naming :9876.
 */
#include "platform/system/Files.h"
#include "platform/sdl/SdlVideo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

constexpr const char* NoDisplaySwitch = "DRAVIK_TEST_WITHOUT_DISPLAY";

} // namespace

// The other half of the next test: runs with no display named at all.
TEST(NoDisplay, HelperThatOpensTheDisplayWithoutOne)
{
    if (std::getenv(NoDisplaySwitch) == nullptr) {
        GTEST_SKIP() << "runs only as the displayless process of another test";
    }
    std::string error;
    const auto video = platform::SdlVideo::Open(error);
    EXPECT_FALSE(video);
    EXPECT_FALSE(error.empty());
}

TEST(NoDisplay, OpeningFailsWithAReasonInsteadOfRunningUnseen)
{
    const std::string self = platform::ProgramFolder() + "test_display";
    ASSERT_TRUE(platform::FindOrdinaryFile(self));
    for (const char* display : {"-u DISPLAY", "DISPLAY=:9876"}) {
        // WAYLAND_DISPLAY goes too, or SDL could open a window there; the switch keeps the helper
        // from skipping itself.
        const std::string command = std::string("env -u WAYLAND_DISPLAY ") + display + " " + NoDisplaySwitch + "=1 '" +
                                    self + "' --gtest_filter=NoDisplay.HelperThatOpensTheDisplayWithoutOne >/dev/null 2>&1";
        // A failed expectation in the helper makes its process exit non-zero.
        EXPECT_EQ(std::system(command.c_str()), 0) << display;
    }
}
