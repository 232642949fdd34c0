#pragma once

#include "services/ModuleValues.h"

#include "platform/toolkit/Form.h"
#include "platform/toolkit/PictureHolder.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace services {

// Loads a .BMP file as a picture; an empty picture when it cannot.
using PictureFileLoader = std::function<platform::Picture(const std::string& path)>;

// The optional pictures of the media folder that replace built-in backgrounds.
class MediaPictures {
public:
    MediaPictures(const ModuleValues& values, PictureFileLoader loader)
        : values_(values), loader_(std::move(loader))
    {
    }

    // Loads "MEDIA/" Name ".BMP" into Target's picture: True (-1) when it was loaded; False
    // (0), with Target keeping its picture, when the file is missing or is no picture.
    std::int16_t LoadMediaPicture(platform::Form& Target, std::string_view Name);
    std::int16_t LoadMediaPicture(platform::PictureHolder& Target, std::string_view Name);

private:
    platform::Picture LoadPicture(std::string_view name) const;
    template <class Holder> std::int16_t LoadInto(Holder& target, std::string_view name) const;

    const ModuleValues& values_;
    PictureFileLoader loader_;
};

} // namespace services
