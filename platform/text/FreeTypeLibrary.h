#pragma once

struct FT_LibraryRec_;

namespace platform {

// The FreeType library instance that the faces are opened with; it outlives them.
class FreeTypeLibrary {
public:
    FreeTypeLibrary();
    ~FreeTypeLibrary();
    FreeTypeLibrary(const FreeTypeLibrary&) = delete;
    FreeTypeLibrary& operator=(const FreeTypeLibrary&) = delete;

    // Null when FreeType could not start.
    FT_LibraryRec_* Handle() const { return library_; }

private:
    FT_LibraryRec_* library_ = nullptr;
};

} // namespace platform
