// The article loader with any file: it keeps exactly the units whose high byte is not zero,
// and the article text it gives is whole copies of them (or the default poem), then the end
// marker and the blank line, within the 16-bit byte offsets of the article view.

#include "FuzzInput.h"

#include "services/ArticleLoader.h"
#include "services/TextTable.h"

#include "fixtures/FakeClock.h"

namespace {

using services::ArticleLoader;

// The units of the file as its format defines them, read in one plain pass.
std::u16string UnitsByTheFormat(std::span<const std::uint8_t> bytes)
{
    std::u16string units;
    for (std::size_t i = 2; i + 1 < bytes.size() && units.size() < ArticleLoader::MaxBodyChars; i += 2) {
        if (bytes[i + 1] != 0) {
            units.push_back(static_cast<char16_t>(bytes[i + 1] << 8 | bytes[i]));
        }
    }
    return units;
}

bool IsWholeCopiesOf(std::u16string_view body, std::u16string_view copy)
{
    if (copy.empty() || body.size() % copy.size() != 0) {
        return false;
    }
    for (std::size_t at = 0; at < body.size(); at += copy.size()) {
        if (body.substr(at, copy.size()) != copy) {
            return false;
        }
    }
    return true;
}

struct Loader {
    fuzz::ScratchFolder folder;
    fixtures::FakeClock clock;
    services::TextTable texts;
    ArticleLoader articles{texts, clock};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Loader loader;
    const std::span<const std::uint8_t> bytes(data, size);
    const std::u16string units = ArticleLoader::KeptUnits(bytes);
    fuzz::Require(units == UnitsByTheFormat(bytes), "the units kept are those of the file format");

    loader.folder.Write("DOCEX/A.B5", bytes);
    const std::u16string article = loader.articles.LoadArticle(loader.folder.Path() + "DOCEX/");
    const std::u16string tail = u"\u2605" + loader.texts.GetLangStr(31);
    fuzz::Require(article.size() > tail.size() && article.ends_with(tail), "the article ends in the marker and blanks");
    const std::u16string_view body = std::u16string_view(article).substr(0, article.size() - tail.size());
    fuzz::Require(body.size() <= ArticleLoader::MaxBodyChars, "the end marker lies within 16-bit byte offsets");
    fuzz::Require(IsWholeCopiesOf(body, units.empty() ? loader.texts.GetLangStr(21) : units),
                  "the body is whole copies of the file's text, or of the poem without one");
    fuzz::Require(body.size() >= (units.empty() ? 500 : std::min<std::size_t>(1000, ArticleLoader::MaxBodyChars)),
                  "the body is at least 1000 characters (the poem 1000 bytes)");
    return 0;
}
