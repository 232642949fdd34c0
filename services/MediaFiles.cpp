/*
 * Joins a media path as plain text and leaves the presence check to the platform.
 */
#include "services/MediaFiles.h"

#include "platform/system/Files.h"

namespace services {

std::optional<std::string> FindMediaFile(const ModuleValues& values, std::string_view name, std::string_view extension)
{
    std::string path = values.AppPath;
    // AppPath already ends in "/" and extension brings its own dot, as ".MID" does.
    path += "MEDIA/";
    path += name;
    path += extension;
    return platform::FindOrdinaryFile(path);
}

} // namespace services
