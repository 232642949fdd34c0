#include "platform/system/ResidentMemory.h"

#include <sys/mman.h>
#include <unistd.h>

namespace platform {

void LetPagesGoFromResidentMemory(std::span<const std::uint8_t> bytes)
{
    static const auto pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(bytes.data());
    const std::uintptr_t first = (begin + pageSize - 1) / pageSize * pageSize;
    const std::uintptr_t last = (begin + bytes.size()) / pageSize * pageSize;
    if (bytes.empty() || last <= first) {
        return;
    }
    // Reclaiming keeps every byte (a page of a file is dropped and read in again, any other is
    // swapped out), unlike discarding, which would lose what a page of the heap holds. A system
    // that does not know the advice keeps the pages; that is all.
    ::madvise(reinterpret_cast<void*>(first), last - first, MADV_PAGEOUT);
}

} // namespace platform
