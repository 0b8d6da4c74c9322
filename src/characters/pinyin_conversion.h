#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>

class ConversionWords;

// Chinese text into tone-marked pinyin, one code unit at a time: a character
// inside a dictionary word takes the word's reading, any other the reading of
// its record in the pinyin table (records of a space, a character and its
// pinyin, the pinyin ended by a space).

enum class ConversionMode {
    PinyinOnly,          // 全拼: each character becomes its pinyin
    CharacterAndPinyin,  // 汉拼对照: each character keeps its place before its pinyin
};

// How far past a character its pinyin and the space that ends it may reach.
constexpr int PinyinWindow = 14;

// The pinyin of a character with the space that ends it, from the first
// record of the character (a space immediately followed by it). Empty when
// no space lies within the PinyinWindow code units after the character;
// nothing when the table has no record of it. Spaces and carriage returns
// are never looked up: the table's own separators would match them.
std::optional<QString> conversionPinyin(const QString& pinyinTable, QChar character);

// What the conversion writes for one code unit of the text: its pinyin, or
// the unit followed by its pinyin, or the unit unchanged when the table has
// no record of it. Script g is left as the table stores it.
QString convertedCodeUnit(const QString& pinyinTable, QChar unit, ConversionMode mode);

// Converts the code units of a text one at a time, reading each stretch of
// Chinese characters by the words it holds. The text is passed anew with
// every unit, as the page reads it anew; a stretch is cut into words once
// and the cut kept while the stretch stays the same.
class TextConversion {
public:
    TextConversion(const QString& pinyinTable, const ConversionWords& words);

    // What the conversion writes for the unit at `index` of `text`: as
    // convertedCodeUnit, with the word's syllable in place of the table's
    // pinyin where a word takes the unit.
    QString convertedUnit(const QString& text, qsizetype index, ConversionMode mode);

private:
    bool holdsStretchAt(const QString& text, qsizetype index) const;
    const QString& wordSyllable(const QString& text, qsizetype index);

    const QString& pinyinTable_;
    const ConversionWords& words_;
    QString stretch_;
    qsizetype stretchStart_ = -1;
    QStringList stretchReadings_;
};

// A whole text converted at once.
QString convertedText(const QString& pinyinTable, const ConversionWords& words, const QString& text,
                      ConversionMode mode);

// The bytes of a saved conversion: every line followed by CR LF, in the
// local 8-bit encoding, without a byte-order mark.
QByteArray savedLinesBytes(const QStringList& lines);
