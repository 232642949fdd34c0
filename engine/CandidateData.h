#pragma once

#include <array>
#include <string_view>

namespace engine {

// One list of the built-in data set: its key code as typed ("000", "10", "160", "118") and its
// candidates, one UTF-16 code unit each, in display order.
struct CandidateRow {
    std::string_view KeyCode;
    std::u16string_view Candidates;
};

// The 669 lists of the built-in data set, in key-code order.
extern const std::array<CandidateRow, 669> BuiltInCandidateRows;

}  // namespace engine
