#include "hsk_source.h"

#include "tables.h"
#include "written_pinyin.h"

#include "content/text_readers.h"
#include "pinyin/speak_pinyin.h"
#include "platform/errors/app_error.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

const QStringList PartsOfSpeech = {
    QStringLiteral("名"), QStringLiteral("动"), QStringLiteral("形"), QStringLiteral("副"),
    QStringLiteral("代"), QStringLiteral("数"), QStringLiteral("量"), QStringLiteral("介"),
    QStringLiteral("连"), QStringLiteral("助"), QStringLiteral("叹"),
};
const QString NotePrefix = QStringLiteral("note:");

bool isHan(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x3400 && u <= 0x4DBF) || (u >= 0x4E00 && u <= 0x9FFF);
}

bool isPinyinLetter(QChar c)
{
    static const QString marked = QStringLiteral("āáǎàēéěèīíǐìōóǒòūúǔùüǖǘǚǜ");
    return (c >= u'a' && c <= u'z') || marked.contains(c);
}

QString pinyinProblem(const QString& pinyin)
{
    if (pinyin != pinyin.simplified())
        return QStringLiteral("the pinyin \"%1\" must be syllables separated by single spaces").arg(pinyin);
    for (const QString& syllable : pinyin.split(u' ')) {
        if (!std::all_of(syllable.begin(), syllable.end(), isPinyinLetter) || !hskSyllableRecorded(syllable))
            return QStringLiteral("\"%1\" is not a syllable in lower-case tone-marked pinyin").arg(syllable);
    }
    return {};
}

QString fieldsProblem(const QStringList& fields)
{
    // Any digit, not only the ASCII ones a record search would trip on: a
    // field is read aloud and shown, and no HSK field needs one.
    const auto forbidden = [](QChar c) { return c.isDigit() || c == u'/' || c == u'\\'; };
    if (fields.size() != 4 && fields.size() != 5)
        return QStringLiteral("%1 fields, not \"word | pinyin | part of speech | English\" and maybe \"| note: …\"")
            .arg(fields.size());
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (fields[i].isEmpty())
            return QStringLiteral("field %1 is empty").arg(i + 1);
        if (i < 4 && std::any_of(fields[i].begin(), fields[i].end(), forbidden))
            return QStringLiteral("\"%1\" holds a digit, \"/\" or \"\\\"").arg(fields[i]);
    }
    return {};
}

QString entryProblem(const HskEntry& entry)
{
    if (!std::all_of(entry.word.begin(), entry.word.end(), isHan))
        return QStringLiteral("\"%1\" is not a word in Chinese characters").arg(entry.word);
    if (const QString problem = pinyinProblem(entry.pinyin); !problem.isEmpty())
        return problem;
    if (syllableUnits(entry.word, entry.pinyin).isEmpty())
        return QStringLiteral("\"%1\" does not give one syllable to each character of %2 (an erhua syllable covers its 儿)")
            .arg(entry.pinyin, entry.word);
    for (const QString& part : entry.partsOfSpeech)
        if (!PartsOfSpeech.contains(part) || entry.partsOfSpeech.count(part) > 1)
            return QStringLiteral("\"%1\" is not a list of parts of speech from %2 joined by 、")
                .arg(entry.partsOfSpeech.join(u'、'), PartsOfSpeech.join(u' '));
    if (std::any_of(entry.english.begin(), entry.english.end(), [](QChar c) { return isHan(c) || !c.isPrint(); }))
        return QStringLiteral("the English \"%1\" holds Chinese characters or control characters").arg(entry.english);
    return {};
}

// The count the first line of a level file states ("… 150 words …").
qsizetype statedCount(const QString& line, const QString& path)
{
    static const QRegularExpression count(QStringLiteral(R"(^#.*?\b(\d+) words\b)"));
    const QRegularExpressionMatch match = count.match(line);
    if (!match.hasMatch())
        throw AppError(QStringLiteral("%1 line 1: the first line must say how many words the file holds (\"# … 150 words\")")
                           .arg(path));
    return match.captured(1).toLongLong();
}

HskSourceLevel readLevel(const QString& path)
{
    const QStringList lines = LoadLineList(path);
    HskSourceLevel level{path, statedCount(lines.value(0), path), {}};
    for (qsizetype i = 1; i < lines.size(); ++i)
        if (!lines[i].startsWith(u'#') && !lines[i].trimmed().isEmpty())
            level.words.append(parseHskLine(lines[i], QStringLiteral("%1 line %2").arg(path).arg(i + 1)));
    return level;
}

// The dictionary's readings of a word as the list would write them, each
// once.
QStringList spokenReadings(const QString& word, const HskReferences& references)
{
    QStringList spoken;
    for (const QStringList& numbered : references.dictionary.value(word))
        if (const QString reading = spokenReading(word, numbered).join(u' '); !reading.isEmpty() && !spoken.contains(reading))
            spoken.append(reading);
    return spoken;
}

// Whether each syllable is a reading of its character (an erhua syllable
// without its r).
bool readsItsCharacters(const HskEntry& entry, const HskReferences& references)
{
    const QList<std::pair<QString, QString>> units = syllableUnits(entry.word, entry.pinyin);
    return std::all_of(units.begin(), units.end(), [&references](const auto& unit) {
        const QString syllable = unit.first.size() == 2 ? unit.second.chopped(1) : unit.second;
        return references.readings.value(unit.first[0]).contains(syllable);
    });
}

QString readingProblem(const HskSourceWord& word, const HskReferences& references)
{
    const HskEntry& entry = word.entry;
    const QStringList spoken = spokenReadings(entry.word, references);
    const bool inDictionary = !spoken.isEmpty();
    if (inDictionary && spoken.contains(entry.pinyin))
        return word.note.isEmpty()
            ? QString()
            : QStringLiteral("the note is stale: \"%1\" is the dictionary's reading of %2").arg(entry.pinyin, entry.word);
    // A word the dictionary lacks may still say so in a note.
    if (!word.note.isEmpty() || (!inDictionary && readsItsCharacters(entry, references)))
        return {};
    if (!inDictionary)
        return QStringLiteral("%1 is not in the dictionary and \"%2\" is not its characters' readings: correct it or say why in a note")
            .arg(entry.word, entry.pinyin);
    return QStringLiteral("\"%1\" is not the dictionary's reading of %2 (%3): correct it or say why in a note")
        .arg(entry.pinyin, entry.word, spoken.join(QStringLiteral(", ")));
}

// The words of each file against its level's list: in the list's order,
// none from another level, none missing unless a lower level holds it;
// the last file may stop early, as the list is cut at its total there.
QStringList levelProblems(const QList<HskSourceLevel>& levels, const QList<QStringList>& lists)
{
    QStringList problems;
    QSet<QString> lower;
    for (qsizetype k = 0; k < levels.size(); ++k) {
        const HskSourceLevel& level = levels[k];
        const QStringList list = lists.value(k);
        QSet<QString> held;
        qsizetype reached = -1;
        for (const HskSourceWord& word : level.words) {
            const QString& w = word.entry.word;
            const qsizetype at = list.indexOf(w, reached + 1);
            if (held.contains(w))
                problems.append(QStringLiteral("%1: %2 is listed twice").arg(word.where, w));
            else if (!list.contains(w)) {
                const auto other = std::find_if(lists.begin(), lists.end(), [&w](const QStringList& l) { return l.contains(w); });
                problems.append(other == lists.end()
                                    ? QStringLiteral("%1: %2 is in none of the HSK lists").arg(word.where, w)
                                    : QStringLiteral("%1: %2 is a level %3 word, not level %4")
                                          .arg(word.where, w)
                                          .arg(other - lists.begin() + 1)
                                          .arg(k + 1));
            } else if (at < 0)
                problems.append(QStringLiteral("%1: %2 is out of the list's order").arg(word.where, w));
            else
                reached = at;
            held.insert(w);
        }
        const qsizetype end = k + 1 == levels.size() ? reached + 1 : list.size();
        for (const QString& w : list.mid(0, end))
            if (!held.contains(w) && !lower.contains(w))
                problems.append(QStringLiteral("%1: the level %2 word %3 is missing").arg(level.path).arg(k + 1).arg(w));
        lower.unite(held);
    }
    return problems;
}

} // namespace

HskSourceWord parseHskLine(const QString& line, const QString& where)
{
    QStringList fields = line.split(u'|');
    for (QString& field : fields)
        field = field.trimmed();
    QString problem = fieldsProblem(fields);
    HskSourceWord word;
    if (problem.isEmpty()) {
        word.entry = {fields[0], fields[2].split(u'、'), fields[1], fields[3]};
        word.where = where;
        if (fields.size() == 5) {
            word.note = fields[4].mid(NotePrefix.size()).trimmed();
            if (!fields[4].startsWith(NotePrefix) || word.note.isEmpty())
                problem = QStringLiteral("the fifth field must be \"note:\" and why the pinyin is so");
        }
    }
    if (problem.isEmpty())
        problem = entryProblem(word.entry);
    if (!problem.isEmpty())
        throw AppError(QStringLiteral("%1: %2").arg(where, problem));
    return word;
}

QList<HskSourceLevel> readHskSource(const QString& folder)
{
    QList<HskSourceLevel> levels;
    for (int n = 1;; ++n) {
        const QString path = QStringLiteral("%1/hsk%2.txt").arg(folder).arg(n);
        if (!QFileInfo::exists(path))
            break;
        levels.append(readLevel(path));
    }
    if (levels.isEmpty())
        throw AppError(QStringLiteral("No HSK word list in \"%1\": hsk1.txt is missing.").arg(folder));
    return levels;
}

QList<HskEntry> hskEntries(const QList<HskSourceLevel>& levels)
{
    QList<HskEntry> entries;
    for (const HskSourceLevel& level : levels)
        for (const HskSourceWord& word : level.words)
            entries.append(word.entry);
    return entries;
}

QStringList hskSourceProblems(const QList<HskSourceLevel>& levels, const HskReferences& references)
{
    QStringList problems;
    for (const HskSourceLevel& level : levels) {
        if (level.words.size() != level.statedCount)
            problems.append(QStringLiteral("%1 holds %2 words, not the %3 its first line says")
                                .arg(level.path)
                                .arg(level.words.size())
                                .arg(level.statedCount));
        for (const HskSourceWord& word : level.words)
            if (const QString problem = readingProblem(word, references); !problem.isEmpty())
                problems.append(QStringLiteral("%1: %2").arg(word.where, problem));
    }
    if (levels.size() > references.levels.size())
        problems.append(QStringLiteral("%1: the HSK lists have only %2 levels").arg(levels.last().path).arg(references.levels.size()));
    return problems + levelProblems(levels, references.levels);
}

bool hskSyllableRecorded(const QString& syllable)
{
    const std::optional<QString> stem = NumberedSyllable(isErhua(syllable) ? syllable.chopped(1) : syllable);
    return stem && recordedStems().contains(*stem);
}
