// option.ini of any bytes: reads never crash, a write always lands, and a
// write of one key changes no other key that could be read before.

#include "fuzz_support.h"
#include "platform/profile/profile_file.h"

#include <QList>
#include <QPair>
#include <QStringDecoder>

#include <utility>

namespace {

using Entry = std::pair<QString, QString>; // section, key

// The input as text: UTF-16 in the order its mark says, else UTF-8.
QString decoded(const QByteArray& bytes)
{
    QStringConverter::Encoding encoding = QStringConverter::Utf8;
    if (bytes.startsWith("\xFF\xFE"))
        encoding = QStringConverter::Utf16LE;
    else if (bytes.startsWith("\xFE\xFF"))
        encoding = QStringConverter::Utf16BE;
    QStringDecoder decoder(encoding);
    return decoder(bytes);
}

// The sections and keys the input seems to hold, read the simple way; reading
// them through the profile code is what is tested.
QList<Entry> entriesIn(const QByteArray& bytes)
{
    QList<Entry> entries{{QStringLiteral("language"), QStringLiteral("language")},
                         {QStringLiteral("dict"), QStringLiteral("select")},
                         {QStringLiteral("dzxx"), QStringLiteral("wz")}};
    QString section;
    for (const QString& line : decoded(bytes).split(QLatin1Char('\n'))) {
        // Names reach the profile code as C strings: a NUL ends them.
        const QString text = line.section(QChar(0), 0, 0).trimmed();
        if (text.startsWith(QLatin1Char('[')) && text.contains(QLatin1Char(']')))
            section = text.mid(1, text.indexOf(QLatin1Char(']')) - 1).trimmed();
        else if (text.contains(QLatin1Char('=')) && entries.size() < 24)
            entries.append({section, text.left(text.indexOf(QLatin1Char('='))).trimmed()});
    }
    return entries;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = writeInput(QStringLiteral("option.ini"), data, size);
    const QString missing = QStringLiteral("\x01<missing>");

    const QList<Entry> entries = entriesIn(bytes);
    QStringList before;
    for (const auto& [section, key] : entries)
        before.append(readProfileString(path, section, key, missing));

    // The key the program writes most often, with a value from the input.
    QString value = QString::fromLatin1(bytes.left(12).toHex());
    writeProfileString(path, QStringLiteral("dzxx"), QStringLiteral("wz"), value);
    FUZZ_CHECK(readProfileString(path, QStringLiteral("dzxx"), QStringLiteral("wz"), missing) == value);
    FUZZ_CHECK(readProfileString(path, QStringLiteral("DZXX"), QStringLiteral("WZ"), missing) == value);

    for (qsizetype i = 0; i < entries.size(); ++i) {
        const auto& [section, key] = entries[i];
        if (section.compare(QStringLiteral("dzxx"), Qt::CaseInsensitive) == 0
            && key.compare(QStringLiteral("wz"), Qt::CaseInsensitive) == 0)
            continue;
        if (readProfileString(path, section, key, missing) != before[i]) {
            std::fprintf(stderr, "[%s] %s was \"%s\", now \"%s\"\n", qPrintable(section), qPrintable(key),
                         qPrintable(before[i]), qPrintable(readProfileString(path, section, key, missing)));
            FUZZ_CHECK(!"a write changed another key");
        }
    }
    return 0;
}
