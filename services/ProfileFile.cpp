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

    std::string eol = "\n";
    bool lastHadNewline = true;
    bool inSection = false;
    bool sawSection = false;
    bool written = false;
    // Blank lines at the end of the section, held back so that a new key goes above them.
    std::vector<std::pair<std::string, bool>> heldBlanks;

    const auto writeLine = [&](std::string_view text, bool newline) {
        out << text;
        if (newline) {
            out << '\n'; // a line read with "\r\n" keeps its "\r" in text
        }
        lastHadNewline = newline;
    };
    const auto writeNewLine = [&](const std::string& text) {
        if (!lastHadNewline) {
            out << eol;
        }
        out << text << eol;
        lastHadNewline = true;
    };
    const auto releaseBlanks = [&] {
        for (const auto& [text, newline] : heldBlanks) {
            writeLine(text, newline);
        }
        heldBlanks.clear();
    };
    const std::string entry = std::string(key) + "=" + std::string(value);

    std::string line;
    bool hadNewline = false;
    bool first = true;
    while (exists && ReadLine(in, line, hadNewline)) {
        if (first && !line.empty() && line.back() == '\r') {
            eol = "\r\n"; // new lines follow the file's own line breaks
        }
        first = false;
        const ProfileLine parsed = ParseLine(line);
        if (parsed.Type == ProfileLine::Kind::Header) {
            if (inSection && !written) {
                writeNewLine(entry);
                written = true;
            }
            releaseBlanks();
            inSection = !sawSection && SameName(parsed.Name, section);
            sawSection = sawSection || inSection;
            writeLine(line, hadNewline);
        } else if (inSection && !written && parsed.Type == ProfileLine::Kind::Blank) {
            heldBlanks.emplace_back(line, hadNewline);
        } else {
            releaseBlanks();
            if (inSection && !written && parsed.Type == ProfileLine::Kind::Entry && SameName(parsed.Name, key)) {
                const bool crlf = !line.empty() && line.back() == '\r';
                writeLine(crlf ? entry + "\r" : entry, hadNewline);
                written = true;
            } else {
                writeLine(line, hadNewline);
            }
        }
    }
    if (exists && in.bad()) {
        out.close();
        fs::remove(temporary, error);
        return false;
    }
    if (inSection && !written) {
        writeNewLine(entry);
        written = true;
    }
    releaseBlanks();
    if (!written) {
        writeNewLine("[" + std::string(section) + "]");
        writeNewLine(entry);
    }
    out.close();
    if (!out) {
        fs::remove(temporary, error);
        return false;
    }
    if (exists) {
        fs::permissions(temporary, fs::status(path_, error).permissions(), error);
    }
    fs::rename(temporary, path_, error);
    if (error) {
        fs::remove(temporary, error);
        return false;
    }
    return true;
}

} // namespace services
