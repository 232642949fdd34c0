/*
 * Finds a picture file, loads it through the supplied loader and hands it to a form or picture
 * holder only once it has proved usable, so a failure leaves the target untouched.
 */
#include "services/MediaPictures.h"

#include "services/MediaFiles.h"

namespace services {

platform::Picture MediaPictures::LoadPicture(std::string_view name) const
{
    const auto path = FindMediaFile(values_, name, ".BMP");
    // Calling an empty std::function throws, so having no loader is treated like having no file.
    if (!path || !loader_) {
        return {};
    }
    platform::Picture picture = loader_(*path);
    // A file that is there but no picture counts as missing: the built-in picture stays.
    if (!picture || picture->Width() <= 0 || picture->Height() <= 0) {
        return {};
    }
    return picture;
}

template <class Holder> std::int16_t MediaPictures::LoadInto(Holder& target, std::string_view name) const
{
    platform::Picture picture = LoadPicture(name);
    if (!picture) {
        return FlagFalse;
    }
    target.SetPicture(std::move(picture));
    return FlagTrue;
}

std::int16_t MediaPictures::LoadMediaPicture(platform::Form& Target, std::string_view Name)
{
    return LoadInto(Target, Name);
}

std::int16_t MediaPictures::LoadMediaPicture(platform::PictureHolder& Target, std::string_view Name)
{
    return LoadInto(Target, Name);
}

} // namespace services
