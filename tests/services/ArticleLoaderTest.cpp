/*
 * Checks that an article is built from the UTF-16 text of a .B5 file, or from a default text when
 * no file gives anything usable. Each test writes files into a temporary folder, sets the virtual
 * clock where the choice among several files matters, loads through the fixture's loader and
 * compares the result. An expected article is a body followed by Tail; the body is made of whole
 * copies of the kept characters, or is the cut beginning of a long text.
 */
#include "ServicesFixture.h"

#include "services/ArticleLoader.h"
#include "services/TextTable.h"

#include "platform/system/Files.h"

#include "fixtures/AsUnprivilegedUser.h"

#include <string>

using services::ArticleLoader;

namespace {

// These 21 units close file articles and default ones alike, so the length checks below add or
// subtract them.
const std::u16string Tail = u"\u2605" + std::u16string(20, u'\u3000');

// UTF-16 little-endian bytes of units, behind a byte-order mark unless asked otherwise.
std::string Utf16File(std::u16string_view units, bool withMark = true)
{
    std::string bytes = withMark ? "\xFF\xFE" : "";
    for (char16_t u : units) {
        bytes.push_back(static_cast<char>(u & 0xFF));
        bytes.push_back(static_cast<char>(u >> 8));
    }
    return bytes;
}

// n distinct Chinese characters.
std::u16string Characters(std::size_t n)
{
    // Units run from 0x4E00 to 0x9C1F and start over after 20000, so none has a zero high byte,
    // which would make the loader drop it.
    std::u16string text;
    for (std::size_t i = 0; i < n; ++i) {
        text.push_back(static_cast<char16_t>(0x4E00 + i % 20000));
    }
    return text;
}

std::u16string Repeated(const std::u16string& text, std::size_t times)
{
    std::u16string out;
    for (std::size_t i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

class ArticleLoaderTest : public ::testing::Test {
protected:
    // The half second keeps a slightly later reading of the clock within the same second.
    void At(int minute, int second) { clock.SetTimeOfDay(12 * 3600 + minute * 60 + second + 0.5); }
    std::u16string Load() { return loader.LoadArticle(folder.Path()); }
    std::u16string DefaultArticle() { return Repeated(texts.GetLangStr(21), 21) + Tail; }

    TemporaryFolder folder;
    platform::VirtualClock clock;
    services::TextTable texts;
    ArticleLoader loader{texts, clock};
};

} // namespace

TEST_F(ArticleLoaderTest, WithoutAUsableFileTheDefaultArticleIsRepeated)
{
    EXPECT_EQ(loader.LoadArticle(folder.File("missing/")), DefaultArticle());
    // The total holds only if the repeated text has 24 characters: 21 * 24 + 21 = 525.
    EXPECT_EQ(DefaultArticle().size(), 525u);

    struct Case {
        const char* Name;
        std::string Bytes;
    };
    // Every row leaves nothing to keep: no bytes after the first two, half a unit, or units whose
    // high byte is zero.
    const Case cases[] = {
        {"empty file", ""},
        {"byte-order mark only", "\xFF\xFE"},
        {"three bytes", "\xFF\xFE\x41"},
        {"ASCII saved as UTF-16", Utf16File(u"Hello, world 123\r\n")},
        {"Latin-1 letters", Utf16File(u"\u00E9\u00FF")},
    };
    for (const Case& c : cases) {
        folder.Write("a.B5", c.Bytes);
        EXPECT_EQ(Load(), DefaultArticle()) << c.Name;
    }
}

TEST_F(ArticleLoaderTest, FileTextGrowsByWholeCopiesToAtLeast1000Characters)
{
    struct Case {
        std::size_t Characters;
        std::size_t BodyLength;
    };
    // 300 characters need four copies, as three give 900; 999 fall one short and are doubled to
    // 1998, while 1000 and 1001 are taken once.
    const Case cases[] = {{1, 1000}, {300, 1200}, {999, 1998}, {1000, 1000}, {1001, 1001}};
    for (const Case& c : cases) {
        const std::u16string text = Characters(c.Characters);
        folder.Write("a.B5", Utf16File(text));
        const std::u16string article = Load();
        ASSERT_EQ(article.size(), c.BodyLength + Tail.size()) << c.Characters;
        EXPECT_EQ(article, Repeated(text, c.BodyLength / c.Characters) + Tail) << c.Characters;
    }
}

TEST_F(ArticleLoaderTest, UnitsWithAZeroHighByteAreDropped)
{
    struct Case {
        const char* Name;
        std::string Bytes;
        std::u16string Text;
    };
    // The first two bytes are skipped whatever they hold: in the last row they would read as
    // 0x4E00, a unit that is otherwise kept. That row passes its length because the literal begins
    // with a zero byte.
    const Case cases[] = {
        {"letters, blanks and line breaks", Utf16File(u"A床 前\r\n月"), u"床前月"},
        {"odd last byte ignored", Utf16File(u"床前") + "\x08", u"床前"},
        {"first unit lost without a mark", Utf16File(u"床前月", false), u"前月"},
        {"leading bytes skipped unexamined", std::string("\x00\x4E", 2) + Utf16File(u"月", false), u"月"},
    };
    for (const Case& c : cases) {
        folder.Write("a.B5", c.Bytes);
        const std::u16string article = Load();
        EXPECT_EQ(article.substr(0, c.Text.size()), c.Text) << c.Name;
        // The division rounds 1000 up to whole copies: three characters give 1002 / 3 = 334
        // copies, so 1002 in all.
        EXPECT_EQ(article.size() - Tail.size(), c.Text.size() * ((999 + c.Text.size()) / c.Text.size())) << c.Name;
    }
}

TEST_F(ArticleLoaderTest, TheClockChoosesTheFileAmongTheFirstHundredListed)
{
    for (int i = 0; i < 150; ++i) {
        // Each file holds one character that carries its number, so the article's first character
        // tells which file was read.
        folder.Write("f" + std::to_string(i) + (i % 2 ? ".b5" : ".B5"), Utf16File(std::u16string(1, char16_t(0x4E00 + i))));
    }
    folder.Write("other.txt", Utf16File(u"龍"));
    // Expected names are looked up in this listing, since f54 need not stand at index 54.
    const auto listing = platform::ListFiles(folder.Path(), "*.B5");
    ASSERT_EQ(listing.size(), 150u);
    const auto chosenName = [&](const std::u16string& article) {
        return "f" + std::to_string(article[0] - 0x4E00);
    };
    const auto stem = [](const std::string& name) { return name.substr(0, name.find('.')); };

    At(12, 34); // 754 mod 100 = 54
    EXPECT_EQ(chosenName(Load()), stem(listing[54]));
    At(2, 0); // 120 mod 100 = 20, where all 150 would give 120
    EXPECT_EQ(chosenName(Load()), stem(listing[20]));

    // With 7 files, at 12 minutes 34 seconds: 754 mod 7 = 5.
    TemporaryFolder seven;
    for (int i = 0; i < 7; ++i) {
        seven.Write("s" + std::to_string(i) + ".B5", Utf16File(std::u16string(1, char16_t(0x4E00 + i))));
    }
    const auto sevenListed = platform::ListFiles(seven.Path(), "*.B5");
    // Seven files also show that the hour does not count: with it, (43200 + 754) mod 7 would be 1.
    // With a hundred files it would go unnoticed, as 43200 mod 100 is 0.
    At(12, 34);
    const std::u16string article = loader.LoadArticle(seven.Path());
    EXPECT_EQ("s" + std::to_string(article[0] - 0x4E00), stem(sevenListed[5]));
}

TEST_F(ArticleLoaderTest, LongArticleIsCutSoThatItsEndMarkerStaysWithinSixteenBitOffsets)
{
    // 5 MB of Chinese text.
    const std::u16string text = Characters(2'500'000);
    folder.Write("big.B5", Utf16File(text));
    const std::u16string article = Load();
    ASSERT_EQ(article.size(), ArticleLoader::MaxBodyChars + Tail.size());
    EXPECT_TRUE(article.substr(0, ArticleLoader::MaxBodyChars) == text.substr(0, ArticleLoader::MaxBodyChars));
    EXPECT_EQ(article.substr(ArticleLoader::MaxBodyChars), Tail);
    // The cursor stops on the marker; the view reads up to 17 bytes past a line start there.
    const std::size_t markerOffset = 2 * ArticleLoader::MaxBodyChars;
    // Together the two limits allow just one value of MaxBodyChars, 16375: 2 * 16375 + 17 = 32767.
    EXPECT_LE(markerOffset + 17, 32767u);
    EXPECT_GT(markerOffset + 2 + 17, 32767u); // one character more would not fit

    // 5 MB of ASCII saved as UTF-16, with one kept unit at the very end.
    folder.Write("big.B5", Utf16File(std::u16string(2'500'000, u'a') + u"月"));
    // The cut counts kept units, not units read: the one kept character lies behind 2.5 million
    // dropped ones and still fills the body.
    const std::u16string late = Load();
    EXPECT_TRUE(late == Repeated(u"月", 1000) + Tail);
}

TEST_F(ArticleLoaderTest, ListedFileThatCannotBeReadGivesTheDefaultArticle)
{
    fixtures::AsUnprivilegedUser(folder.Path(), [&] {
        folder.Write("locked.B5", Utf16File(u"床前明月光"));
        std::filesystem::permissions(folder.File("locked.B5"), std::filesystem::perms::none);
        // If the open succeeds, permissions do not bind this user and the failure cannot be
        // produced. The skip returns from the lambda only.
        if (std::ifstream(folder.File("locked.B5"))) {
            GTEST_SKIP() << "this user may read unreadable files";
        }
        EXPECT_EQ(Load(), DefaultArticle());
    });
}
