/*
 * Reads and writes a real DRAVIK.INI in a temporary folder, through SettingsReader for reading and
 * ProfileFile for writing. A typical test puts exact bytes on disk, calls Get or Put, and compares
 * the value or the whole file byte for byte, so that line ends, encoding and untouched lines count
 * too. The cases of a test share one folder and overwrite the same file, which is why links,
 * permissions and leftovers have to be reset where they would reach the next step. Failed reads
 * show as empty values and failed writes as false.
 */
#include "ServicesFixture.h"

#include "services/ProfileFile.h"
#include "services/SettingsReader.h"

#include "platform/system/Utf8.h"

#include "fixtures/AsUnprivilegedUser.h"
#include "fixtures/BrokenUtf8.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

using services::ProfileFile;
using services::SettingsReader;
using namespace std::string_literals;

namespace {

// The reader finds the file through values.AppPath, and Put names it through folder.File, so both
// work on the same DRAVIK.INI.
class SettingsFileTest : public ::testing::Test {
protected:
    // Path() ends in "/", as the services expect. The reader already exists here and has to pick
    // up the path from values when it is used.
    SettingsFileTest() { values.AppPath = folder.Path(); }

    // One reader serves a whole test while the file changes under it, so a value remembered from
    // an earlier read would make later cases fail.
    std::u16string Get(std::u16string_view section, std::u16string_view key) const
    {
        return reader.GetIniStr(section, key);
    }
    // A new ProfileFile for each call: nothing but the file itself carries over from one write to
    // the next.
    bool Put(std::string_view section, std::string_view key, std::string_view value) const
    {
        return ProfileFile(folder.File("DRAVIK.INI")).WriteProfileString(section, key, value);
    }
    // The raw bytes, not decoded, so a changed line end or byte-order mark shows up.
    std::string Content() const { return folder.Read("DRAVIK.INI"); }

    TemporaryFolder folder;
    services::ModuleValues values;
    SettingsReader reader{values};
};

struct ReadCase {
    const char* Name;
    // A std::string rather than a character pointer, because some cases hold a NUL inside the
    // text.
    std::string File;
    std::u16string Key;
    std::u16string Expected;
};

// The ways an editor saves a text file, and the bytes of a text saved that way.
struct SavedAs {
    const char* Name;
    // A plain function pointer is enough, as the lambdas in Encodings capture nothing.
    std::string (*Save)(std::string_view utf8);
};

// Gives the text as UTF-16 bytes in the order asked for, whatever the byte order of the machine.
// "A" becomes 41 00 in little-endian and 00 41 in big-endian; the mark in front is FF FE or FE FF.
std::string Utf16Bytes(std::string_view utf8, bool bigEndian, bool withMark = true)
{
    std::string bytes = !withMark ? "" : bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : platform::FromUtf8(utf8)) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

// The last two have no mark, so their encoding can be told only from the bytes of the text itself.
const SavedAs Encodings[] = {
    {"UTF-8", [](std::string_view utf8) { return std::string(utf8); }},
    {"UTF-8 with byte-order mark", [](std::string_view utf8) { return "\xEF\xBB\xBF" + std::string(utf8); }},
    {"UTF-16 little-endian", [](std::string_view utf8) { return Utf16Bytes(utf8, false); }},
    {"UTF-16 big-endian", [](std::string_view utf8) { return Utf16Bytes(utf8, true); }},
    {"UTF-16 little-endian without mark", [](std::string_view utf8) { return Utf16Bytes(utf8, false, false); }},
    {"UTF-16 big-endian without mark", [](std::string_view utf8) { return Utf16Bytes(utf8, true, false); }},
};

} // namespace

TEST_F(SettingsFileTest, ReadsTheValueOfAKeyUnderItsSection)
{
    // Besides the plain form, these fix the rules for odd files: a lone carriage return ends a
    // line, the first of two equal keys wins, the value starts after the first "=", and a key
    // counts only inside its own section. The incomplete sequence E6 A8 gives a single replacement
    // character, not one for each byte.
    const ReadCase cases[] = {
        {"plain", "[Common]\nGameTime=180\n", u"GameTime", u"180"},
        {"blanks around", "[Common]\n  GameTime =   180   \n", u"GameTime", u"180"},
        {"carriage returns", "[Common]\r\nGameTime=180\r\nBGM=OFF\r\n", u"BGM", u"OFF"},
        {"lone carriage returns", "[Common]\rGameTime=180\rBGM=OFF\r", u"BGM", u"OFF"},
        {"line breaks of every kind", "[Common]\rGameTime=180\r\nBGM=OFF\nSFX=ON", u"SFX", u"ON"},
        {"lone carriage return before the next section", "[Common]\rBGM=ON\r[Other]\rSFX=OFF\r", u"SFX", u""},
        {"no final line break", "[Common]\nGameTime=180", u"GameTime", u"180"},
        {"letter case of names", "[common]\ngametime=60\n", u"GameTime", u"60"},
        {"empty value", "[Common]\nGameTime=\n", u"GameTime", u""},
        {"only blanks", "[Common]\nGameTime=      \n", u"GameTime", u""},
        {"other section only", "[Other]\nGameTime=90\n", u"GameTime", u""},
        {"after the section", "[Common]\nBGM=ON\n[Other]\nGameTime=90\n", u"GameTime", u""},
        {"comment", "[Common]\n;GameTime=5\nGameTime=20\n", u"GameTime", u"20"},
        {"first of two", "[Common]\nSFX=OFF\nSFX=ON\n", u"SFX", u"OFF"},
        {"value with equals", "[Common]\nFont=A=B\n", u"Font", u"A=B"},
        {"key before any section", "GameTime=5\n[Common]\n", u"GameTime", u""},
        {"Chinese value", "[Common]\nFont=標楷體\n", u"Font", u"標楷體"},
        {"broken UTF-8", "[Common]\nFont=\xE6\xA8\n", u"Font", u"\uFFFD"},
    };
    for (const ReadCase& c : cases) {
        folder.Write("DRAVIK.INI", c.File);
        EXPECT_EQ(Get(u"Common", c.Key), c.Expected) << c.Name;
    }
}

TEST_F(SettingsFileTest, MissingFileGivesEmptyValuesAndIsNotCreated)
{
    for (const char16_t* key : {u"GameTime", u"BGM", u"SFX", u"Font"}) {
        EXPECT_EQ(Get(u"Common", key), u"");
    }
    // Reading must leave no trace: the file comes into being with the first write.
    EXPECT_FALSE(folder.Exists("DRAVIK.INI"));
}

TEST_F(SettingsFileTest, LongValuesAreCutAt1023BytesWithoutSplittingACharacter)
{
    // The SFX value is 1020 + 5 + 1 = 1026 bytes long. Its last character lies beyond the cut,
    // which leaves three of the five blanks at the end.
    folder.Write("DRAVIK.INI", "[Common]\nFont=" + std::string(1500, 'x') + "\nSFX=" + std::string(1020, 'y') +
                                   "     z\n");
    EXPECT_EQ(Get(u"Common", u"Font"), std::u16string(1023, u'x'));
    // The cut gives the first 1023 bytes, blanks included: only the blanks around the whole
    // value are dropped.
    EXPECT_EQ(Get(u"Common", u"SFX"), std::u16string(1020, u'y') + u"   ");

    // 600 two-byte characters: 1023 bytes would end in the middle of the 512th.
    std::string accents;
    for (int i = 0; i < 600; ++i) {
        accents += "\xC3\xA9";
    }
    folder.Write("DRAVIK.INI", "[Common]\nFont=" + accents + "\n");
    // 511 characters take 1022 bytes. The 1023rd byte would be the first half of the next
    // character, so it is dropped as well.
    EXPECT_EQ(Get(u"Common", u"Font"), std::u16string(511, u'\u00E9'));

    // Stray continuation bytes are no character that a cut could split.
    folder.Write("DRAVIK.INI", "[Common]\nFont=" + std::string(1500, '\x80') + "\n");
    // Here the cut stays at the full 1023 bytes, and each stray byte reads as one replacement
    // character.
    EXPECT_EQ(Get(u"Common", u"Font"), std::u16string(1023, u'\uFFFD'));
}

TEST_F(SettingsFileTest, BinaryFileReadsWithoutHarm)
{
    std::string bytes;
    for (int i = 0; i < 70000; ++i) {
        // As 37 is odd, the bytes run through all 256 values, NULs and line breaks among them.
        // Neighbours always differ by 37 modulo 256, so "[Common]" cannot turn up by chance.
        bytes.push_back(static_cast<char>((i * 37) % 256));
    }
    folder.Write("DRAVIK.INI", bytes);
    EXPECT_EQ(Get(u"Common", u"GameTime"), u"");
}

TEST_F(SettingsFileTest, FirstWritesCreateTheFileWithTheSection)
{
    // The first call makes both the file and the section header; the next three find the section
    // and add their lines at its end. With no line end to follow, a new file gets plain line
    // feeds.
    EXPECT_TRUE(Put("Common", "GameTime", "180"));
    EXPECT_TRUE(Put("Common", "BGM", "ON"));
    EXPECT_TRUE(Put("Common", "SFX", "OFF"));
    EXPECT_TRUE(Put("Common", "Font", "標楷體"));
    EXPECT_EQ(Content(), "[Common]\nGameTime=180\nBGM=ON\nSFX=OFF\nFont=標楷體\n");
    EXPECT_EQ(Get(u"Common", u"Font"), u"標楷體");
    // The temporary file a write goes through must be gone once the write has succeeded.
    EXPECT_FALSE(folder.Exists("DRAVIK.INI.tmp"));
}

TEST_F(SettingsFileTest, WriteReplacesOneValueAndKeepsEveryOtherLine)
{
    struct WriteCase {
        const char* Name;
        std::string Before;
        const char* Key;
        std::string After;
    };
    // A replaced line takes the key as the caller spells it, so "gametime=5" becomes
    // "GameTime=600", while the section header keeps its own spelling. A new line takes the line
    // end the file already uses. A last line without an end, or with half of a carriage return and
    // line feed, is completed before something is added after it; otherwise it stays as it is,
    // like "X=1" after the other section.
    const WriteCase cases[] = {
        {"replaces in place",
         "; Dravik settings\n[Window]\nGameTime=1\n\n[Common]\nGameTime=90\n; a note\nBGM=OFF\n\n[Last]\nX=1\n",
         "GameTime",
         "; Dravik settings\n[Window]\nGameTime=1\n\n[Common]\nGameTime=600\n; a note\nBGM=OFF\n\n[Last]\nX=1\n"},
        {"new key above the blank lines before the next section", "[Common]\nBGM=ON\n\n\n[Other]\nY=2\n", "Font",
         "[Common]\nBGM=ON\nFont=600\n\n\n[Other]\nY=2\n"},
        {"new key at the end of the file", "[Common]\nBGM=ON", "SFX", "[Common]\nBGM=ON\nSFX=600\n"},
        {"new section at the end", "[Other]\nGameTime=1\n", "GameTime", "[Other]\nGameTime=1\n[Common]\nGameTime=600\n"},
        {"carriage returns followed", "[Common]\r\nBGM=ON\r\nSFX=ON\r\n", "BGM", "[Common]\r\nBGM=600\r\nSFX=ON\r\n"},
        {"new line with carriage return", "[Common]\r\nBGM=ON\r\n", "SFX", "[Common]\r\nBGM=ON\r\nSFX=600\r\n"},
        {"only the first section of the name", "[Common]\nA=1\n[Common]\nSFX=ON\n", "SFX",
         "[Common]\nA=1\nSFX=600\n[Common]\nSFX=ON\n"},
        {"names in another case", "[COMMON]\ngametime=5\n", "GameTime", "[COMMON]\nGameTime=600\n"},
        {"last line cut after its carriage return", "[Common]\r\nBGM=ON\r", "SFX", "[Common]\r\nBGM=ON\r\nSFX=600\r\n"},
        {"header ended by a lone carriage return", "[Common]\r", "SFX", "[Common]\rSFX=600\r"},
        {"lone carriage returns followed", "[Common]\rBGM=ON\rSFX=ON\r", "BGM", "[Common]\rBGM=600\rSFX=ON\r"},
        {"new line with lone carriage return", "[Common]\rBGM=ON\r\r[Other]\rX=1", "SFX",
         "[Common]\rBGM=ON\rSFX=600\r\r[Other]\rX=1"},
        {"new section after lone carriage returns", "[Other]\rX=1", "SFX", "[Other]\rX=1\r[Common]\rSFX=600\r"},
    };
    for (const WriteCase& c : cases) {
        folder.Write("DRAVIK.INI", c.Before);
        EXPECT_TRUE(Put("Common", c.Key, "600")) << c.Name;
        EXPECT_EQ(Content(), c.After) << c.Name;
    }
}

TEST_F(SettingsFileTest, ASettingsFileThatIsALinkStaysALinkAndTheFileItLeadsToIsWritten)
{
    namespace fs = std::filesystem;
    // An absolute path, for the case whose link does not depend on the folder it stands in.
    const std::string target = folder.File("saved/settings.ini");
    const struct {
        const char* Name;
        // Made in this order. A relative target counts from the folder holding the link, here the
        // test folder.
        std::vector<std::pair<std::string, std::string>> Links; // link, what it points to
        bool TargetExists;
    } cases[] = {
        {"relative", {{"DRAVIK.INI", "saved/settings.ini"}}, true},
        {"absolute", {{"DRAVIK.INI", target}}, true},
        {"a link to a link", {{"DRAVIK.INI", "second"}, {"second", "saved/settings.ini"}}, true},
        {"to a file not there yet", {{"DRAVIK.INI", "saved/settings.ini"}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Clears the target of the case before; without this the case of a file not there yet
        // would find one.
        fs::remove_all(folder.File("saved"));
        fs::create_directories(folder.File("saved"));
        if (c.TargetExists) {
            folder.Write("saved/settings.ini", "; mine\n[Common]\nBGM=ON\n");
        }
        for (const auto& [link, pointsTo] : c.Links) {
            // create_symlink fails if the name is already taken.
            fs::remove(folder.File(link));
            fs::create_symlink(pointsTo, folder.File(link));
        }
        EXPECT_TRUE(Put("Common", "BGM", "OFF"));
        EXPECT_TRUE(fs::is_symlink(folder.File("DRAVIK.INI")));
        // The write goes through to the target. If that is missing, it is created with the
        // section, just as a missing DRAVIK.INI would be.
        EXPECT_EQ(folder.Read("saved/settings.ini"),
                  c.TargetExists ? "; mine\n[Common]\nBGM=OFF\n" : "[Common]\nBGM=OFF\n");
        EXPECT_EQ(Get(u"Common", u"BGM"), u"OFF");
        // No temporary file may stay behind, neither beside the link nor beside the file it leads
        // to.
        EXPECT_FALSE(folder.Exists("DRAVIK.INI.tmp"));
        EXPECT_FALSE(folder.Exists("saved/settings.ini.tmp"));
        for (const auto& [link, pointsTo] : c.Links) {
            // Removes the link itself, not its target, and so frees the name DRAVIK.INI for the
            // next case and for the loop below.
            fs::remove(folder.File(link));
        }
    }

    // Links that lead round in a loop lead to no file: nothing is written.
    fs::create_symlink("LOOP.INI", folder.File("DRAVIK.INI"));
    // DRAVIK.INI leads to LOOP.INI and that back to DRAVIK.INI, so following them never ends at a
    // file.
    fs::create_symlink("DRAVIK.INI", folder.File("LOOP.INI"));
    EXPECT_FALSE(Put("Common", "BGM", "OFF"));
    EXPECT_TRUE(fs::is_symlink(folder.File("DRAVIK.INI")));
    EXPECT_FALSE(folder.Exists("DRAVIK.INI.tmp"));
}

TEST_F(SettingsFileTest, WriteInterruptedBeforeTheRenameLeavesTheFileAsItWas)
{
    const std::string original = "[Common]\nGameTime=90\nBGM=OFF\n";
    folder.Write("DRAVIK.INI", original);
    // What an interrupted write leaves: a half-written temporary file beside the settings.
    folder.Write("DRAVIK.INI.tmp", "[Common]\nGameTi");
    // Reading must look at the settings file alone and pay no heed to the leftover.
    EXPECT_EQ(Content(), original);
    EXPECT_EQ(Get(u"Common", u"GameTime"), u"90");

    // The leftover must not stand in the way either: the next write replaces its content, and none
    // of "GameTi" gets into the settings.
    EXPECT_TRUE(Put("Common", "GameTime", "120"));
    EXPECT_EQ(Content(), "[Common]\nGameTime=120\nBGM=OFF\n");
    EXPECT_FALSE(folder.Exists("DRAVIK.INI.tmp"));
}

TEST_F(SettingsFileTest, WriteThatCannotFinishLeavesTheFileUntouched)
{
    const std::string original = "[Common]\nGameTime=90\n";
    folder.Write("DRAVIK.INI", original);
    // The temporary file cannot be made: a folder stands in its place.
    std::filesystem::create_directories(folder.File("DRAVIK.INI.tmp"));
    // Failing here must come before the settings file is touched, so that the old value is still
    // there afterwards.
    EXPECT_FALSE(Put("Common", "GameTime", "120"));
    EXPECT_EQ(Content(), original);
}

TEST_F(SettingsFileTest, ReadOnlyFolderOrFileMakesTheWriteFailSilently)
{
    fixtures::AsUnprivilegedUser(folder.Path(), [&] {
        // A superuser may write in spite of the permissions, and then the failures expected below
        // would not come. GTEST_SKIP returns from this lambda only.
        if (WritesIgnorePermissions(folder)) {
            GTEST_SKIP() << "this user may write into read-only folders";
        }
        namespace fs = std::filesystem;
        const std::string original = "[Common]\nGameTime=90\n";
        folder.Write("DRAVIK.INI", original);
        // The folder is still writable, and a rename asks for rights to the folder, not to the
        // file it replaces. The write therefore fails only if the permission of the file itself is
        // respected.
        fs::permissions(folder.File("DRAVIK.INI"), fs::perms::owner_read);
        EXPECT_FALSE(Put("Common", "GameTime", "120"));
        EXPECT_EQ(Content(), original);
        EXPECT_FALSE(folder.Exists("DRAVIK.INI.tmp"));

        fs::permissions(folder.File("DRAVIK.INI"), fs::perms::owner_read | fs::perms::owner_write);
        // Must come before the folder is locked, since removing a file needs write access to its
        // folder. The second part then tries to create a new file rather than replace one.
        fs::remove(folder.File("DRAVIK.INI"));
        fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(Put("Common", "GameTime", "120"));
        EXPECT_FALSE(folder.Exists("DRAVIK.INI"));
        // Opens the folder again, so that its contents can be changed and removed afterwards.
        fs::permissions(folder.Path(), fs::perms::owner_all);
    });
}

TEST_F(SettingsFileTest, ReadsTheFileInTheEncodingItWasSavedIn)
{
    // The font name is given as its UTF-8 bytes, three for each character; Save turns the whole
    // text into the encoding under test.
    const std::string text = "[Common]\r\nGameTime=240\r\nBGM=OFF\r\nFont=\xE6\xA8\x99\xE6\xA5\xB7\xE9\xAB\x94\r\n";
    for (const SavedAs& encoding : Encodings) {
        folder.Write("DRAVIK.INI", encoding.Save(text));
        EXPECT_EQ(Get(u"Common", u"GameTime"), u"240") << encoding.Name;
        EXPECT_EQ(Get(u"Common", u"BGM"), u"OFF") << encoding.Name;
        EXPECT_EQ(Get(u"Common", u"Font"), u"標楷體") << encoding.Name;
    }
}

TEST_F(SettingsFileTest, WriteKeepsTheEncodingAndTheOneSection)
{
    // Three writes lead from before to after: two replace a value in place, and SFX is new and
    // goes to the end with the carriage return of its neighbours.
    const std::string before = "; mine\r\n[Common]\r\nGameTime=90\r\nFont=\xE6\xA8\x99\xE6\xA5\xB7\xE9\xAB\x94\r\n";
    const std::string after =
        "; mine\r\n[Common]\r\nGameTime=120\r\nFont=\xE7\xB4\xB0\xE6\x98\x8E\xE9\xAB\x94\r\nSFX=OFF\r\n";
    for (const SavedAs& encoding : Encodings) {
        folder.Write("DRAVIK.INI", encoding.Save(before));
        EXPECT_TRUE(Put("Common", "GameTime", "120"));
        EXPECT_TRUE(Put("Common", "Font", "\xE7\xB4\xB0\xE6\x98\x8E\xE9\xAB\x94"));
        EXPECT_TRUE(Put("Common", "SFX", "OFF"));
        // Encoding the whole expected text at once shows that a mark stays single and in front,
        // and that new text is not mixed in as UTF-8. A header not recognised in UTF-16 would show
        // as a second [Common].
        EXPECT_EQ(Content(), encoding.Save(after)) << encoding.Name;
        EXPECT_EQ(Get(u"Common", u"Font"), u"細明體") << encoding.Name;
    }
}

TEST_F(SettingsFileTest, WriteKeepsAFileWithoutMarkInItsEncodingWhateverItsFirstLine)
{
    // A Chinese comment line among ASCII ones, a first line of one character, and a file that
    // an 8-bit editor saved with a NUL in a value: only text whose ASCII stands beside NULs is
    // UTF-16.
    const struct {
        const char* Name;
        // The 8-bit cases need the s suffix: without it the string would end at its first NUL.
        // Replacing "BGM=ON\0x" drops the part after the NUL too, as the whole line is written
        // anew, while a NUL in another line stays.
        std::string Before;
        std::string After;
    } cases[] = {
        {"Chinese in the first line", Utf16Bytes("; \xE8\xA8\xAD A\n[Common]\nBGM=ON\n", false, false),
         Utf16Bytes("; \xE8\xA8\xAD A\n[Common]\nBGM=OFF\n", false, false)},
        {"a first line of one character", Utf16Bytes(";\r\n[Common]\r\nBGM=ON\r\n", true, false),
         Utf16Bytes(";\r\n[Common]\r\nBGM=OFF\r\n", true, false)},
        {"8-bit text with a NUL", "[Common]\nBGM=ON\0x\n"s, "[Common]\nBGM=OFF\n"s},
        {"8-bit text whose first two bytes look like UTF-16", "x\0\n[Common]\nBGM=ON\n"s,
         "x\0\n[Common]\nBGM=OFF\n"s},
    };
    for (const auto& c : cases) {
        folder.Write("DRAVIK.INI", c.Before);
        EXPECT_TRUE(Put("Common", "BGM", "OFF")) << c.Name;
        EXPECT_EQ(Content(), c.After) << c.Name;
    }
}

TEST_F(SettingsFileTest, WriteIntoUtf16KeepsEveryOtherUnitAsItWas)
{
    // A comment holding a surrogate without its partner, and a stray last byte.
    std::string before = Utf16Bytes("; x\n[Common]\nBGM=ON\n", false);
    // Right after the two bytes of the mark goes the unit D800 in little-endian, half of a pair.
    // UTF-8 has no form for it, so a write that converted the file to UTF-8 and back would lose
    // it.
    before.insert(2, "\x00\xD8"s);
    // Makes the number of bytes odd, so the last one belongs to no UTF-16 unit. It must still be
    // there, at the end, after the text before it has grown by one unit.
    before += '\x7F';
    folder.Write("DRAVIK.INI", before);
    EXPECT_TRUE(Put("Common", "BGM", "OFF"));

    std::string expected = Utf16Bytes("; x\n[Common]\nBGM=OFF\n", false);
    expected.insert(2, "\x00\xD8"s);
    expected += '\x7F';
    EXPECT_EQ(Content(), expected);
}

TEST_F(SettingsFileTest, AValueEndsAtANul)
{
    // The value is cut at the NUL first and trimmed afterwards, so "Arial  " loses its blanks,
    // unlike a value cut for its length. What follows the NUL is skipped just to the end of the
    // line, so the next key is still found.
    const ReadCase cases[] = {
        {"NUL in the value", "[Common]\nFont=Arial\0Black\nBGM=ON\n"s, u"Font", u"Arial"},
        {"blanks before the NUL", "[Common]\nFont=Arial  \0x\n"s, u"Font", u"Arial"},
        {"NUL first", "[Common]\nFont=\0Arial\n"s, u"Font", u""},
        {"the next key is whole", "[Common]\nFont=Arial\0Black\nBGM=ON\n"s, u"BGM", u"ON"},
    };
    for (const ReadCase& c : cases) {
        folder.Write("DRAVIK.INI", c.File);
        EXPECT_EQ(Get(u"Common", c.Key), c.Expected) << c.Name;
    }
    // In UTF-16 each of these ASCII letters has a zero byte of its own; only a whole unit of zero
    // may end the value.
    folder.Write("DRAVIK.INI", Utf16Bytes("[Common]\nFont=Arial\0Black\n"s, false));
    EXPECT_EQ(Get(u"Common", u"Font"), u"Arial");
}

TEST_F(SettingsFileTest, AWrittenValueIsOneLine)
{
    folder.Write("DRAVIK.INI", "[Common]\nBGM=ON\n");
    // Only "Arial" is stored. Written in full, the value would add a second section header and
    // another BGM line to the file.
    EXPECT_TRUE(Put("Common", "Font", "Arial\n[Common]\nBGM=OFF"));
    EXPECT_TRUE(Put("Common", "SFX", "ON\0OFF"s));
    EXPECT_EQ(Content(), "[Common]\nBGM=ON\nFont=Arial\nSFX=ON\n");
}

TEST_F(SettingsFileTest, BrokenUtf8ReadsAsEveryOtherTextOfTheProgram)
{
    for (const fixtures::Utf8Case& c : fixtures::BrokenUtf8Cases()) {
        // The "x" on either side shows that a broken sequence does not swallow its neighbours, and
        // keeps blanks in a case from being trimmed.
        folder.Write("DRAVIK.INI", "[Common]\nFont=x" + c.Utf8 + "x\n");
        // Without a NUL, find gives npos and substr then keeps the whole text.
        const std::u16string expected = u"x" + c.Utf16 + u"x";
        // A NUL ends the value, whatever follows it.
        EXPECT_EQ(Get(u"Common", u"Font"), expected.substr(0, expected.find(u'\0'))) << c.Name;
    }
}

TEST_F(SettingsFileTest, TooLargeAFileIsNeitherReadNorReplaced)
{
    std::string huge = "[Common]\nGameTime=90\n";
    // One byte over the limit. The valid line in front would give "90" if the file were read at
    // all, so the empty value below comes from its size.
    huge.resize(ProfileFile::MaxFileBytes + 1, ';');
    folder.Write("DRAVIK.INI", huge);
    EXPECT_EQ(Get(u"Common", u"GameTime"), u"");
    EXPECT_FALSE(Put("Common", "GameTime", "120"));
    // A refused write must leave the large file whole, not cut to the limit.
    EXPECT_EQ(Content(), huge);
}
