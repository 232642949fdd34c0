#include "services/ArticleLoader.h"

#include "services/TextEncoding.h"

#include "platform/Files.h"

#include <array>
#include <fstream>

namespace services {

namespace {

constexpr std::int16_t DefaultArticleEntry = 21;
constexpr std::int16_t BlankLineEntry = 31;
constexpr std::int16_t ArticlePatternEntry = 91;

} // namespace

std::optional<std::u16string> ArticleLoader::ReadArticleFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::u16string body;
    std::array<char, 65536> chunk{};
    std::size_t offset = 0; // of the chunk's first byte in the file
    int low = -1;           // the low byte of a unit whose high byte is still to come
    while (body.size() < MaxBodyChars) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        if (in.bad()) {
            return std::nullopt;
        }
        for (std::size_t i = 0; i < got && body.size() < MaxBodyChars; ++i) {
            const auto byte = static_cast<unsigned char>(chunk[i]);
            if (offset + i < 2) {
                continue; // the two leading bytes (a byte-order mark) are skipped unexamined
            }
            if (low < 0) {
                low = byte;
            } else {
                // Units whose high byte is 0 (controls, blanks, line breaks, Latin letters) are dropped.
                if (byte != 0) {
                    body.push_back(static_cast<char16_t>(byte * 256 + low));
                }
                low = -1;
            }
        }
        offset += got;
        if (got < chunk.size()) {
            break; // the end of the file; an odd last byte forms no unit
        }
    }
    return body;
}

std::u16string ArticleLoader::LoadArticle(const std::string& Folder)
{
    const std::string pattern = ToUtf8(texts_.GetLangStr(ArticlePatternEntry));
    const auto names = platform::ListFiles(Folder, pattern, MaxListedFiles);

    std::u16string body;
    if (!names.empty()) {
        const int m = clock_.CurrentMinute();
        const int s = clock_.CurrentSecond();
        const std::size_t chosen = static_cast<std::size_t>(m * 60 + s) % names.size();
        // A file that cannot be read gives the default body, like a file that gives no unit.
        body = ReadArticleFile(Folder + names[chosen]).value_or(std::u16string());
        if (!body.empty()) {
            const std::u16string copy = body; // grows by the text as read, not by the grown body
            while (body.size() < MinBodyChars) {
                body += copy;
            }
        }
    }
    if (body.empty()) {
        const std::u16string poem = texts_.GetLangStr(DefaultArticleEntry);
        while (body.size() * 2 < MinDefaultBodyBytes) {
            body += poem;
        }
    }
    body.push_back(EndMarker);
    body += texts_.GetLangStr(BlankLineEntry);
    return body;
}

} // namespace services
