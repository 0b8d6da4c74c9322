#pragma once

#include <QString>

// A key of option.ini.
struct SettingKey {
    const char* section;
    const char* key;
};

// Every key the program keeps. Defaults differ between the places that read
// a key, so each read names its own.
namespace Setting {
constexpr SettingKey Language{"language", "language"};
constexpr SettingKey Version{"Version", "Version"};
constexpr SettingKey NewVersion{"Ver", "new"};
constexpr SettingKey UpdateAtStart{"start", "update"};
constexpr SettingKey Dictionary{"dict", "select"};
constexpr SettingKey AutoSearch{"dict", "autosearch"};
constexpr SettingKey CharacterBookmark{"dzxx", "wz"};
} // namespace Setting

// AppDir + "option.ini", mapped to the file system.
QString optionFilePath();

// Reads the key anew from option.ini; a missing file or key gives the default.
QString readSetting(SettingKey key, const QString& defaultValue);

// Writes the key, creating file, section and key as needed; raises an error
// naming the file when it cannot be written.
void writeSetting(SettingKey key, const QString& value);

// A setting's text as a whole number; raises an error for any other text.
int settingToInt(const QString& value);
