// The reading corner's source readers and its lookups on any bytes: a
// source is either read into well-formed records or refused with an error,
// and a lookup gives back a piece of the file or nothing.

#include "characters/reading_lookup.h"
#include "fuzz_support.h"
#include "reading_sources.h"

namespace {

const QString LineBreak = QStringLiteral("\r\n");

bool wellFormed(const ReadingRecord& record)
{
    return !record.title.isEmpty() && !record.text.isEmpty() && !record.text.startsWith(LineBreak)
        && !record.text.endsWith(u'\n');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString name = QStringLiteral("input");

    try {
        for (const ReadingRecord& record : parseTitledRecords(bytes, name, QStringLiteral("[]"))) {
            FUZZ_CHECK(wellFormed(record) && record.text.startsWith(record.title + LineBreak + LineBreak));
            FUZZ_CHECK(!record.text.contains(u'[') && !record.text.contains(QChar(0)));
        }
    } catch (const ReadingSourceError&) {
    }
    try {
        const QString twisters = parseTongueTwisters(bytes, name);
        FUZZ_CHECK(twisters.contains(QStringLiteral("【声母】")) && twisters.contains(QStringLiteral("【韵母】")));
    } catch (const ReadingSourceError&) {
    }
    try {
        for (const PoemCorrection& correction : parsePoemCorrections(bytes, name))
            FUZZ_CHECK(correction.poem >= 1 && !correction.found.isEmpty() && !correction.reason.isEmpty());
    } catch (const ReadingSourceError&) {
    }
    try {
        for (const ReadingRecord& poem : parsePoems(bytes, name))
            FUZZ_CHECK(wellFormed(poem) && poem.title.startsWith(u'('));
    } catch (const ReadingSourceError&) {
    }

    const QString text = QString::fromUtf8(bytes);
    for (int index : {0, 1, 9, 10, 99, 100}) {
        for (const QString& found : {poemText(text, index), jokeText(text, index)}) {
            FUZZ_CHECK(found.size() < MarkedTextWindow);
            FUZZ_CHECK(text.contains(found));
        }
    }
    return 0;
}
