#pragma once

#include <string>
#include <string_view>

namespace services {

// The number at the start of a text: blanks before it skipped, a sign and a fraction counting,
// anything after it ignored ("20sec" is 20, " 17.5" is 17.5); 0 when the text does not begin with
// a number. The game length caption is read this way wherever it is used.
double NumericValue(std::u16string_view text);

// A single-precision number as a plain decimal text without a leading blank, to seven
// significant digits at most, as single precision holds it: 22.5 gives "22.5", 180 gives "180".
std::u16string SingleToText(float value);

} // namespace services
