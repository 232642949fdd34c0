#include "resources/BuiltInFiles.h"

#include <algorithm>

#include "resources/BuiltInFileTable.h"

#include "platform/system/ResidentMemory.h"
#include "platform/toolkit/Bmp.h"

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

platform::Picture BuiltInPicture(std::string_view name)
{
    const std::span<const std::uint8_t> file = BuiltInFile(name);
    platform::Picture picture = platform::LoadPicture(file);
    // The decoded picture is what stays; the file's pages are read in again if it is decoded anew.
    platform::LetPagesGoFromResidentMemory(file);
    return picture;
}

} // namespace resources
