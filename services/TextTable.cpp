/*
 * Serves fixed texts by number from a table that the first lookup fills; later lookups find the
 * ready flag set and only copy an entry out.
 */
#include "services/TextTable.h"

#include "services/ModuleValues.h"

namespace services {

std::u16string TextTable::GetLangStr(std::int16_t Index)
{
    if (IsLangStrReady == FlagFalse) {
        FillLangStr();
        IsLangStrReady = FlagTrue;
    }
    // Checked before the cast below, which would turn a negative index into a huge one.
    if (Index < 0 || Index >= EntryCount) {
        return {};
    }
    return LangStr[static_cast<std::size_t>(Index)];
}

void TextTable::FillLangStr()
{
    // Numbers not assigned below, such as 0 or 17, therefore read as empty texts.
    for (auto& entry : LangStr) {
        entry.clear();
    }
    LangStr[1] = u"選擇字型特徵";
    LangStr[2] = u"符號按零";
    LangStr[3] = u"選擇符號特徵";
    LangStr[4] = u"";
    LangStr[5] = u"選擇字型部首";
    LangStr[6] = u"姓氏按零";
    LangStr[7] = u"選擇符號";
    LangStr[8] = u"下頁按零";
    LangStr[9] = u"選擇姓氏";
    LangStr[10] = u"下頁按零";
    LangStr[11] = u"分體字選右特徵";
    LangStr[12] = u"整體字按零";
    LangStr[13] = u"選字";
    LangStr[14] = u"下頁按零";
    LangStr[15] = u"選錯了耶\uFF5E\uFF5E\uFF5E";
    LangStr[16] = u"應該選這個嘛\uFF5E\uFF5E\uFF5E";
    LangStr[21] = u"床前明月光\uFF0C疑是地上霜\uFF0C舉頭望明月\uFF0C低頭思故鄉\u3002";
    LangStr[31] = std::u16string(20, u'\u3000');
    LangStr[91] = u"*.B5";
}

} // namespace services
