#include "resources/BuiltInFiles.h"

#include <algorithm>

#include "resources/BuiltInFileTable.h"

#include "platform/toolkit/Bmp.h"

namespace resources {

std::span<const std::uint8_t> BuiltInFile(std::string_view name)
{
    const auto table = BuiltInFileTable();
    const auto found = std::lower_bound(table.begin(), table.end(), name,
        [](const BuiltInFileEntry& entry, std::string_view wanted) { return entry.name < wanted; });
    if (found == table.end() || found->name != name) {
        return {};
    }
    return {found->begin, found->end};
}

platform::Picture BuiltInPicture(std::string_view name) { return platform::LoadPicture(BuiltInFile(name)); }

} // namespace resources
