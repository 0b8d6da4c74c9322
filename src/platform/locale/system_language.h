#pragma once

#include <QString>

// Language identifiers as the course's settings and texts know them.
namespace LanguageId {
constexpr int TraditionalChinese = 1028;
constexpr int SimplifiedChinese = 2052;
constexpr int Japanese = 1041;
constexpr int English = 1033;
} // namespace LanguageId

// The identifier for a locale name such as "zh_TW" or "ja_JP.UTF-8".
int languageIdForLocale(const QString& localeName);

// The system's default language identifier, from the user's locale.
int systemDefaultLanguageId();
