#include "i18n/languages.h"

#include "platform/locale/system_language.h"

#include <QStringList>

#include <array>

namespace {

const std::array<LanguageInfo, 4>& languages()
{
    static const std::array<LanguageInfo, 4> table{{
        {Language::English, QStringLiteral("english"), QStringLiteral("English"), QStringLiteral("3"),
         QStringLiteral("English")},
        {Language::SimplifiedChinese, QStringLiteral("Simplified Chinese"), QStringLiteral("Simplified Chinese"),
         QStringLiteral("2"), QStringLiteral("简体中文")},
        {Language::TraditionalChinese, QStringLiteral("Traditional Chinese"),
         QStringLiteral("Traditional Chinese"), QStringLiteral("4"), QStringLiteral("繁體中文")},
        {Language::Japanese, QStringLiteral("Japanese"), QStringLiteral("Japanese"), QStringLiteral("1"),
         QStringLiteral("日本語")},
    }};
    return table;
}

} // namespace

const LanguageInfo& languageInfo(Language language)
{
    return languages()[size_t(language)];
}

std::optional<Language> mainWindowLanguageForSetting(int settingValue, int systemLanguageId)
{
    switch (settingValue) {
    case 0:
        if (systemLanguageId == LanguageId::TraditionalChinese)
            return Language::TraditionalChinese;
        if (systemLanguageId == LanguageId::SimplifiedChinese)
            return Language::SimplifiedChinese;
        return Language::English;
    case 1:
        return Language::Japanese;
    case 2:
        return Language::SimplifiedChinese;
    case 3:
        return Language::English;
    case 4:
        return Language::TraditionalChinese;
    default:
        return std::nullopt;
    }
}

QStringList languageBoxItems()
{
    QStringList items;
    for (const LanguageInfo& info : languages())
        items.append(info.boxCaption);
    return items;
}
