#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace services {

// The numbered texts: 1 to 16 the practice prompt lines, 21 the default article, 31 a blank
// line of twenty ideographic spaces, 91 the article file pattern; every other entry is empty.
class TextTable {
public:
    static constexpr int EntryCount = 101;

    // A copy of entry Index (0 to 100); an index outside gives the empty string.
    std::u16string GetLangStr(std::int16_t Index);

private:
    void FillLangStr();

    std::array<std::u16string, EntryCount> LangStr;
    std::int16_t IsLangStrReady = 0;
};

} // namespace services
