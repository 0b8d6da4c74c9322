/*
 * Keeps program options in option.ini under the content directory. Each read or write rebuilds the
 * path and goes straight to the profile file, so nothing is cached between calls. settingToInt
 * turns text that has been read into a number.
 */
#include "settings/settings.h"

#include "content/app_dir.h"
#include "platform/errors/app_error.h"
#include "platform/profile/profile_file.h"

QString optionFilePath()
{
    return contentPath(QStringLiteral("option.ini"));
}

QString readSetting(SettingKey key, const QString& defaultValue)
{
    return readProfileString(optionFilePath(), QString::fromLatin1(key.section), QString::fromLatin1(key.key),
                             defaultValue);
}

void writeSetting(SettingKey key, const QString& value)
{
    writeProfileString(optionFilePath(), QString::fromLatin1(key.section), QString::fromLatin1(key.key), value);
}

int settingToInt(const QString& value)
{
    bool ok = false;
    const int number = value.toInt(&ok);
    // Empty text or text such as "12a" fails here instead of yielding zero.
    if (!ok)
        throw AppError(QStringLiteral("'%1' is not a valid integer value").arg(value));
    return number;
}
