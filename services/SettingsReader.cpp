#include "services/SettingsReader.h"

#include "services/ProfileFile.h"
#include "services/TextEncoding.h"

namespace services {

std::u16string SettingsReader::GetIniStr(std::u16string_view Section, std::u16string_view Key) const
{
    const ProfileFile file(SettingsFilePath());
    const auto value = file.ReadProfileString(ToUtf8(Section), ToUtf8(Key));
    if (!value) {
        return {};
    }
    std::string_view text = CutUtf8(*value, MaxValueBytes);
    // Only code 32 counts as a blank here. The value comes without blanks around it; blanks
    // that a cut leaves at its end are part of the first 1023 bytes and stay.
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    return FromUtf8(text);
}

} // namespace services
