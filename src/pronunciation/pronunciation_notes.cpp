#include "pronunciation/pronunciation_notes.h"

#include <QFile>

QString PronunciationNotes()
{
    static const QString text = [] {
        QFile file(QStringLiteral(":/texts/pronunciation_notes.txt"));
        file.open(QIODevice::ReadOnly);
        QString notes = QString::fromUtf8(file.readAll());
        if (notes.startsWith(QChar(0xFEFF)))
            notes.remove(0, 1);
        // Stored with whatever line breaks the editor left; handed out in CR LF.
        notes.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        notes.replace(u'\r', u'\n');
        notes.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        return notes;
    }();
    return text;
}
