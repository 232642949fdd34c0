#include "platform/system/ResidentMemory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>

namespace platform {

void LetPagesGoFromResidentMemory(std::span<const std::uint8_t> bytes)
{
    static const auto pageSize = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    // Only the pages that lie wholly inside the bytes.
    const auto address = reinterpret_cast<std::uintptr_t>(bytes.data());
    const std::size_t toFirstPage = (pageSize - address % pageSize) % pageSize;
    if (bytes.size() < toFirstPage + pageSize) {
        return;
    }
    const std::size_t length = (bytes.size() - toFirstPage) / pageSize * pageSize;
    // Reclaiming keeps every byte (a page of a file is dropped and read in again, any other is
    // swapped out), unlike discarding, which would lose what a page of the heap holds. A system
    // that does not know the advice keeps the pages; that is all.
    ::madvise(const_cast<std::uint8_t*>(bytes.data() + toFirstPage), length, MADV_PAGEOUT);
}

} // namespace platform
