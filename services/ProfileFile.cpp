#include "services/ProfileFile.h"

#include "platform/system/Utf8.h"

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

namespace services {

namespace {

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view Utf16LeMark = "\xFF\xFE";
constexpr std::string_view Utf16BeMark = "\xFE\xFF";

// The file's text as 8-bit text for reading and rewriting. UTF-8 files keep their bytes; UTF-16
// text is held as UTF-8 in which a surrogate without its partner keeps its own three bytes, so
// that lines the write does not touch go back unit for unit.
struct ProfileText {
    ProfileFile::Encoding Form = ProfileFile::Encoding::Utf8;
    std::string_view Mark;  // the byte-order mark the file begins with, if any
    std::string Text;
    std::string OddByte; // the last byte of a UTF-16 file of odd length, kept where it was
};

bool IsUtf16(ProfileFile::Encoding form) { return form != ProfileFile::Encoding::Utf8; }

// The units of UTF-16 bytes; a last odd byte is left out.
std::u16string BytesAsUnits(std::string_view bytes, bool bigEndian)
{
    std::u16string units;
    units.reserve(bytes.size() / 2);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        units += static_cast<char16_t>(bigEndian ? first << 8 | second : second << 8 | first);
    }
    return units;
}

std::string UnitsAsBytes(std::u16string_view units, bool bigEndian)
{
    std::string bytes;
    bytes.reserve(units.size() * 2);
    for (const char16_t unit : units) {
        const auto high = static_cast<char>(unit >> 8);
        const auto low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

// A unit of UTF-16 bytes that is an ASCII character other than NUL.
bool IsAsciiUnit(char16_t unit) { return unit != 0 && unit < 0x80; }

bool IsLineBreakByte(unsigned byte) { return byte == '\r' || byte == '\n'; }

// Whether mark-less bytes are UTF-16 in that byte order: its first line begins with an ASCII
// character beside a NUL and is mostly such characters. Text of 8 bits has no NULs there. The
// test reads only the first line, with no line-break byte within it, which a write never
// changes in either reading, so a file is read the same way after a write.
bool LooksLikeUtf16(std::string_view bytes, bool bigEndian)
{
    const auto unitAt = [&](std::size_t i) {
        const auto first = static_cast<unsigned char>(bytes[2 * i]);
        const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        return static_cast<char16_t>(bigEndian ? first << 8 | second : second << 8 | first);
    };
    const std::size_t count = bytes.size() / 2;
    if (count == 0 || !IsAsciiUnit(unitAt(0)) || unitAt(0) == u'\r' || unitAt(0) == u'\n') {
        return false;
    }
    std::size_t ascii = 0;
    std::size_t length = 0;
    for (; length < count && unitAt(length) != u'\n' && unitAt(length) != u'\r'; ++length) {
        const char16_t unit = unitAt(length);
        if (IsLineBreakByte(unit & 0xFFu) || IsLineBreakByte(unit >> 8u)) {
            return false;
        }
        ascii += IsAsciiUnit(unit) ? 1 : 0;
    }
    return 2 * ascii >= length;
}

ProfileText DecodeProfile(std::string_view bytes)
{
    ProfileText profile;
    profile.Form = ProfileFile::EncodingOf(bytes);
    if (!IsUtf16(profile.Form)) {
        profile.Mark = bytes.starts_with(Utf8Mark) ? Utf8Mark : std::string_view();
        profile.Text = bytes.substr(profile.Mark.size());
        return profile;
    }
    const bool bigEndian = profile.Form == ProfileFile::Encoding::Utf16Be;
    const std::string_view mark = bigEndian ? Utf16BeMark : Utf16LeMark;
    profile.Mark = bytes.starts_with(mark) ? mark : std::string_view();
    const std::string_view units = bytes.substr(profile.Mark.size());
    profile.Text = platform::ToUtf8KeepingSurrogates(BytesAsUnits(units, bigEndian));
    if (units.size() % 2 != 0) {
        profile.OddByte = units.substr(units.size() - 1);
    }
    return profile;
}

std::string EncodeProfile(const ProfileText& profile)
{
    if (!IsUtf16(profile.Form)) {
        return std::string(profile.Mark) + profile.Text;
    }
    const bool bigEndian = profile.Form == ProfileFile::Encoding::Utf16Be;
    return std::string(profile.Mark) + UnitsAsBytes(platform::FromUtf8KeepingSurrogates(profile.Text), bigEndian) +
           profile.OddByte;
}

// Text that a write adds to a UTF-16 file: broken UTF-8 in it becomes U+FFFD, so that it has
// UTF-16 units to become.
std::string AsValidUtf8(std::string_view text) { return platform::ToUtf8(platform::FromUtf8(text)); }

// What a write puts on its one line: the text up to a NUL or a line break.
std::string_view OneLine(std::string_view text) { return text.substr(0, text.find_first_of(std::string_view("\0\r\n", 3))); }

std::string_view TrimBlanks(std::string_view text)
{
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// One line of the file as the profile format sees it.
struct ProfileLine {
    enum class Kind { Other, Blank, Header, Entry };
    Kind Type = Kind::Other;
    std::string_view Name;  // the section of a header, the key of an entry
    std::string_view Value; // the value of an entry
};

ProfileLine ParseLine(std::string_view line)
{
    const std::string_view text = TrimBlanks(line);
    ProfileLine parsed;
    if (text.empty()) {
        parsed.Type = ProfileLine::Kind::Blank;
    } else if (text.front() == '[') {
        parsed.Type = ProfileLine::Kind::Header;
        const std::string_view inside = text.substr(1);
        parsed.Name = TrimBlanks(inside.substr(0, inside.find(']')));
    } else if (text.front() != ';') {
        const std::size_t equals = text.find('=');
        if (equals != std::string_view::npos) {
            parsed.Type = ProfileLine::Kind::Entry;
            parsed.Name = TrimBlanks(text.substr(0, equals));
            // The value is a string of the system's: it ends at a NUL.
            const std::string_view value = text.substr(equals + 1);
            parsed.Value = TrimBlanks(value.substr(0, value.find('\0')));
        }
    }
    return parsed;
}

// The lines of a text, each without the line break that ends it: a line feed, a carriage return
// and a line feed, or a carriage return alone.
class LineReader {
public:
    explicit LineReader(std::string_view text) : rest_(text) {}

    // Gives the next line and its break (empty for a last line without one).
    bool Next(std::string_view& line, std::string_view& lineBreak)
    {
        if (rest_.empty()) {
            return false;
        }
        const std::size_t end = rest_.find_first_of("\r\n");
        line = rest_.substr(0, end);
        if (end == std::string_view::npos) {
            lineBreak = {};
        } else {
            lineBreak = rest_.substr(end, rest_.substr(end).starts_with("\r\n") ? 2 : 1);
        }
        rest_.remove_prefix(line.size() + lineBreak.size());
        return true;
    }
    bool AtEnd() const { return rest_.empty(); }

private:
    std::string_view rest_;
};

// Writes lines as they were read, and new ones in the file's own line breaks.
class LineWriter {
public:
    explicit LineWriter(std::string& out) : out_(out) {}

    void FollowLineBreak(std::string_view lineBreak)
    {
        if (!lineBreak.empty()) {
            eol_ = lineBreak;
        }
    }
    // final: the last line of the file.
    void CopyLine(std::string_view text, std::string_view lineBreak, bool final)
    {
        out_ += text;
        out_ += lineBreak;
        lastBreak_ = lineBreak;
        lastWasFinal_ = final;
    }
    void AddLine(std::string_view text)
    {
        if (lastBreak_.empty()) {
            out_ += eol_;
        } else if (lastWasFinal_ && lastBreak_ == "\r" && eol_ == "\r\n") {
            // A file of CR LF cut after the last carriage return gets the line feed it lacks.
            out_ += '\n';
        }
        out_ += text;
        out_ += eol_;
        lastBreak_ = eol_;
        lastWasFinal_ = false;
    }
    // Blank lines at the end of a section wait, so that a key added there goes above them.
    void HoldBlank(std::string_view text, std::string_view lineBreak, bool final)
    {
        heldBlanks_.push_back({text, lineBreak, final});
    }
    void ReleaseBlanks()
    {
        for (const HeldLine& held : heldBlanks_) {
            CopyLine(held.Text, held.Break, held.Final);
        }
        heldBlanks_.clear();
    }

private:
    struct HeldLine {
        std::string_view Text;
        std::string_view Break;
        bool Final;
    };
    std::string& out_;
    std::string_view eol_ = "\n";
    std::string_view lastBreak_ = "\n"; // as if a line break stood before the first line
    bool lastWasFinal_ = false;
    std::vector<HeldLine> heldBlanks_;
};

std::optional<std::string_view> FindValue(std::string_view text, std::string_view section, std::string_view key)
{
    LineReader reader(text);
    std::string_view line;
    std::string_view lineBreak;
    bool inSection = false;
    bool sawSection = false;
    while (reader.Next(line, lineBreak)) {
        const ProfileLine parsed = ParseLine(line);
        if (parsed.Type == ProfileLine::Kind::Header) {
            if (sawSection) {
                return std::nullopt;
            }
            inSection = SameName(parsed.Name, section);
            sawSection = inSection;
        } else if (inSection && parsed.Type == ProfileLine::Kind::Entry && SameName(parsed.Name, key)) {
            return parsed.Value;
        }
    }
    return std::nullopt;
}

// The profile text with key set to value in section.
std::string RewriteProfile(std::string_view text, std::string_view section, std::string_view key,
                           std::string_view value)
{
    std::string out;
    out.reserve(text.size() + section.size() + key.size() + value.size() + 8);
    LineWriter writer(out);
    const std::string entry = std::string(key) + "=" + std::string(value);
    bool inSection = false;
    bool sawSection = false;
    bool written = false;
    LineReader reader(text);
    std::string_view line;
    std::string_view lineBreak;
    bool first = true;
    while (reader.Next(line, lineBreak)) {
        if (first) {
            writer.FollowLineBreak(lineBreak);
            first = false;
        }
        const bool final = reader.AtEnd();
        const ProfileLine parsed = ParseLine(line);
        const bool pending = inSection && !written;
        if (parsed.Type == ProfileLine::Kind::Header) {
            if (pending) {
                writer.AddLine(entry);
                written = true;
            }
            writer.ReleaseBlanks();
            inSection = !sawSection && SameName(parsed.Name, section);
            sawSection = sawSection || inSection;
            writer.CopyLine(line, lineBreak, final);
        } else if (pending && parsed.Type == ProfileLine::Kind::Blank) {
            writer.HoldBlank(line, lineBreak, final);
        } else if (pending && parsed.Type == ProfileLine::Kind::Entry && SameName(parsed.Name, key)) {
            writer.ReleaseBlanks();
            writer.CopyLine(entry, lineBreak, final);
            written = true;
        } else {
            writer.ReleaseBlanks();
            writer.CopyLine(line, lineBreak, final);
        }
    }
    if (inSection && !written) {
        writer.AddLine(entry);
        written = true;
    }
    writer.ReleaseBlanks();
    if (!written) {
        writer.AddLine("[" + std::string(section) + "]");
        writer.AddLine(entry);
    }
    return out;
}

// The whole file; nothing when it is missing, cannot be read or is too large to be ours.
std::optional<std::string> ReadProfileBytes(const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string bytes;
    std::vector<char> chunk(65536);
    while (in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        if (in.bad() || bytes.size() + got > ProfileFile::MaxFileBytes) {
            return std::nullopt;
        }
        bytes.append(chunk.data(), got);
    }
    return bytes;
}

bool CanOpenForWriting(const std::string& path)
{
    // Opening for appending writes nothing; it only asks whether writing is allowed.
    std::ofstream probe(path, std::ios::binary | std::ios::app);
    return probe.is_open();
}

} // namespace

ProfileFile::Encoding ProfileFile::EncodingOf(std::string_view fileBytes)
{
    if (fileBytes.starts_with(Utf16LeMark)) {
        return Encoding::Utf16Le;
    }
    if (fileBytes.starts_with(Utf16BeMark)) {
        return Encoding::Utf16Be;
    }
    if (fileBytes.starts_with(Utf8Mark)) {
        return Encoding::Utf8;
    }
    if (LooksLikeUtf16(fileBytes, false)) {
        return Encoding::Utf16Le;
    }
    return LooksLikeUtf16(fileBytes, true) ? Encoding::Utf16Be : Encoding::Utf8;
}

std::optional<std::string> ProfileFile::FindProfileString(std::string_view fileBytes, std::string_view section,
                                                          std::string_view key)
{
    const ProfileText profile = DecodeProfile(fileBytes);
    const std::optional<std::string_view> value = FindValue(profile.Text, section, key);
    if (!value) {
        return std::nullopt;
    }
    if (IsUtf16(profile.Form)) {
        // A surrogate that has lost its partner is no character of the value.
        return platform::ToUtf8(platform::FromUtf8KeepingSurrogates(*value));
    }
    return std::string(*value);
}

std::string ProfileFile::SetProfileString(std::string_view fileBytes, std::string_view section, std::string_view key,
                                          std::string_view value)
{
    ProfileText profile = DecodeProfile(fileBytes);
    std::string newSection(OneLine(section));
    std::string newKey(OneLine(key));
    std::string newValue(OneLine(value));
    if (IsUtf16(profile.Form)) {
        newSection = AsValidUtf8(newSection);
        newKey = AsValidUtf8(newKey);
        newValue = AsValidUtf8(newValue);
    }
    profile.Text = RewriteProfile(profile.Text, newSection, newKey, newValue);
    return EncodeProfile(profile);
}

std::optional<std::string> ProfileFile::ReadProfileString(std::string_view section, std::string_view key) const
{
    const std::optional<std::string> bytes = ReadProfileBytes(path_);
    if (!bytes) {
        return std::nullopt;
    }
    return FindProfileString(*bytes, section, key);
}

std::optional<std::string> ProfileFile::WrittenPath() const
{
    namespace fs = std::filesystem;
    // As many links in a row as the system itself follows.
    constexpr int MaxLinks = 40;
    fs::path path = path_;
    for (int links = 0; links <= MaxLinks; ++links) {
        std::error_code error;
        if (!fs::is_symlink(path, error)) {
            return path.string();
        }
        const fs::path target = fs::read_symlink(path, error);
        if (error) {
            return std::nullopt;
        }
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return std::nullopt;
}

bool ProfileFile::WriteProfileString(std::string_view section, std::string_view key, std::string_view value) const
{
    namespace fs = std::filesystem;
    const std::optional<std::string> target = WrittenPath();
    if (!target) {
        return false;
    }
    std::error_code error;
    const bool exists = fs::exists(*target, error);
    std::string before;
    if (exists) {
        // A file that cannot be read, or not written, is left alone rather than replaced.
        std::optional<std::string> bytes = ReadProfileBytes(*target);
        if (!bytes || !CanOpenForWriting(*target)) {
            return false;
        }
        before = std::move(*bytes);
    }
    const std::string after = SetProfileString(before, section, key, value);
    const std::string temporary = *target + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            return false;
        }
        out.write(after.data(), static_cast<std::streamsize>(after.size()));
        out.close();
        if (!out) {
            fs::remove(temporary, error);
            return false;
        }
    }
    if (exists) {
        fs::permissions(temporary, fs::status(*target, error).permissions(), error);
    }
    // The old file stays whole until this moment, and is then replaced at once.
    fs::rename(temporary, *target, error);
    if (error) {
        fs::remove(temporary, error);
        return false;
    }
    return true;
}

} // namespace services
