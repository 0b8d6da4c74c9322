#include "support/temp_app_dir.h"

#include "content/app_dir.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

TempAppDir::TempAppDir()
{
    setAppDir(path());
}

TempAppDir::~TempAppDir()
{
    setAppDir(QString());
}

QString TempAppDir::write(const QString& relativePath, const QByteArray& bytes) const
{
    const QString target = path() + relativePath;
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile file(target);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return target;
}

void TempAppDir::installLanguageFiles() const
{
    const QDir source(QStringLiteral(TONAVO_LANGUAGE_DIR));
    QDir().mkpath(path() + QStringLiteral("language"));
    for (const QString& name : source.entryList({QStringLiteral("*.ini")}, QDir::Files))
        QFile::copy(source.filePath(name), path() + QStringLiteral("language/") + name);
}

void TempAppDir::installTinyPack() const
{
    const QDir pack(QStringLiteral(TONAVO_TINY_PACK_DIR));
    QDirIterator files(pack.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        const QString target = path() + pack.relativeFilePath(source);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(source, target);
    }
}

QByteArray utf16File(const QString& text)
{
    QByteArray bytes("\xFF\xFE", 2);
    for (const QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}
