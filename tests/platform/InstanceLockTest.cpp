/*
 * Checks that a named lock tells a name in use from a lock that could not be taken for some other
 * reason, and that a crash frees the name. Failures that would spoil the test process for good are
 * set up in a forked child, which reports what its lock found through its exit status. The crash
 * is tried by running this same test program again with one test selected and a variable set in
 * its environment.
 */
#include "platform/system/Files.h"
#include "platform/system/InstanceLock.h"

#include <gtest/gtest.h>

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

namespace {

constexpr const char* CrashingHolderSwitch = "DRAVIK_TEST_CRASH_WHILE_HOLDING";
constexpr const char* CrashTestLock = "dravik-test-lock-after-crash";

#if defined(__x86_64__)
constexpr std::uint32_t ThisArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr std::uint32_t ThisArchitecture = AUDIT_ARCH_AARCH64;
#else
// Stands for an architecture with no filter here; MakeSystemCallFail then returns false and its
// cases are reported as not set up.
constexpr std::uint32_t ThisArchitecture = 0;
#endif

// From now on, in this process, one system call fails with an error, as in a sandbox that
// forbids it. False when the system allows no such filter here.
bool MakeSystemCallFail(long call, int error)
{
    if (ThisArchitecture == 0) {
        return false;
    }
    // Call numbers differ between architectures, so the architecture is compared first: a match
    // jumps over the first ALLOW, anything else is let through. Then the number is loaded; a match
    // falls into the ERRNO return and another number skips one step to the last ALLOW.
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, ThisArchitecture, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(call), 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (static_cast<std::uint32_t>(error) & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    // Without this flag an unprivileged process may not install a filter. Neither step can be
    // undone, so this belongs in a child process.
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// No descriptor left: the limit stands at the lowest free one.
bool UseUpDescriptors()
{
    // dup returns the lowest free number. If that is 3, a limit of 3 allows only 0 to 2 for new
    // descriptors, while those already open stay usable.
    const int next = ::dup(0);
    if (next < 0) {
        return false;
    }
    ::close(next);
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(next);
    return ::setrlimit(RLIMIT_NOFILE, &limit) == 0;
}

// What a lock taken in a child process, after a failure was set up there, found.
struct LockInChild {
    // False when the failure could not be arranged; the other two fields then say nothing.
    bool SetUp = false;
    bool Held = false;
    bool AnotherHolds = false;
};

// The exit status carries the answer: bit 1 for held, bit 2 for another holder, so 0 to 3, and 100
// for a failure that could not be set up. The child leaves by _exit, so it runs no exit handlers
// and flushes none of the output buffers copied from the parent.
LockInChild TakeLockInChild(const std::function<bool()>& setUpFailure)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (!setUpFailure()) {
            ::_exit(100);
        }
        const platform::InstanceLock lock("dravik-test-lock-failing");
        ::_exit((lock.IsHeld() ? 1 : 0) | (lock.AnotherHolds() ? 2 : 0));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    LockInChild found;
    if (WIFEXITED(status) && WEXITSTATUS(status) != 100) {
        found.SetUp = true;
        found.Held = (WEXITSTATUS(status) & 1) != 0;
        found.AnotherHolds = (WEXITSTATUS(status) & 2) != 0;
    }
    return found;
}

} // namespace

TEST(InstanceLock, ASecondInstanceFindsTheNameTakenUntilTheFirstEnds)
{
    // Kept by pointer so that the first lock can be ended in the middle of the test.
    auto first = std::make_unique<platform::InstanceLock>("dravik-test-lock");
    ASSERT_TRUE(first->IsHeld());
    EXPECT_FALSE(first->AnotherHolds());
    const platform::InstanceLock second("dravik-test-lock");
    EXPECT_FALSE(second.IsHeld());
    EXPECT_TRUE(second.AnotherHolds());
    EXPECT_TRUE(platform::InstanceLock("dravik-test-lock-other").IsHeld());
    first.reset();
    EXPECT_TRUE(platform::InstanceLock("dravik-test-lock").IsHeld());
}

TEST(InstanceLock, OnlyANameInUseMeansAnotherInstance)
{
    // The lock held in this process, so that a child that could bind would meet it.
    const platform::InstanceLock holder("dravik-test-lock-failing");
    ASSERT_TRUE(holder.IsHeld());
    const struct {
        const char* Name;
        std::function<bool()> SetUpFailure;
        bool AnotherHolds;
    } cases[] = {
        {"another instance holds the name", [] { return true; }, true},
        {"no descriptor left", UseUpDescriptors, false},
        {"no local sockets", [] { return MakeSystemCallFail(SYS_socket, EAFNOSUPPORT); }, false},
        {"sockets forbidden", [] { return MakeSystemCallFail(SYS_socket, EACCES); }, false},
        {"binding forbidden", [] { return MakeSystemCallFail(SYS_bind, EACCES); }, false},
        {"no memory for the socket", [] { return MakeSystemCallFail(SYS_socket, ENOBUFS); }, false},
    };
    std::string notSetUp;
    for (const auto& c : cases) {
        const LockInChild found = TakeLockInChild(c.SetUpFailure);
        // The cases that can be set up are still checked; the skip comes after the loop and names
        // the rest.
        if (!found.SetUp) {
            notSetUp += std::string(notSetUp.empty() ? "" : ", ") + c.Name;
            continue;
        }
        EXPECT_FALSE(found.Held) << c.Name;
        EXPECT_EQ(found.AnotherHolds, c.AnotherHolds) << c.Name;
    }
    if (!notSetUp.empty()) {
        GTEST_SKIP() << "this system lets no test process fail that way: " << notSetUp;
    }
}

// The other half of the next test: a process that takes the name and crashes.
TEST(InstanceLock, HelperThatCrashesWhileHolding)
{
    if (std::getenv(CrashingHolderSwitch) == nullptr) {
        GTEST_SKIP() << "runs only as the crashing process of another test";
    }
    platform::InstanceLock lock(CrashTestLock);
    // If the name was not free, the helper ends normally with status 0, and the calling test
    // reports that no crash happened.
    if (lock.IsHeld()) {
        std::abort();
    }
}

TEST(InstanceLock, ACrashLeavesNothingStale)
{
    const std::string self = platform::ProgramFolder() + "test_platform";
    // A missing program would also give a status other than 0 and pass for a crash.
    ASSERT_TRUE(platform::FindOrdinaryFile(self));
    // The variable is set for this one command, so the calling process keeps its environment. The
    // quotes keep a path with blanks in one piece.
    const std::string command = std::string(CrashingHolderSwitch) + "=1 '" + self + "' --gtest_filter=InstanceLock.HelperThatCrashesWhileHolding" +
                                " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_NE(status, 0) << "the helper did not crash";
    EXPECT_TRUE(platform::InstanceLock(CrashTestLock).IsHeld());
}
