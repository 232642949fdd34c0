#include "services/ProfileFile.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <vector>

namespace services {

namespace {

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
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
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
            parsed.Value = TrimBlanks(text.substr(equals + 1));
        }
    }
    return parsed;
}

// Reads the next line; hadNewline tells whether a line break ended it.
bool ReadLine(std::istream& in, std::string& line, bool& hadNewline)
{
    if (!std::getline(in, line)) {
        return false;
    }
    hadNewline = !in.eof();
    return true;
}

bool CanOpenForWriting(const std::string& path)
{
    // Opening for appending writes nothing; it only asks whether writing is allowed.
    std::ofstream probe(path, std::ios::binary | std::ios::app);
    return probe.is_open();
}

// Writes lines as they were read, and new ones in the file's own line breaks.
class LineWriter {
public:
    explicit LineWriter(std::ostream& out) : out_(out) {}

    void FollowLineBreaksOf(std::string_view line)
    {
        if (!line.empty() && line.back() == '\r') {
            eol_ = "\r\n";
        }
    }
    // A line read with "\r\n" keeps its "\r" in text.
    void CopyLine(std::string_view text, bool newline)
    {
        out_ << text;
        if (newline) {
            out_ << '\n';
        }
        lastHadNewline_ = newline;
    }
    void AddLine(std::string_view text)
    {
        if (!lastHadNewline_) {
            out_ << eol_;
        }
        out_ << text << eol_;
        lastHadNewline_ = true;
    }
    // Blank lines at the end of a section wait, so that a key added there goes above them.
    void HoldBlank(std::string_view text, bool newline) { heldBlanks_.emplace_back(text, newline); }
    void ReleaseBlanks()
    {
        for (const auto& [text, newline] : heldBlanks_) {
            CopyLine(text, newline);
        }
        heldBlanks_.clear();
    }

private:
    std::ostream& out_;
    std::string eol_ = "\n";
    bool lastHadNewline_ = true;
    std::vector<std::pair<std::string, bool>> heldBlanks_;
};

// Copies the profile text of in (none: no file yet) to out with key set to value in section.
// False when in could not be read to its end.
bool RewriteProfile(std::istream* in, std::ostream& out, std::string_view section, std::string_view key,
                    std::string_view value)
{
    LineWriter writer(out);
    const std::string entry = std::string(key) + "=" + std::string(value);
    bool inSection = false;
    bool sawSection = false;
    bool written = false;
    std::string line;
    bool hadNewline = false;
    bool first = true;
    while (in != nullptr && ReadLine(*in, line, hadNewline)) {
        if (first) {
            writer.FollowLineBreaksOf(line);
            first = false;
        }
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
            writer.CopyLine(line, hadNewline);
        } else if (pending && parsed.Type == ProfileLine::Kind::Blank) {
            writer.HoldBlank(line, hadNewline);
        } else if (pending && parsed.Type == ProfileLine::Kind::Entry && SameName(parsed.Name, key)) {
            writer.ReleaseBlanks();
            const bool crlf = !line.empty() && line.back() == '\r';
            writer.CopyLine(crlf ? entry + "\r" : entry, hadNewline);
            written = true;
        } else {
            writer.ReleaseBlanks();
            writer.CopyLine(line, hadNewline);
        }
    }
    if (in != nullptr && in->bad()) {
        return false;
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
    return true;
}

} // namespace

std::optional<std::string> ProfileFile::ReadProfileString(std::string_view section, std::string_view key) const
{
    std::ifstream in(path_, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string line;
    bool hadNewline = false;
    bool inSection = false;
    bool sawSection = false;
    while (ReadLine(in, line, hadNewline)) {
        const ProfileLine parsed = ParseLine(line);
        if (parsed.Type == ProfileLine::Kind::Header) {
            if (sawSection) {
                return std::nullopt;
            }
            inSection = SameName(parsed.Name, section);
            sawSection = inSection;
        } else if (inSection && parsed.Type == ProfileLine::Kind::Entry && SameName(parsed.Name, key)) {
            return std::string(parsed.Value);
        }
    }
    return std::nullopt;
}

bool ProfileFile::WriteProfileString(std::string_view section, std::string_view key, std::string_view value) const
{
    namespace fs = std::filesystem;
    std::error_code error;
    const bool exists = fs::exists(path_, error);
    std::ifstream in;
    if (exists) {
        in.open(path_, std::ios::binary);
        // A file that cannot be read, or not written, is left alone rather than replaced.
        if (!in || !CanOpenForWriting(path_)) {
            return false;
        }
    }
    const std::string temporary = TemporaryPath();
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) {
        return false;
    }
    const bool rewritten = RewriteProfile(exists ? &in : nullptr, out, section, key, value);
    out.close();
    if (!rewritten || !out) {
        fs::remove(temporary, error);
        return false;
    }
    if (exists) {
        fs::permissions(temporary, fs::status(path_, error).permissions(), error);
    }
    // The old file stays whole until this moment, and is then replaced at once.
    fs::rename(temporary, path_, error);
    if (error) {
        fs::remove(temporary, error);
        return false;
    }
    return true;
}

} // namespace services
