#pragma once

#include "services/ModuleValues.h"

#include <string>
#include <string_view>

namespace services {

// Reads one value of the settings file "DRAVIK.INI" in the program's folder.
class SettingsReader {
public:
    // Values longer than this many bytes are cut (at a character boundary).
    static constexpr std::size_t MaxValueBytes = 1023;

    explicit SettingsReader(const ModuleValues& values) : values_(values) {}

    // The value of Key in Section without the blanks around it, or empty when there is none.
    std::u16string GetIniStr(std::u16string_view Section, std::u16string_view Key) const;

    std::string SettingsFilePath() const { return values_.AppPath + "DRAVIK.INI"; }

private:
    const ModuleValues& values_;
};

} // namespace services
