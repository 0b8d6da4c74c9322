#include "characters/pinyin_conversion.h"

namespace {

constexpr QChar Space = QLatin1Char(' ');
constexpr QChar CarriageReturn = QLatin1Char('\r');

// Where the first record of a character starts its pinyin; -1 when none.
qsizetype pinyinStart(const QString& table, QChar character)
{
    // Most occurrences of a Chinese character are its own record, so the
    // search runs on the character and checks the space before it.
    for (qsizetype found = table.indexOf(character, 1); found > 0; found = table.indexOf(character, found + 1)) {
        if (table.at(found - 1) == Space)
            return found + 1;
    }
    return -1;
}

} // namespace

std::optional<QString> conversionPinyin(const QString& pinyinTable, QChar character)
{
    if (character == Space || character == CarriageReturn)
        return std::nullopt;
    const qsizetype start = pinyinStart(pinyinTable, character);
    if (start < 0)
        return std::nullopt;
    const QStringView window = QStringView(pinyinTable).mid(start, PinyinWindow);
    const qsizetype end = window.indexOf(Space);
    return end < 0 ? QString() : window.left(end + 1).toString();
}

QString convertedCodeUnit(const QString& pinyinTable, QChar unit, ConversionMode mode)
{
    const std::optional<QString> pinyin = conversionPinyin(pinyinTable, unit);
    if (!pinyin)
        return QString(unit);
    return mode == ConversionMode::PinyinOnly ? *pinyin : unit + *pinyin;
}

QByteArray savedLinesBytes(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toLocal8Bit() + "\r\n";
    return bytes;
}
