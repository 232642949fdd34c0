#pragma once

#include <cstdint>
#include <span>

namespace platform {

// Bytes that were read and are not needed again soon (a built-in picture's file in the
// program's own data, once decoded): the whole memory pages inside them leave the resident
// memory. Nothing is lost: a page of the program's file is read in again at its next use, and
// any other page is only moved out of the way.
void LetPagesGoFromResidentMemory(std::span<const std::uint8_t> bytes);

} // namespace platform
