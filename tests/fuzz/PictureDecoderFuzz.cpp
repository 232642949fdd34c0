// The .BMP decoder with any bytes: it reads nothing outside them, and a picture it gives lies
// within the size limits and has no more pixels than the file has bits.

#include "FuzzInput.h"

#include "platform/toolkit/Bmp.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<platform::Surface> surface = platform::DecodeBmp(std::span(data, size));
    if (!surface) {
        return 0;
    }
    fuzz::Require(surface->Width() >= 1 && surface->Width() <= platform::MaxBmpSide, "width within the limit");
    fuzz::Require(surface->Height() >= 1 && surface->Height() <= platform::MaxBmpSide, "height within the limit");
    fuzz::Require(surface->Pixels().size() <= size * 8, "no more pixels than the file has bits");
    for (const platform::Color pixel : surface->Pixels()) {
        fuzz::Require(pixel <= 0xFFFFFF, "pixels are 0x00RRGGBB");
    }
    return 0;
}
