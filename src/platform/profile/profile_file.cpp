#include "platform/profile/profile_file.h"

#include "platform/errors/app_error.h"

#include <QFile>
#include <QSaveFile>

// The system library is built with ICU conversion; the header must agree.
#define SI_CONVERT_ICU
#include <SimpleIni.h>

#include <string>

namespace {

// The file's entries; a missing or unreadable file is an empty profile.
void loadProfile(CSimpleIniA& ini, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    ini.LoadData(bytes.constData(), size_t(bytes.size()));
}

} // namespace

QString readProfileString(const QString& path, const QString& section, const QString& key,
                          const QString& defaultValue)
{
    CSimpleIniA ini;
    loadProfile(ini, path);
    const char* value = ini.GetValue(section.toUtf8().constData(), key.toUtf8().constData(), nullptr);
    return value ? QString::fromUtf8(value) : defaultValue;
}

void writeProfileString(const QString& path, const QString& section, const QString& key,
                        const QString& value)
{
    CSimpleIniA ini;
    loadProfile(ini, path);
    ini.SetValue(section.toUtf8().constData(), key.toUtf8().constData(), value.toUtf8().constData());

    std::string text;
    ini.Save(text);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw fileOpenError(path, file.errorString());
    file.write(text.data(), qint64(text.size()));
    if (!file.commit())
        throw AppError(QStringLiteral("Unable to write to \"%1\". %2").arg(path, file.errorString()));
}
