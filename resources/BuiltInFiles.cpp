/*
 * Finds an embedded file's bytes by binary search, which relies on the table being sorted by name.
 */
#include "resources/BuiltInFiles.h"

#include <algorithm>

#include "resources/BuiltInFileTable.h"

namespace resources {

std::span<const std::uint8_t> BuiltInFile(std::string_view name)
{
    const auto table = BuiltInFileTable();
    const auto found = std::lower_bound(table.begin(), table.end(), name,
        [](const BuiltInFileEntry& entry, std::string_view wanted) { return entry.name < wanted; });
    // The search gives the first name not below the wanted one, so equality must still be checked.
    if (found == table.end() || found->name != name) {
        return {};
    }
    return {found->begin, found->end};
}

} // namespace resources
