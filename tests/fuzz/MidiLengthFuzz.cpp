// The MIDI length reader with any bytes: it reads nothing outside them and gives a length that a
// 32-bit answer can tell.

#include "FuzzInput.h"

#include "platform/audio/MeasureMidiLength.h"

#include <limits>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<std::int64_t> length = platform::MeasureMidiLength(std::span(data, size));
    if (length) {
        fuzz::Require(*length >= 0 && *length <= std::numeric_limits<std::int32_t>::max(),
                      "a length of 0 to 2^31 - 1 milliseconds");
    }
    return 0;
}
