#include "services/DoubleByteCharacters.h"

#include <algorithm>
#include <array>

namespace services {

namespace {

struct CodeUnitRun {
    char16_t First;
    char16_t Last;
};

constexpr CodeUnitRun Big5DoubleByteRuns[] = {
#include "services/Big5DoubleByteRanges.inc"
};

} // namespace

bool IsDoubleByteCharacter(char16_t unit)
{
    // The first run that does not end before the unit is the only one that can hold it.
    const auto* run = std::lower_bound(std::begin(Big5DoubleByteRuns), std::end(Big5DoubleByteRuns), unit,
                                       [](const CodeUnitRun& r, char16_t u) { return r.Last < u; });
    return run != std::end(Big5DoubleByteRuns) && run->First <= unit;
}

bool BeginsWithDoubleByteCharacter(std::u16string_view text) { return !text.empty() && IsDoubleByteCharacter(text.front()); }

} // namespace services
