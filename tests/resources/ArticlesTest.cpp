#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "fixtures/FakeClock.h"
#include "resources/Utf8.h"
#include "services/ArticleLoader.h"
#include "services/TextTable.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = DRAVIK_SOURCE_DIR;
const fs::path kProgram = DRAVIK_PROGRAM_DIR;
constexpr std::u16string_view kPunctuation = u"！：；。，、—？÷";

std::vector<std::uint8_t> ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> ArticleFiles(const fs::path& folder)
{
    std::vector<fs::path> files;
    if (fs::is_directory(folder)) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() == ".B5") {
                files.push_back(entry.path());
            }
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<fs::path> EveryArticle()
{
    std::vector<fs::path> all = ArticleFiles(kSource / "resources" / "DOCEX");
    const auto game = ArticleFiles(kSource / "resources" / "DOCTEST");
    all.insert(all.end(), game.begin(), game.end());
    return all;
}

// The 16-bit units after the byte-order mark.
std::u16string Units(const std::vector<std::uint8_t>& bytes)
{
    std::u16string units;
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
        units.push_back(static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8));
    }
    return units;
}

// Every candidate of the table's two-key and three-key lists. A character found only in a surname list has no key code that practice could
// lead to, so those lists do not count.
std::set<char16_t> TableCharacters(const fs::path& table)
{
    std::set<char16_t> chars;
    std::ifstream in(table);
    std::string line;
    while (std::getline(in, line)) {
        const auto tab = line.find('\t');
        if (tab != 3) {
            continue; // the surname lists, "10" to "90"
        }
        const std::u16string candidates = FromUtf8(std::string_view(line).substr(tab + 1));
        chars.insert(candidates.begin(), candidates.end());
    }
    return chars;
}

TEST(Articles, BothFoldersHoldArticleFiles)
{
    EXPECT_FALSE(ArticleFiles(kSource / "resources" / "DOCEX").empty());
    EXPECT_FALSE(ArticleFiles(kSource / "resources" / "DOCTEST").empty());
}

// UTF-16 little-endian after a byte-order mark; the program drops every unit below U+0100, so an
// article holds nothing there but its line breaks.
TEST(Articles, AreLittleEndianUtf16TextsOfChineseCharacters)
{
    for (const auto& path : EveryArticle()) {
        SCOPED_TRACE(path.filename().string());
        const auto bytes = ReadBytes(path);
        ASSERT_GE(bytes.size(), 4u);
        EXPECT_EQ(bytes[0], 0xFF);
        EXPECT_EQ(bytes[1], 0xFE);
        EXPECT_EQ(bytes.size() % 2, 0u);
        std::size_t kept = 0;
        for (const char16_t unit : Units(bytes)) {
            if (unit >= 0x100) {
                ++kept;
            } else {
                EXPECT_TRUE(unit == u'\r' || unit == u'\n') << "unit " << static_cast<int>(unit);
            }
        }
        EXPECT_GT(kept, 0u);
    }
}

TEST(Articles, HoldOnlyCharactersThatTheTableTypes)
{
    const fs::path table = kSource / "engine" / "candidates.tsv";
    if (!fs::exists(table)) {
        GTEST_SKIP() << "no candidate table at " << table;
    }
    std::set<char16_t> typeable = TableCharacters(table);
    typeable.insert(kPunctuation.begin(), kPunctuation.end());
    for (const auto& path : EveryArticle()) {
        SCOPED_TRACE(path.filename().string());
        for (const char16_t unit : Units(ReadBytes(path))) {
            if (unit >= 0x100) {
                EXPECT_TRUE(typeable.contains(unit)) << "U+" << std::hex << static_cast<int>(unit);
            }
        }
    }
}

// The build puts the articles, sounds and music beside the program.
TEST(ProgramFolder, HoldsTheArticlesSoundsAndMusic)
{
    for (const char* folder : {"DOCEX", "DOCTEST"}) {
        for (const auto& source : ArticleFiles(kSource / "resources" / folder)) {
            const fs::path copy = kProgram / folder / source.filename();
            EXPECT_EQ(ReadBytes(copy), ReadBytes(source)) << copy;
        }
    }
    for (const char* name : {"00000001.WAV", "00000002.WAV", "01000002.WAV", "02000001.WAV",
                             "03000001.WAV", "TITLE.MID", "GAME.MID", "END.MID"}) {
        const fs::path copy = kProgram / "MEDIA" / name;
        EXPECT_TRUE(fs::is_regular_file(copy)) << copy;
        EXPECT_EQ(ReadBytes(copy), ReadBytes(kSource / "resources" / "MEDIA" / name)) << name;
    }
}

// The program's own loader, pointed at the folders beside the program, reaches every article of
// each folder as the clock moves on, and reads it as written (not the default text).
TEST(ProgramFolder, TheLoaderReadsEveryArticle)
{
    for (const char* folder : {"DOCEX", "DOCTEST"}) {
        SCOPED_TRACE(folder);
        std::set<std::u16string> written;
        for (const auto& source : ArticleFiles(kSource / "resources" / folder)) {
            std::u16string kept;
            for (const char16_t unit : Units(ReadBytes(source))) {
                if (unit >= 0x100) {
                    kept.push_back(unit);
                }
            }
            written.insert(kept);
        }
        fixtures::FakeClock clock;
        services::TextTable texts;
        services::ArticleLoader loader(texts, clock);
        std::set<std::u16string> loaded;
        for (std::size_t second = 0; second < written.size(); ++second) {
            const std::u16string text = loader.LoadArticle((kProgram / folder).string() + "/");
            for (const auto& article : written) {
                if (text.starts_with(article)) {
                    loaded.insert(article);
                }
            }
            clock.Advance(1000);
        }
        EXPECT_EQ(loaded, written);
    }
}

} // namespace
