#include "platform/locale/system_language.h"

#include <QLocale>

int languageIdForLocale(const QString& localeName)
{
    const QString name = localeName.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    const QString language = name.section(QLatin1Char('_'), 0, 0).toLower();
    const QString region = name.section(QLatin1Char('_'), 1, 1).toUpper();
    if (language == QLatin1String("zh")) {
        const bool traditional = region == QLatin1String("TW") || region == QLatin1String("HK")
                              || region == QLatin1String("MO");
        return traditional ? LanguageId::TraditionalChinese : LanguageId::SimplifiedChinese;
    }
    if (language == QLatin1String("ja"))
        return LanguageId::Japanese;
    return LanguageId::English;
}

int systemDefaultLanguageId()
{
    return languageIdForLocale(QLocale::system().name());
}
