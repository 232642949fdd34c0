/*
 * Starts FreeType on construction and shuts it down on destruction; a failed start leaves a null
 * handle that is never released.
 */
#include "platform/text/FreeTypeLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace platform {

FreeTypeLibrary::FreeTypeLibrary()
{
    if (FT_Init_FreeType(&library_) != 0) {
        library_ = nullptr;
    }
}

FreeTypeLibrary::~FreeTypeLibrary()
{
    if (library_ != nullptr) {
        FT_Done_FreeType(library_);
    }
}

} // namespace platform
