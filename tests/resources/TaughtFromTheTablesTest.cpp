#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "resources/Utf8.h"

// The keypad pictures and the tutorial pages are drawn from the components file and the candidate
// table; the generator writes down what it drew. When either file changes and the pictures are not
// drawn again, these tests say so.
namespace {

namespace fs = std::filesystem;

const fs::path kSource = DRAVIK_SOURCE_DIR;

std::vector<std::vector<std::string>> Rows(const fs::path& path)
{
    std::vector<std::vector<std::string>> rows;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1) {
            fields.push_back(line.substr(start, tab - start));
        }
        fields.push_back(line.substr(start));
        rows.push_back(fields);
    }
    return rows;
}

TEST(TaughtFromTheTables, KeypadPicturesShowTheComponentsOfTheComponentsFile)
{
    const fs::path components = kSource / "tools" / "candidates" / "components.tsv";
    if (!fs::exists(components)) {
        GTEST_SKIP() << "no components file at " << components;
    }
    std::map<std::string, std::string> wanted; // "g c" -> components
    for (const auto& row : Rows(components)) {
        if (row.size() >= 3 && row[1] != "0") {
            wanted[row[0] + " " + row[1]] = row[2];
        }
    }
    std::map<std::string, std::string> drawn;
    for (const auto& row : Rows(kSource / "resources" / "keypad-components.tsv")) {
        ASSERT_EQ(row.size(), 3u);
        drawn[row[0] + " " + row[1]] = row[2];
    }
    EXPECT_EQ(drawn, wanted) << "draw the keypad pictures again (tools/artwork/generate.py)";
}

// Each worked example: its key code selects a list, the "0"s turn to the character's page, and
// the last key picks the character there.
TEST(TaughtFromTheTables, TutorialExamplesTypeTheirCharacters)
{
    const fs::path table = kSource / "engine" / "candidates.tsv";
    if (!fs::exists(table)) {
        GTEST_SKIP() << "no candidate table at " << table;
    }
    std::map<std::string, std::u16string> lists;
    for (const auto& row : Rows(table)) {
        ASSERT_EQ(row.size(), 2u);
        lists[row[0]] = FromUtf8(row[1]);
    }
    const auto examples = Rows(kSource / "resources" / "tutorial-examples.tsv");
    EXPECT_FALSE(examples.empty());
    for (const auto& example : examples) {
        ASSERT_EQ(example.size(), 3u);
        const std::u16string character = FromUtf8(example[0]);
        const std::string& code = example[1];
        const std::string& keys = example[2]; // page turns, then the picking key
        SCOPED_TRACE(example[0] + " " + code + " " + keys);
        ASSERT_FALSE(keys.empty());
        ASSERT_EQ(keys.find_first_not_of('0'), keys.size() - 1);
        const std::size_t pick = static_cast<std::size_t>(keys.back() - '0');
        ASSERT_GE(pick, 1u);
        const std::size_t position = 9 * (keys.size() - 1) + pick - 1;
        const std::u16string& list = lists[code];
        ASSERT_LT(position, list.size()) << "the list is shorter than the page says";
        EXPECT_EQ(list.substr(position, 1), character)
            << "draw the tutorial pages again (tools/artwork/generate.py)";
    }
}

} // namespace
