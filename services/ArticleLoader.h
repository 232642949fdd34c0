#pragma once

#include "services/TextTable.h"

#include "platform/system/Clock.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace services {

// Chooses an article file of a folder by the clock and gives the article text that a training
// screen types: the body, the end marker and twenty ideographic spaces.
class ArticleLoader {
public:
    // At most this many names are listed.
    static constexpr std::size_t MaxListedFiles = 100;
    // A body grows by whole copies of the file text until it holds at least this many characters.
    static constexpr std::size_t MinBodyChars = 1000;
    // The default body grows until it holds at least this many bytes (two to a character).
    static constexpr std::size_t MinDefaultBodyBytes = 1000;
    // The article view keeps positions as 16-bit byte offsets and reads up to 17 bytes past
    // the cursor, which stops at the end marker: a body of at most 16,375 characters puts the
    // marker at byte offset 32,750 and keeps every offset within 32,767.
    static constexpr std::size_t MaxBodyChars = 16375;
    static constexpr char16_t EndMarker = u'\u2605';

    ArticleLoader(TextTable& texts, platform::Clock& clock) : texts_(texts), clock_(clock) {}

    // Folder ends in "/".
    std::u16string LoadArticle(const std::string& Folder);

    // The units that an article file of these bytes gives, at most MaxBodyChars of them.
    static std::u16string KeptUnits(std::span<const std::uint8_t> fileBytes);

private:
    // The kept units of an article file, at most MaxBodyChars of them; nothing when the file
    // cannot be opened or read.
    static std::optional<std::u16string> ReadArticleFile(const std::string& path);

    TextTable& texts_;
    platform::Clock& clock_;
};

} // namespace services
