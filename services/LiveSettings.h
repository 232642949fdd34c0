#pragma once

#include <string>

namespace services {

// The four settings as the setup window shows them, read by the services at each call. The
// setup window implements this with the captions of its value labels.
class LiveSettings {
public:
    virtual ~LiveSettings() = default;

    // Game length in seconds, as text.
    virtual const std::u16string& GameTimeCaption() const = 0;
    // Music and sound effects: on only while the caption is exactly u"ON".
    virtual const std::u16string& BgmCaption() const = 0;
    virtual const std::u16string& SfxCaption() const = 0;
    // The chosen font's name.
    virtual const std::u16string& FontNameCaption() const = 0;
};

} // namespace services
