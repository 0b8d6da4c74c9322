// The HSK word list's reader on any bytes: a level file is either read into
// words whose fields the table records can carry, or refused with an error
// that names the file.

#include "fuzz_support.h"
#include "hsk_source.h"

#include "platform/errors/app_error.h"

#include <algorithm>

namespace {

// No field may hold what the record search or its separators would trip on.
bool recordSafe(const QString& field)
{
    return !field.isEmpty() && std::none_of(field.begin(), field.end(), [](QChar c) {
        return c.isDigit() || c == u'/' || c == u'\\' || c == u'|';
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    writeInput(QStringLiteral("hsk1.txt"), data, size);
    try {
        for (const HskSourceLevel& level : readHskSource(fuzzFolder().path())) {
            FUZZ_CHECK(level.statedCount >= 0);
            for (const HskSourceWord& word : level.words) {
                const HskEntry& e = word.entry;
                FUZZ_CHECK(recordSafe(e.word) && recordSafe(e.pinyin) && recordSafe(e.english));
                FUZZ_CHECK(e.pinyin == e.pinyin.simplified() && !e.partsOfSpeech.isEmpty());
                FUZZ_CHECK(std::all_of(e.partsOfSpeech.begin(), e.partsOfSpeech.end(), recordSafe));
            }
        }
    } catch (const AppError& error) {
        FUZZ_CHECK(QString::fromUtf8(error.what()).contains(QStringLiteral("hsk1.txt")));
    }
    return 0;
}
