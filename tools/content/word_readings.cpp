#include "word_readings.h"

#include "authored_lists.h"
#include "source_files.h"
#include "stages.h"
#include "tables.h"
#include "written_pinyin.h"

#include "characters/pinyin_conversion_words.h"
#include "content/text_readers.h"
#include "platform/errors/app_error.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

bool isWordText(QStringView text)
{
    return std::all_of(text.begin(), text.end(), isWordCharacter);
}

const QSet<QString> ReadingFields = {QStringLiteral("kHanyuPinyin"), QStringLiteral("kXHC1983"), QStringLiteral("kTGHZ2013"),
                                     QStringLiteral("kMandarin"), QStringLiteral("kHanyuPinlu")};

// Every reading Unihan gives each character, tone-marked, and how often
// each is read (kHanyuPinlu).
struct UnihanWitness {
    QHash<QChar, QSet<QString>> readings;
    QHash<QChar, QHash<QString, qint64>> counts;
};

UnihanWitness readUnihanWitness(const QString& sourcesFolder)
{
    UnihanWitness witness;
    const UnihanFields fields = readUnihanFields(sourcesFolder, SourcePaths().readings, ReadingFields);
    for (const auto& [field, values] : fields.asKeyValueRange())
        for (const auto& [c, value] : values.asKeyValueRange())
            for (const UnihanReading& reading : splitUnihanReadings(value)) {
                witness.readings[c].insert(reading.reading);
                if (field == u"kHanyuPinlu")
                    witness.counts[c][reading.reading] = reading.count;
            }
    return witness;
}

// Whether Unihan bears out a tone-marked syllable as a reading of `c`.
bool unihanBearsOut(const QHash<QChar, QSet<QString>>& readings, QChar c, const QString& syllable)
{
    const QSet<QString> known = readings.value(c);
    if (known.contains(syllable))
        return true;
    // A neutral tone: any reading of the same letters.
    return withoutTone(syllable) == syllable
        && std::any_of(known.begin(), known.end(), [&](const QString& r) { return withoutTone(r) == syllable; });
}

struct Entry {
    QStringList numbered;
    QStringList marked;
    bool name = false;
    bool reference = false; // every sense only points to another word
};

struct Choice {
    QStringList numbered;
    int line = 0;
};

// The dictionary's words of two characters or more whose syllables are
// all syllables, one to each character.
QHash<QString, QList<Entry>> dictionaryWords(const QString& sourcesFolder)
{
    static const QRegularExpression reference(
        QStringLiteral(R"(^(see |variant of|old variant|erhua variant|also written|used in))"));
    QHash<QString, QList<Entry>> words;
    for (const DictionaryEntry& found : readDictionary(sourcesFolder)) {
        const QString& word = found.simplified;
        Entry entry;
        entry.numbered = found.syllables;
        if (word.size() < 2 || !isWordText(word) || entry.numbered.size() != word.size())
            continue;
        for (const QString& syllable : std::as_const(entry.numbered))
            entry.marked.append(markedFromNumbered(syllable));
        if (entry.marked.contains(QString()))
            continue;
        entry.name = entry.numbered.first().front().isUpper();
        entry.reference = std::all_of(found.senses.begin(), found.senses.end(),
                                      [](const QString& sense) { return reference.match(sense).hasMatch(); });
        words[word].append(entry);
    }
    return words;
}

// "便宜\tpian2 yi5\tcheap is the everyday word" → 便宜: pian2 yi5. Lines
// that break the format fail the build, by line.
QHash<QString, Choice> readChoices(const QString& path, QStringList& failures)
{
    QHash<QString, Choice> choices;
    for (const auto& [number, line] : readAuthoredLines(path)) {
        const QStringList fields = line.split(u'\t');
        const QString where = QStringLiteral("%1:%2: ").arg(path).arg(number);
        if (fields.size() != 3 || fields[2].trimmed().isEmpty()) {
            failures.append(where + QStringLiteral("not \"word<tab>reading<tab>reason\""));
            continue;
        }
        if (const auto earlier = choices.constFind(fields[0]); earlier != choices.cend()) {
            failures.append(where + QStringLiteral("%1 is chosen already on line %2").arg(fields[0]).arg(earlier->line));
            continue;
        }
        choices.insert(fields[0], {fields[1].split(u' ', Qt::SkipEmptyParts), number});
    }
    return choices;
}

bool borneOut(const QHash<QChar, QSet<QString>>& readings, const QString& word, const QStringList& marked)
{
    for (qsizetype k = 0; k < word.size(); ++k)
        if (!unihanBearsOut(readings, word[k], marked[k]))
            return false;
    return true;
}

// The entry of a word's several that reads it the everyday way.
const Entry& everydayEntry(const QString& word, const QList<const Entry*>& entries,
                           const QHash<QChar, QHash<QString, qint64>>& counts)
{
    const auto score = [&](const Entry& entry) {
        double used = 0;
        for (qsizetype k = 0; k < word.size(); ++k)
            used += std::log1p(double(counts.value(word[k]).value(entry.marked[k])));
        return std::tuple(!entry.name, !entry.reference, used);
    };
    const Entry* best = entries.first();
    for (const Entry* entry : entries)
        if (score(*entry) > score(*best))
            best = entry;
    return *best;
}

// The reviewed choices that hold, tone-marked; each one that does not is a
// failure naming its line.
QHash<QString, QStringList> soundChoices(const QString& choicesFile, const QHash<QString, QList<Entry>>& dictionary,
                                         const QHash<QChar, QSet<QString>>& readings, bool exact, QStringList& failures)
{
    QHash<QString, QStringList> sound;
    const QHash<QString, Choice> choices = readChoices(choicesFile, failures);
    for (auto it = choices.cbegin(); it != choices.cend(); ++it) {
        const QString where = QStringLiteral("%1:%2: %3 ").arg(choicesFile).arg(it->line).arg(it.key());
        QStringList marked;
        for (const QString& syllable : it->numbered)
            marked.append(markedFromNumbered(syllable));
        const bool known = std::all_of(it.key().begin(), it.key().end(), [&](QChar c) { return readings.contains(c); });
        if ((it.key().size() > 1 && !dictionary.contains(it.key())) || !known) {
            if (exact)
                failures.append(where + QStringLiteral("is no word of the dictionary, or Unihan lacks a character"));
        } else if (marked.size() != it.key().size() || marked.contains(QString()) || !isWordText(it.key())
                   || !borneOut(readings, it.key(), marked)) {
            failures.append(where + QStringLiteral("[%1] is no reading Unihan bears out").arg(it->numbered.join(u' ')));
        } else {
            sound.insert(it.key(), marked);
        }
    }
    return sound;
}

} // namespace

WordList readWordList(const QString& sourcesFolder, const QString& choicesFile, bool exact)
{
    const UnihanWitness unihan = readUnihanWitness(sourcesFolder);
    const QHash<QChar, QSet<QString>>& readings = unihan.readings;
    const QHash<QString, QList<Entry>> dictionary = dictionaryWords(sourcesFolder);
    const QHash<QString, qint64> frequency = readWordFrequencies(sourcesFolder);

    WordList list;
    const QHash<QString, QStringList> choices = soundChoices(choicesFile, dictionary, readings, exact, list.failures);
    for (auto it = dictionary.cbegin(); it != dictionary.cend(); ++it) {
        const QString& word = it.key();
        QStringList syllables = choices.value(word);
        if (!syllables.isEmpty()) {
            ++list.chosen;
        } else {
            QList<const Entry*> sound;
            for (const Entry& entry : it.value())
                if (borneOut(readings, word, entry.marked))
                    sound.append(&entry);
            if (sound.isEmpty()) {
                ++list.dropped;
                continue;
            }
            syllables = everydayEntry(word, sound, unihan.counts).marked;
        }
        list.lines.append({word, frequency.value(word), syllables});
    }
    list.words = list.lines.size();
    // Single characters: counts, and the reading standing alone where the
    // choices give one.
    QSet<QString> characters;
    for (auto it = frequency.cbegin(); it != frequency.cend(); ++it)
        if (it.key().size() == 1 && isWordCharacter(it.key()[0]))
            characters.insert(it.key());
    for (auto it = choices.cbegin(); it != choices.cend(); ++it)
        if (it.key().size() == 1)
            characters.insert(it.key());
    for (const QString& character : std::as_const(characters)) {
        const QStringList syllables = choices.value(character);
        list.chosen += syllables.isEmpty() ? 0 : 1;
        list.lines.append({character, frequency.value(character), syllables});
    }
    std::sort(list.lines.begin(), list.lines.end(),
              [](const WordLine& a, const WordLine& b) { return a.word < b.word; });
    return list;
}

namespace {

const QString WordsFile = QStringLiteral("data/py/words.txt");

void buildWordReadings(BuildContext& context)
{
    QElapsedTimer clock;
    clock.start();
    const WordList list = readWordList(context.options().sourcesFolder,
                                       context.options().courseFolder + QLatin1Char('/') + WordReadingChoicesPath,
                                       !context.tiny());
    if (!list.failures.isEmpty())
        throw AppError(list.failures.join(QLatin1Char('\n')));
    QStringList lines;
    for (const WordLine& line : list.lines)
        lines.append(conversionWordLine(line.word, line.count, line.syllables));
    context.writeOutput(WordsFile, markedUtf8Lines(lines));
    context.report(QStringLiteral("words"),
                   QStringLiteral("%1 words with readings (%2 by reviewed choice), %3 characters with counts, "
                                  "%4 dictionary words left out for readings Unihan does not bear out, %5 s")
                       .arg(list.words)
                       .arg(list.chosen)
                       .arg(list.lines.size() - list.words)
                       .arg(list.dropped)
                       .arg(clock.elapsed() / 1000.0, 0, 'f', 1));
}

// Reads the list back through the program's reader and checks every
// word's syllables against Unihan once more.
void validateWordReadings(const BuildContext& context, Validation& validation)
{
    QFile file(context.outputPath(WordsFile));
    validation.check(file.open(QIODevice::ReadOnly), WordsFile + QStringLiteral(" is missing"));
    const QByteArray bytes = file.readAll();
    const ConversionWords words = ConversionWords::read(bytes);
    for (const ConversionWords::Problem& problem : words.problems())
        validation.check(false, QStringLiteral("%1:%2: %3").arg(WordsFile).arg(problem.line).arg(problem.reason));
    const QHash<QChar, QSet<QString>> readings = readUnihanWitness(context.options().sourcesFolder).readings;
    const QStringList lines = splitLines(decodeText(bytes));
    qsizetype withReadings = 0;
    for (int k = 0; k < lines.size(); ++k) {
        const QString word = lines[k].section(u'\t', 0, 0);
        const QStringList syllables = words.syllables(word);
        if (syllables.isEmpty())
            continue;
        ++withReadings;
        validation.check(borneOut(readings, word, syllables),
                         QStringLiteral("%1:%2: %3 [%4] is no reading Unihan bears out")
                             .arg(WordsFile).arg(k + 1).arg(word, syllables.join(u' ')));
    }
    if (!context.tiny())
        validation.check(withReadings > 90000,
                         QStringLiteral("%1 holds only %2 words with readings").arg(WordsFile).arg(withReadings));
    validation.count(QStringLiteral("conversion words"), withReadings);
}

} // namespace

BuildStage wordReadingsStage()
{
    return {QStringLiteral("words"), buildWordReadings, validateWordReadings};
}
