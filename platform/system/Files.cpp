/*
 * Finds, lists and reads files for a program whose file names may differ in case from those on
 * disk. ListFiles and FindOrdinaryFile scan a folder, pass over names that start with a dot and
 * accept only regular files. ReadFileBytes opens exactly the path it is given, so a name of
 * uncertain case goes through FindOrdinaryFile first. Failures come back as an empty list or an
 * empty optional, without a reason.
 */
#include "platform/system/Files.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <fstream>

namespace platform {

namespace {

// The inner cast is needed because tolower is undefined for negative values, which bytes above 127
// are where char is signed.
char Fold(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool IsOrdinaryFile(const std::string& path)
{
    // stat follows symbolic links, so a link to a regular file counts as one.
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool EqualIgnoringCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Fold(a[i]) != Fold(b[i])) {
            return false;
        }
    }
    return true;
}

std::string WithSlash(std::string folder)
{
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

} // namespace

std::string ProgramFolder()
{
    std::array<char, 4096> buffer{};
    // readlink writes no terminating zero; the returned length alone marks the end of the path.
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (length <= 0) {
        return "./";
    }
    std::string path(buffer.data(), static_cast<std::size_t>(length));
    // Keeps the slash, so a file name can be appended directly: "/opt/game/run" gives
    // "/opt/game/".
    return path.substr(0, path.find_last_of('/') + 1);
}

bool MatchesPattern(const std::string& name, const std::string& pattern)
{
    // Iterative wildcard match with one backtrack point for the last "*".
    std::size_t n = 0;
    std::size_t p = 0;
    std::size_t starP = std::string::npos;
    std::size_t starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || Fold(pattern[p]) == Fold(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // The star first stands for nothing; starN remembers where its match began in the
            // name.
            starP = p++;
            starN = n;
        } else if (starP != std::string::npos) {
            // On a mismatch the last star takes one more character and matching resumes after it.
            // With "aab" and "*ab", b fails against the second a, so n goes back to 1 and "ab"
            // then matches.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

std::vector<std::string> ListFiles(const std::string& folder, const std::string& pattern, std::size_t maxCount)
{
    std::vector<std::string> names;
    const std::string base = WithSlash(folder);
    DIR* dir = ::opendir(base.c_str());
    if (dir == nullptr) {
        return names;
    }
    // The limit counts accepted names, not entries read, and they stay in the order the directory
    // yields them, unsorted.
    while (names.size() < maxCount) {
        const dirent* entry = ::readdir(dir);
        if (entry == nullptr) {
            break;
        }
        const std::string name = entry->d_name;
        if (name.empty() || name[0] == '.' || !MatchesPattern(name, pattern) || !IsOrdinaryFile(base + name)) {
            continue;
        }
        names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

std::optional<std::string> FindOrdinaryFile(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "./" : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty() || name[0] == '.') {
        return std::nullopt;
    }
    // The exact spelling wins over others that differ only in case. Failing that, the scan takes
    // the first match the directory yields; the folder part must be spelled exactly.
    if (IsOrdinaryFile(path)) {
        return path;
    }
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return std::nullopt;
    }
    std::optional<std::string> found;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string candidate = entry->d_name;
        if (candidate[0] != '.' && EqualIgnoringCase(candidate, name) && IsOrdinaryFile(folder + candidate)) {
            found = folder + candidate;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path, std::size_t maxBytes)
{
    if (!IsOrdinaryFile(path)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    std::array<char, 65536> chunk{};
    while (bytes.size() < maxBytes && in) {
        // Caps the last read: with maxBytes 100000 the reads ask for 65536, then 34464. A longer
        // file is cut at the limit, not refused.
        const std::size_t want = std::min(chunk.size(), maxBytes - bytes.size());
        in.read(chunk.data(), static_cast<std::streamsize>(want));
        const auto got = static_cast<std::size_t>(in.gcount());
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(got));
        if (got < want) {
            break;
        }
    }
    // Reaching the end in a short read sets eof and fail but not bad, so only a real read error
    // discards the bytes; an empty file gives an empty vector.
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace platform
