// The pronunciation exercise files on any bytes, read as the page reads
// them: a pair file's lines and each polyphone line fill only the page's
// slots, with pieces of their own text, and the speakers read only those.

#include "content/text_readers.h"
#include "fuzz_support.h"
#include "pronunciation/exercise_files.h"

#include <algorithm>

namespace {

bool ascending(const QList<int>& speakers)
{
    return std::is_sorted(speakers.begin(), speakers.end())
        && std::adjacent_find(speakers.begin(), speakers.end()) == speakers.end();
}

void checkSpeakers(const ExerciseLayout& layout, bool polyphonic)
{
    QStringList pinyins;
    for (const ExerciseSlot& slot : layout.texts)
        pinyins.append(slot.pinyin);
    for (int speaker = 0; speaker < ExerciseSpeakerCount; ++speaker) {
        const QString reading = speakerReading(pinyins, speaker, polyphonic);
        for (const QString& word : reading.split(u' ', Qt::SkipEmptyParts))
            FUZZ_CHECK(std::any_of(pinyins.begin(), pinyins.end(), [&](const QString& p) { return p.contains(word); }));
    }
}

void checkPairs(const QStringList& lines)
{
    const ExerciseLayout layout = pairLayout(lines);
    FUZZ_CHECK(layout.texts.size() == ExerciseSlotCount);
    const qsizetype used = std::min<qsizetype>(lines.size(), ExerciseSlotCount);
    for (qsizetype i = 0; i < ExerciseSlotCount; ++i) {
        const ExerciseSlot& slot = layout.texts[i];
        const QString line = i < used ? lines[i] : QString();
        FUZZ_CHECK(slot.word.size() <= 2 && slot.pinyin.size() <= 15 && line.startsWith(slot.word + slot.pinyin));
    }
    FUZZ_CHECK(layout.speakers.size() == (used + 1) / 2 && ascending(layout.speakers));
    checkSpeakers(layout, false);
}

void checkPolyphone(const QString& line)
{
    const ExerciseLayout layout = polyphonicLayout(line);
    FUZZ_CHECK(layout.texts.size() == ExerciseSlotCount);
    const int readings = line.isEmpty() || line[0] < u'1' || line[0] > u'4' ? 0 : line[0].unicode() - u'0';
    FUZZ_CHECK(layout.speakers.size() == readings && ascending(layout.speakers));
    const QString counted = line.mid(1, 300);
    for (qsizetype i = 0; i < ExerciseSlotCount; ++i) {
        const ExerciseSlot& slot = layout.texts[i];
        if (slot == ExerciseSlot{})
            continue;
        // The slots of a reading that is there, never the gap under its pinyin.
        FUZZ_CHECK(i / 8 < readings && i % 8 != 4);
        FUZZ_CHECK(counted.contains(slot.word) && counted.contains(slot.pinyin));
        if (i % 8 == 0)
            FUZZ_CHECK(slot.word.isEmpty() && !slot.pinyin.contains(u')'));
        else
            FUZZ_CHECK(!slot.word.contains(u'[') && !slot.word.contains(u'(') && !slot.pinyin.contains(u']'));
    }
    checkSpeakers(layout, true);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The lines LoadLineList gives for a file of these bytes (fuzz_text_readers
    // holds it to that), without the file: many more runs a second.
    const QStringList lines = splitLines(decodeText(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))));
    checkPairs(lines);
    for (const QString& line : lines)
        checkPolyphone(line);
    return 0;
}
