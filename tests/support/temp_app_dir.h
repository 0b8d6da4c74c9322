#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A fresh program folder for one test: AppDir points at it while the object
// lives. Files are written by their relative content path.
class TempAppDir {
public:
    TempAppDir();
    ~TempAppDir();

    QString path() const { return folder_.path() + QLatin1Char('/'); }
    // Writes bytes at a relative path ("data/py/py.txt"), creating folders.
    QString write(const QString& relativePath, const QByteArray& bytes) const;
    // Copies the course's language files into language/.
    void installLanguageFiles() const;
    // Copies the tiny content pack the test run built (data/ and language/).
    void installTinyPack() const;

private:
    QTemporaryDir folder_;
};

// The bytes of a UTF-16 LE file with its byte-order mark.
QByteArray utf16File(const QString& text);
