#pragma once

#include <QString>

#include <optional>

// The interface languages; the value is the language box's item index.
enum class Language { English = 0, SimplifiedChinese = 1, TraditionalChinese = 2, Japanese = 3 };

struct LanguageInfo {
    Language language;
    QString mainWindowFile; // file name the main window loads
    QString dialogFile;     // file name the options and update dialogs load
    QString settingValue;   // [language] language
    QString boxCaption;     // item of the language box
};

const LanguageInfo& languageInfo(Language language);

// The language the main window switches to for a [language] language value;
// 0 follows the system's default language (Chinese variants, else English).
// Any other value switches nothing.
std::optional<Language> mainWindowLanguageForSetting(int settingValue, int systemLanguageId);

// The language box's items, in order.
QStringList languageBoxItems();
