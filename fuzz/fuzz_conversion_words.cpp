// The conversion's word list on any bytes: it never crashes, every word it
// keeps has one syllable per character, and converting with it keeps every
// code unit of the text that is no Chinese character.

#include "characters/pinyin_conversion.h"
#include "characters/pinyin_conversion_words.h"
#include "content/text_readers.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const ConversionWords words = ConversionWords::read(bytes);
    for (const ConversionWords::Problem& problem : words.problems())
        FUZZ_CHECK(problem.line >= 1 && !problem.reason.isEmpty());

    // The input read as text too, cut by its own words.
    const QString text = decodeText(bytes).left(4000);
    const QString table = QStringLiteral(" 行xíng \r\n 长zhǎng \r\n");
    const QString converted = convertedText(table, words, text, ConversionMode::CharacterAndPinyin);
    qsizetype at = 0;
    for (const QChar unit : text) {
        at = converted.indexOf(unit, at);
        FUZZ_CHECK(at >= 0); // every unit is kept, in order
        ++at;
    }
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = start;
        while (end < text.size() && isWordCharacter(text.at(end)))
            ++end;
        if (end > start) {
            const QStringView stretch = QStringView(text).sliced(start, end - start);
            FUZZ_CHECK(words.readingsOf(stretch).size() == stretch.size());
            FUZZ_CHECK(words.syllables(stretch).isEmpty() || words.syllables(stretch).size() == stretch.size());
        }
        start = end + 1;
    }
    return 0;
}
