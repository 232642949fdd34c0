#include "services/ArticleLoader.h"

#include "services/TextEncoding.h"

#include "platform/system/Files.h"

#include <array>
#include <fstream>

namespace services {

namespace {

constexpr std::int16_t DefaultArticleEntry = 21;
constexpr std::int16_t BlankLineEntry = 31;
constexpr std::int16_t ArticlePatternEntry = 91;

} // namespace

namespace {

// Keeps the units of an article file as its bytes come in, a block at a time.
class UnitKeeper {
public:
    explicit UnitKeeper(std::u16string& body) : body_(body) {}

    bool IsFull() const { return body_.size() >= ArticleLoader::MaxBodyChars; }

    void Take(std::span<const std::uint8_t> block)
    {
        for (std::size_t i = 0; i < block.size() && !IsFull(); ++i) {
            const std::uint8_t byte = block[i];
            if (offset_++ < 2) {
                continue; // the two leading bytes (a byte-order mark) are skipped unexamined
            }
            if (low_ < 0) {
                low_ = byte;
            } else {
                // Units whose high byte is 0 (controls, blanks, line breaks, Latin letters) are dropped.
                if (byte != 0) {
                    body_.push_back(static_cast<char16_t>(byte * 256 + low_));
                }
                low_ = -1;
            }
        }
    }

private:
    std::u16string& body_;
    std::size_t offset_ = 0; // of the next byte in the file
    int low_ = -1;           // the low byte of a unit whose high byte is still to come
};

} // namespace

std::u16string ArticleLoader::KeptUnits(std::span<const std::uint8_t> fileBytes)
{
    std::u16string body;
    UnitKeeper(body).Take(fileBytes);
    return body; // an odd last byte forms no unit
}

std::optional<std::u16string> ArticleLoader::ReadArticleFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::u16string body;
    UnitKeeper keeper(body);
    std::array<char, 65536> chunk{};
    while (!keeper.IsFull()) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        if (in.bad()) {
            return std::nullopt;
        }
        keeper.Take(std::span(reinterpret_cast<const std::uint8_t*>(chunk.data()), got));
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
