#include "platform/system/Files.h"
#include "platform/system/InstanceLock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr const char* CrashingHolderSwitch = "DRAVIK_TEST_CRASH_WHILE_HOLDING";
constexpr const char* CrashTestLock = "dravik-test-lock-after-crash";

} // namespace

TEST(InstanceLock, ASecondInstanceFindsTheNameTakenUntilTheFirstEnds)
{
    auto first = std::make_unique<platform::InstanceLock>("dravik-test-lock");
    ASSERT_TRUE(first->IsHeld());
    EXPECT_FALSE(platform::InstanceLock("dravik-test-lock").IsHeld());
    EXPECT_TRUE(platform::InstanceLock("dravik-test-lock-other").IsHeld());
    first.reset();
    EXPECT_TRUE(platform::InstanceLock("dravik-test-lock").IsHeld());
}

// The other half of the next test: a process that takes the name and crashes.
TEST(InstanceLock, HelperThatCrashesWhileHolding)
{
    if (std::getenv(CrashingHolderSwitch) == nullptr) {
        GTEST_SKIP() << "runs only as the crashing process of another test";
    }
    platform::InstanceLock lock(CrashTestLock);
    if (lock.IsHeld()) {
        std::abort();
    }
}

TEST(InstanceLock, ACrashLeavesNothingStale)
{
    const std::string self = platform::ProgramFolder() + "test_platform";
    ASSERT_TRUE(platform::FindOrdinaryFile(self));
    const std::string command = std::string(CrashingHolderSwitch) + "=1 '" + self + "' --gtest_filter=InstanceLock.HelperThatCrashesWhileHolding" +
                                " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_NE(status, 0) << "the helper did not crash";
    EXPECT_TRUE(platform::InstanceLock(CrashTestLock).IsHeld());
}
