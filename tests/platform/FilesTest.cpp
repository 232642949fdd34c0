/*
 * Checks file listing, lookup that ignores case and limited reading against real files in a
 * temporary folder. The fixture builds that folder before a test and deletes it afterwards, and
 * its tests append names to the folder's path. One test does without the fixture and looks at the
 * path that ProgramFolder returns.
 */
#include "platform/system/Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using platform::FindOrdinaryFile;
using platform::ListFiles;
using platform::ReadFileBytes;

namespace {

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = fs::temp_directory_path() / ("dravik-files-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A killed run leaves its folder behind, and the same seed and test name lead back to it.
        fs::remove_all(root);
        fs::create_directories(root / "Folder.B5");
        // Each file holds its own name as its text, so that a read can be checked against the
        // name. Folder.B5 and .hidden.B5 fit *.B5 and must still be left out.
        for (const char* name : {"one.B5", "TWO.b5", "three.B5x", ".hidden.B5", "four.txt", "a b.B5"}) {
            std::ofstream(root / name) << name;
        }
    }
    void TearDown() override { fs::remove_all(root); }
    std::string Folder() const { return root.string() + "/"; }

    fs::path root;
};

// Sorted by code value, so capitals come first: TWO.b5 stands before a b.B5. The expected lists
// are written in that order.
std::vector<std::string> Sorted(std::vector<std::string> names)
{
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST_F(FilesTest, ListingMatchesPatternsRegardlessOfCaseAndSkipsHiddenFilesAndFolders)
{
    struct Case {
        const char* pattern;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"*.B5", {"TWO.b5", "a b.B5", "one.B5"}},
        {"*.b5", {"TWO.b5", "a b.B5", "one.B5"}},
        {"t*", {"TWO.b5", "three.B5x"}},
        {"???.B5", {"TWO.b5", "a b.B5", "one.B5"}},
        {"*", {"TWO.b5", "a b.B5", "four.txt", "one.B5", "three.B5x"}},
        {"*.mid", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sorted(ListFiles(Folder(), c.pattern)), c.expected) << c.pattern;
    }
    // Three files fit the pattern, so a size of 2 shows the limit at work.
    EXPECT_EQ(ListFiles(Folder(), "*.B5", 2).size(), 2u);
    EXPECT_TRUE(ListFiles(Folder() + "missing/", "*").empty());
}

TEST_F(FilesTest, AFileIsFoundByANameThatDiffersOnlyInCase)
{
    struct Case {
        const char* name;
        const char* found; // nullptr: not found
    };
    // The empty name leaves the path of the folder itself, which is no ordinary file either.
    const Case cases[] = {
        {"one.B5", "one.B5"}, {"ONE.b5", "one.B5"},     {"two.B5", "TWO.b5"},       {"Folder.B5", nullptr},
        {".hidden.B5", nullptr}, {"missing.B5", nullptr}, {"", nullptr},
    };
    for (const Case& c : cases) {
        const auto found = FindOrdinaryFile(Folder() + c.name);
        if (c.found == nullptr) {
            EXPECT_FALSE(found) << c.name;
        } else {
            ASSERT_TRUE(found) << c.name;
            EXPECT_EQ(*found, Folder() + c.found);
        }
    }
}

TEST_F(FilesTest, ReadingStopsAtTheLimitAndRefusesFoldersAndMissingFiles)
{
    const auto whole = ReadFileBytes(Folder() + "four.txt");
    ASSERT_TRUE(whole);
    EXPECT_EQ(std::string(whole->begin(), whole->end()), "four.txt");
    const auto part = ReadFileBytes(Folder() + "four.txt", 3);
    ASSERT_TRUE(part);
    EXPECT_EQ(std::string(part->begin(), part->end()), "fou");
    EXPECT_FALSE(ReadFileBytes(Folder() + "Folder.B5"));
    EXPECT_FALSE(ReadFileBytes(Folder() + "missing"));
}

TEST(ProgramFolder, EndsInASlash)
{
    const std::string folder = platform::ProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    EXPECT_TRUE(fs::is_directory(folder));
}
