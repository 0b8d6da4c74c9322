#include "characters/pinyin_conversion.h"

#include "characters/pinyin_conversion_words.h"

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

TextConversion::TextConversion(const QString& pinyinTable, const ConversionWords& words)
    : pinyinTable_(pinyinTable), words_(words)
{
}

bool TextConversion::holdsStretchAt(const QString& text, qsizetype index) const
{
    const qsizetype end = stretchStart_ + stretch_.size();
    return stretchStart_ >= 0 && index >= stretchStart_ && index < end && end <= text.size()
        && (stretchStart_ == 0 || !isWordCharacter(text.at(stretchStart_ - 1)))
        && (end == text.size() || !isWordCharacter(text.at(end)))
        && QStringView(text).sliced(stretchStart_, stretch_.size()) == stretch_;
}

const QString& TextConversion::wordSyllable(const QString& text, qsizetype index)
{
    static const QString none;
    if (!isWordCharacter(text.at(index)))
        return none;
    if (!holdsStretchAt(text, index)) {
        qsizetype start = index;
        while (start > 0 && isWordCharacter(text.at(start - 1)))
            --start;
        qsizetype end = index + 1;
        while (end < text.size() && isWordCharacter(text.at(end)))
            ++end;
        const QStringView stretch = QStringView(text).sliced(start, end - start);
        stretch_ = stretch.toString();
        stretchStart_ = start;
        stretchReadings_ = words_.readingsOf(stretch);
    }
    return stretchReadings_.at(index - stretchStart_);
}

QString TextConversion::convertedUnit(const QString& text, qsizetype index, ConversionMode mode)
{
    const QChar unit = text.at(index);
    const QString& syllable = wordSyllable(text, index);
    if (syllable.isEmpty())
        return convertedCodeUnit(pinyinTable_, unit, mode);
    const QString piece = syllable + Space;
    return mode == ConversionMode::PinyinOnly ? piece : unit + piece;
}

QString convertedText(const QString& pinyinTable, const ConversionWords& words, const QString& text,
                      ConversionMode mode)
{
    TextConversion conversion(pinyinTable, words);
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i)
        result += conversion.convertedUnit(text, i, mode);
    return result;
}

QByteArray savedLinesBytes(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toLocal8Bit() + "\r\n";
    return bytes;
}
