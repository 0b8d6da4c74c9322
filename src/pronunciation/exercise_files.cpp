/*
 * Provides the item lists of the three exercise kinds, the paths of their files, and the parsing
 * of a file's lines into an ExerciseLayout of 28 word-and-pinyin slots plus the visible speakers.
 * pairLayout slices fixed-width lines, and polyphonicLayout parses one bracketed line.
 * speakerReading maps a speaker back to slot texts, using the same wordSlot placement as
 * polyphonicLayout.
 */
#include "pronunciation/exercise_files.h"

namespace {

constexpr int PairWordLength = 2;
constexpr int PairPinyinLength = 15;
constexpr int MaxReadings = 4;
constexpr int SlotsPerReading = 8;
constexpr int PolyphonicLineLength = 300;

// The slot of a reading's c-th word (c from 1): the three to the right of
// its pinyin, then the three below those.
int wordSlot(int reading, int c)
{
    // Slot 8k + 4, below the reading's pinyin, is skipped: for reading 1, c = 3 gives slot 11 and
    // c = 4 gives slot 13.
    return SlotsPerReading * reading + (c <= 3 ? c : c + 1);
}

} // namespace

const QStringList& contrastExercises()
{
    static const QStringList items = {"an-an", "an-ang", "ang-an", "ang-ang", "c-ch",  "ch-c",   "en-en",  "en-eng",
                                      "eng-en", "eng-eng", "in-in", "in-ing", "ing-in", "ing-ing", "l-l",   "l-n",
                                      "n-l",   "n-n",    "ong-ong", "s-sh",   "sh-s",  "z-zh",    "zh-z"};
    return items;
}

const QStringList& discriminationExercises()
{
    static const QStringList items = {"an-ang", "ch-c", "en-eng", "j-zh", "n-l",
                                      "q-ch",   "sh-s", "uan-uang", "zh-z", "x-sh"};
    return items;
}

const QStringList& polyphonicCharacters()
{
    static const QStringList items = [] {
        QStringList characters;
        // Each UTF-16 unit becomes one list item.
        for (QChar character : QStringView(u"阿背奔别屏卜刨参藏曾差颤场朝称重臭处畜揣传创答担弹当倒的得调恶分缝干更勾行好"))
            characters.append(QString(character));
        return characters;
    }();
    return items;
}

QString pairExerciseFile(ExerciseKind kind, const QString& item)
{
    // Discrimination files are looked up in their own subfolder, and both folders use backslash
    // separators as written.
    const QString folder = kind == ExerciseKind::Discrimination ? QStringLiteral("data\\exercise\\by\\")
                                                                : QStringLiteral("data\\exercise\\");
    return folder + item + QStringLiteral(".txt");
}

ExerciseLayout pairLayout(const QStringList& lines)
{
    ExerciseLayout layout;
    // Lines past the 28th are ignored, and slots without a line stay empty.
    const int count = int(std::min<qsizetype>(lines.size(), ExerciseSlotCount));
    for (int i = 0; i < count; ++i)
        layout.texts[i] = {lines[i].left(PairWordLength), lines[i].mid(PairWordLength, PairPinyinLength)};
    // Five lines give speakers 0, 1 and 2; speaker 2 belongs to a pair that has only its first
    // line.
    for (int j = 0; j < (count + 1) / 2; ++j)
        layout.speakers.append(j);
    return layout;
}

ExerciseLayout polyphonicLayout(const QString& line)
{
    ExerciseLayout layout;
    // With MaxReadings at 4, the upper bound is the character '4'.
    if (line.isEmpty() || line[0] < u'1' || line[0] > QChar(u'0' + MaxReadings))
        return layout;
    const int readings = line[0].unicode() - u'0';
    for (int k = 0; k < readings; ++k)
        layout.speakers.append(4 * k);

    QString rest = line.mid(1, PolyphonicLineLength);
    for (int k = 0; k < readings; ++k) {
        const qsizetype open = rest.indexOf(u'(');
        if (open < 0)
            break;
        const qsizetype close = rest.indexOf(u')', open + 1);
        // When no ")" follows, the rest of the line becomes the pinyin and rest is emptied, which
        // ends the parsing.
        layout.texts[SlotsPerReading * k].pinyin = rest.mid(open + 1, close < 0 ? -1 : close - open - 1);
        rest = close < 0 ? QString() : rest.mid(close + 1);

        const qsizetype next = rest.indexOf(u'(');
        QString words = next < 0 ? QString() : rest.left(next);
        // rest keeps the next "(", so the next reading finds it at once.
        rest = next < 0 ? QString() : rest.mid(next);

        // The fourth reading has only row 6, so it takes words 1 to 3, in slots 25 to 27.
        const int lastWord = k == MaxReadings - 1 ? 3 : 6;
        for (int c = 1; c <= lastWord && !words.isEmpty(); ++c) {
            const qsizetype bracket = words.indexOf(u'[');
            if (bracket < 0)
                break;
            const qsizetype end = words.indexOf(u']', bracket + 1);
            ExerciseSlot& slot = layout.texts[wordSlot(k, c)];
            // Everything before the "[" becomes the word, and everything between "[" and "]"
            // becomes its pinyin.
            slot.word = words.left(bracket);
            slot.pinyin = words.mid(bracket + 1, end < 0 ? -1 : end - bracket - 1);
            words = end < 0 ? QString() : words.mid(end + 1);
        }
    }
    return layout;
}

QString speakerReading(const QStringList& pinyinTexts, int speaker, bool polyphonic)
{
    // Slots beyond the list read as empty, so a short list is never indexed past its end.
    const auto text = [&](int slot) { return slot < pinyinTexts.size() ? pinyinTexts[slot] : QString(); };
    // Only speakers 0, 4, 8 and 12 read word lists, and only with the polyphonic kind; any other
    // speaker reads a pair.
    if (polyphonic && speaker % 4 == 0) {
        const int reading = speaker / 4;
        QStringList words;
        for (int c = 1; c <= (reading == MaxReadings - 1 ? 3 : 6); ++c)
            words.append(text(wordSlot(reading, c)));
        return words.join(u' ');
    }
    // For example, speaker 5 reads slots 10 and 11.
    return text(2 * speaker) + u' ' + text(2 * speaker + 1);
}
