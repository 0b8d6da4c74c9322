// The HSK record lookup on any table and any word number: a record found
// is the number's own, its fields free of the separators and digits that
// bound it, and it stands in the table right after its number.

#include "characters/hsk_records.h"
#include "fuzz_support.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

bool plainField(const QString& field)
{
    return std::none_of(field.begin(), field.end(), [](QChar c) { return c == u'/' || c == u'\\' || (c >= u'0' && c <= u'9'); });
}

void checkRecord(const QString& table, int n)
{
    const HskRecord record = hskRecord(table, n);
    if (record.isEmpty()) {
        FUZZ_CHECK(record.word.isEmpty() && record.partOfSpeech.isEmpty() && record.pinyin.isEmpty()
                   && record.english.isEmpty());
        return;
    }
    FUZZ_CHECK(n >= 1 && record.number == QString::number(n));
    FUZZ_CHECK(plainField(record.word) && plainField(record.pinyin) && plainField(record.english));
    FUZZ_CHECK(record.partOfSpeech.endsWith(u')') && !record.partOfSpeech.contains(u'\\'));
    FUZZ_CHECK(table.contains(record.number + record.word));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first four bytes choose a number; the rest is the table.
    int chosen = 0;
    if (size >= sizeof chosen) {
        std::memcpy(&chosen, data, sizeof chosen);
        data += sizeof chosen;
        size -= sizeof chosen;
    }
    const QString table = codeUnitsOf(data, size);
    for (int n : {chosen, 1, 2, 12, HskWordCount, 0, -1, INT_MAX, INT_MIN})
        checkRecord(table, n);
    return 0;
}
