#include "tables.h"

#include "character_notes.h"
#include "character_readings.h"

#include "content/text_readers.h"
#include "pinyin/pinyin_tables.h"
#include "pinyin/speak_pinyin.h"
#include "platform/errors/app_error.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace {

// The levels of the HSK list, each a list of words in list order.
QList<QStringList> readHskLevels(const QString& text)
{
    static const QRegularExpression word(QStringLiteral("\"([^\"]*)\""));
    QList<QStringList> levels;
    for (const QStringView line : QStringView(text).split(u'\n')) {
        if (!line.trimmed().startsWith(u'['))
            continue;
        QStringList words;
        for (QRegularExpressionMatchIterator it = word.globalMatch(line); it.hasNext();)
            words.append(it.next().captured(1));
        levels.append(words); // an empty level still counts
    }
    return levels;
}

// Small numbers and ordinals spelled out ("6th" → "sixth"), so English
// text holds no digits.
QString spellNumbers(QString text)
{
    static const QStringList cardinals = {
        QStringLiteral("zero"),    QStringLiteral("one"),      QStringLiteral("two"),      QStringLiteral("three"),
        QStringLiteral("four"),    QStringLiteral("five"),     QStringLiteral("six"),      QStringLiteral("seven"),
        QStringLiteral("eight"),   QStringLiteral("nine"),     QStringLiteral("ten"),      QStringLiteral("eleven"),
        QStringLiteral("twelve"),  QStringLiteral("thirteen"), QStringLiteral("fourteen"), QStringLiteral("fifteen"),
        QStringLiteral("sixteen"), QStringLiteral("seventeen"), QStringLiteral("eighteen"), QStringLiteral("nineteen"),
        QStringLiteral("twenty"),
    };
    static const QStringList ordinals = {
        QString(),                QStringLiteral("first"),   QStringLiteral("second"),   QStringLiteral("third"),
        QStringLiteral("fourth"), QStringLiteral("fifth"),   QStringLiteral("sixth"),    QStringLiteral("seventh"),
        QStringLiteral("eighth"), QStringLiteral("ninth"),   QStringLiteral("tenth"),    QStringLiteral("eleventh"),
        QStringLiteral("twelfth"),
    };
    static const QRegularExpression number(QStringLiteral(R"(\b(\d+)(st|nd|rd|th)?\b)"));
    QString out;
    qsizetype last = 0;
    for (QRegularExpressionMatchIterator it = number.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const int value = m.captured(1).toInt();
        const bool ordinal = m.hasCaptured(2) && !m.captured(2).isEmpty();
        const QStringList& words = ordinal ? ordinals : cardinals;
        out += text.mid(last, m.capturedStart() - last);
        out += value > 0 && value < words.size() ? words[value] : m.captured(0);
        last = m.capturedEnd();
    }
    return out + text.mid(last);
}

// A gloss with its bracketed notes that quote Chinese or pinyin taken out
// and its numbers spelled.
QString cleanSense(const QString& sense)
{
    static const QRegularExpression note(QStringLiteral(R"(\s*\([^()]*[^\x00-\x7E\[][^()]*\))"));
    static const QRegularExpression quoted(QStringLiteral(R"([^\x00-\x7E]+(\[[^\]]*\])?)"));
    QString text = sense;
    text.remove(note);
    if (text.trimmed().isEmpty()) {
        text = sense;
        text.remove(quoted).remove(u'(').remove(u')');
    }
    return spellNumbers(text).simplified();
}

QString englishPartOfSpeech(const QString& chinese)
{
    static const QHash<QString, QString> names = {
        {QStringLiteral("名"), QStringLiteral("n.")},     {QStringLiteral("动"), QStringLiteral("v.")},
        {QStringLiteral("形"), QStringLiteral("adj.")},   {QStringLiteral("副"), QStringLiteral("adv.")},
        {QStringLiteral("代"), QStringLiteral("pron.")},  {QStringLiteral("数"), QStringLiteral("num.")},
        {QStringLiteral("量"), QStringLiteral("m.")},     {QStringLiteral("介"), QStringLiteral("prep.")},
        {QStringLiteral("连"), QStringLiteral("conj.")},  {QStringLiteral("助"), QStringLiteral("part.")},
        {QStringLiteral("叹"), QStringLiteral("int.")},
    };
    return names.value(chinese, QStringLiteral("n."));
}

QString firstMarkedReading(const QString& mandarin)
{
    return mandarin.section(u' ', 0, 0, QString::SectionSkipEmpty);
}

} // namespace

QString markedFromNumbered(const QString& numbered)
{
    QString s = numbered.toLower();
    if (s.isEmpty())
        return {};
    int tone = 0;
    if (s.back().isDigit()) {
        tone = s.back().digitValue() % 5;
        s.chop(1);
    }
    if (s == u"r")
        s = QStringLiteral("er");
    s.replace(QStringLiteral("u:"), QStringLiteral("ü"));
    s.replace(u'v', u'ü');
    if (s.isEmpty() || !std::all_of(s.begin(), s.end(), [](QChar c) { return (c >= u'a' && c <= u'z') || c == u'ü'; }))
        return {};
    if (!std::any_of(s.begin(), s.end(), [](QChar c) { return QStringLiteral("aeiouü").contains(c); }))
        return {};
    if (tone == 0)
        return s;
    qsizetype at = s.indexOf(u'a');
    if (at < 0)
        at = s.indexOf(u'e');
    if (at < 0 && s.contains(QStringLiteral("ou")))
        at = s.indexOf(QStringLiteral("ou"));
    if (at < 0)
        for (qsizetype i = s.size() - 1; i >= 0 && at < 0; --i)
            if (QStringLiteral("iouü").contains(s[i]))
                at = i;
    if (at < 0)
        return {};
    static const QHash<QChar, QString> marks = {
        {u'a', QStringLiteral("āáǎà")}, {u'e', QStringLiteral("ēéěè")}, {u'i', QStringLiteral("īíǐì")},
        {u'o', QStringLiteral("ōóǒò")}, {u'u', QStringLiteral("ūúǔù")}, {u'ü', QStringLiteral("ǖǘǚǜ")},
    };
    s[at] = marks.value(s[at])[tone - 1];
    return s;
}

QString shortMeaning(const QString& definition)
{
    static const QRegularExpression parenthesis(QStringLiteral(R"(\s*\([^)]*\))"));
    QStringList senses;
    for (QString sense : spellNumbers(definition).split(u';')) {
        // Notes in brackets (dialect marks, cross references) go, unless
        // they are all the sense has.
        QString plain = sense;
        plain.remove(parenthesis);
        if (!plain.trimmed().isEmpty())
            sense = plain;
        sense.remove(u'(').remove(u')');
        QString cleaned;
        for (const QChar c : sense)
            if (c.unicode() <= 0x7E && c != u'[' && c != u']' && c != u'\\')
                cleaned += c;
        cleaned = cleaned.simplified();
        if (cleaned.isEmpty() || std::any_of(cleaned.begin(), cleaned.end(), [](QChar c) { return c.isDigit(); })
            || cleaned.contains(QStringLiteral("U+")) || cleaned.startsWith(QStringLiteral("Cant.")))
            continue;
        senses.append(cleaned);
        if (senses.size() == 2)
            break;
    }
    QString meaning = senses.join(QStringLiteral("; "));
    if (meaning.size() > 80) {
        meaning = senses.first().left(80);
        if (const qsizetype comma = meaning.lastIndexOf(u','); meaning.size() == 80 && comma > 20)
            meaning.truncate(comma);
    }
    return meaning.trimmed();
}

const QSet<QString>& recordedStems()
{
    static const QSet<QString> stems = [] {
        QSet<QString> syllables;
        for (const SyllableGroup& group : SyllableGroups)
            for (const QString& s : group.syllables.toString().split(u' ', Qt::SkipEmptyParts))
                syllables.insert(s);
        for (const SyllableCharacter& entry : SyllableCharacters)
            syllables.insert(entry.syllable.toString());
        QSet<QString> all;
        for (QString s : syllables) {
            s.replace(u'ü', u'v');
            for (int tone = 0; tone <= 4; ++tone)
                all.insert(s + QString::number(tone));
        }
        return all;
    }();
    return stems;
}

TableData readTableSources(const QString& folder, qsizetype commonCount, bool exact,
                           const QHash<QChar, QString>& chosenReadings)
{
    const SourcePaths paths;
    TableData data;

    UnihanFields unihan = readUnihanFields(folder, paths.readings,
                                           {QStringLiteral("kMandarin"), QStringLiteral("kTGHZ2013"),
                                            QStringLiteral("kHanyuPinlu"), QStringLiteral("kDefinition")});
    unihan.insert(readUnihanFields(folder, paths.radicalStrokes, {QStringLiteral("kRSUnicode"), QStringLiteral("kTotalStrokes")}));
    unihan.insert(readUnihanFields(folder, paths.otherMappings, {QStringLiteral("kTGH")}));

    // The general table in its own order.
    QList<std::pair<int, QChar>> general;
    for (auto it = unihan[QStringLiteral("kTGH")].cbegin(); it != unihan[QStringLiteral("kTGH")].cend(); ++it)
        for (const QString& value : it.value().split(u' '))
            if (value.startsWith(QStringLiteral("2013:")))
                general.append({value.mid(5).toInt(), it.key()});
    std::sort(general.begin(), general.end());

    const QHash<QString, qint64> frequency = readWordFrequencies(folder);
    QList<NoteWord> noteWords;
    ReadingUsage usage;
    for (const DictionaryEntry& entry : readDictionary(folder)) {
        QStringList senses;
        for (const QString& sense : entry.senses)
            senses.append(cleanSense(sense));
        usage.addEntry(entry.simplified, entry.syllables, senses, frequency.value(entry.simplified));
        noteWords.append({entry.simplified, entry.syllables, senses});
    }
    const CharacterNotesMaker notes({readSource(folder, paths.radicals), readSource(folder, paths.decomposition),
                                     unihan[QStringLiteral("kRSUnicode")], unihan[QStringLiteral("kTotalStrokes")],
                                     unihan[QStringLiteral("kDefinition")]},
                                    noteWords, frequency);

    const QSet<QString>& stems = recordedStems();
    for (const auto& [number, c] : general) {
        CharacterEntry entry;
        entry.character = c;
        const UnihanReadings sources{unihan[QStringLiteral("kTGHZ2013")].value(c), unihan[QStringLiteral("kMandarin")].value(c),
                                     unihan[QStringLiteral("kHanyuPinlu")].value(c)};
        entry.readings = orderedReadings(c, sources, usage, [&stems](const QString& reading) {
            return stems.contains(NumberedSyllable(reading).value_or(QString()));
        }, chosenReadings.value(c));
        if (entry.readings.isEmpty()) {
            data.problems.append(QStringLiteral("%1: no reading with a recording (%2)")
                                     .arg(c, sources.standard.isEmpty() ? sources.mandarin : sources.standard));
            continue;
        }
        entry.pinyin = entry.readings.first();
        entry.stem = *NumberedSyllable(entry.pinyin);
        if (entry.pinyin != firstMarkedReading(sources.mandarin))
            data.problems.append(QStringLiteral("%1: reads %2 where kMandarin has %3").arg(c, entry.pinyin, sources.mandarin));
        const bool common = data.characters.size() < commonCount;
        if (common) {
            notes.fill(entry);
            if (entry.meaning.isEmpty())
                data.problems.append(QStringLiteral("%1: no English meaning").arg(c));
            if (entry.compounds.isEmpty())
                data.problems.append(QStringLiteral("%1: in no dictionary word").arg(c));
        }
        data.characters.append(entry);
        if (common)
            data.commonCount = data.characters.size();
    }
    if (exact && data.commonCount != commonCount)
        throw AppError(QStringLiteral("The general table gives %1 common characters, not %2.").arg(data.commonCount).arg(commonCount));

    return data;
}

HskReferences readHskReferences(const QString& folder)
{
    const SourcePaths paths;
    HskReferences references;
    UnihanFields unihan = readUnihanFields(folder, paths.readings, {QStringLiteral("kMandarin"), QStringLiteral("kTGHZ2013")});
    for (const QString& field : {QStringLiteral("kMandarin"), QStringLiteral("kTGHZ2013")})
        for (const auto& [c, value] : unihan[field].asKeyValueRange())
            for (const UnihanReading& reading : splitUnihanReadings(value))
                references.readings[c].append(reading.reading);
    for (const DictionaryEntry& entry : readDictionary(folder)) {
        QList<QStringList>& readings = references.dictionary[entry.simplified];
        readings.append(entry.syllables);
        readings.append(alsoPronounced(entry));
    }
    references.levels = readHskLevels(readSource(folder, paths.hskLevels));
    return references;
}

QHash<QString, QList<QStringList>> dictionaryReadings(const QString& folder)
{
    QHash<QString, QList<QStringList>> readings;
    for (const DictionaryEntry& entry : readDictionary(folder)) {
        QStringList syllables;
        for (const QString& numbered : entry.syllables)
            syllables.append(markedFromNumbered(numbered));
        readings[entry.simplified].append(syllables);
    }
    return readings;
}

QByteArray tableBytes(const QString& text, bool scrambled)
{
    QByteArray bytes("\xFF\xFE", 2);
    bytes.reserve(2 + text.size() * 2);
    for (const QChar c : text) {
        const char16_t unit = scrambled ? char16_t(c.unicode() ^ ScrambleKey) : c.unicode();
        bytes.append(char(unit & 0xFF));
        bytes.append(char(unit >> 8));
    }
    return bytes;
}

QMap<QString, QByteArray> tableFiles(const TableData& data)
{
    const QString crlf = QStringLiteral("\r\n");
    QString common, readings, notes = QStringLiteral("Character notes: radical, strokes, structure, meaning [words]");
    QString words, pinyin;
    for (qsizetype i = 0; i < data.characters.size(); ++i) {
        const CharacterEntry& e = data.characters[i];
        if (i < data.commonCount) {
            // Ten characters to a line, so the list reads well in an editor.
            common += e.character;
            common += (i % 10 == 9) ? u'\n' : u' ';
            QString shown;
            for (const QString& reading : e.readings) {
                const QString next = shown.isEmpty() ? reading : shown + QStringLiteral(", ") + reading;
                if (next.size() > 28)
                    break;
                shown = next;
            }
            readings += e.character + shown + crlf;
            notes += crlf + e.character + u' ' + e.radical + u' ' + QString::number(e.strokes) + u' ' + e.structure
                + u' ' + e.meaning + QStringLiteral(" [") + e.compounds.join(u' ') + u']';
        }
        words += e.character + e.stem + u' ' + crlf;
        pinyin += u' ' + e.character + e.pinyin + u' ' + crlf;
    }
    notes += crlf;

    QString hsk;
    for (qsizetype i = 0; i < data.hsk.size(); ++i) {
        const HskEntry& w = data.hsk[i];
        QStringList english;
        for (const QString& part : w.partsOfSpeech)
            english.append(englishPartOfSpeech(part));
        hsk += QString::number(i + 1) + w.word + u'/' + w.partsOfSpeech.join(u'、') + u' ' + u'/' + w.pinyin + u'/'
            + w.english + u'/' + u' ' + english.join(QStringLiteral(" 、")) + QStringLiteral("  \\") + crlf;
    }

    return {
        {QStringLiteral("data/xxnr/3500.txt"), tableBytes(common, false)},
        {QStringLiteral("data/py/dzjm.txt"), tableBytes(readings, true)},
        {QStringLiteral("data/py/hzjm.txt"), tableBytes(notes, true)},
        {QStringLiteral("data/py/ws.txt"), tableBytes(words, true)},
        {QStringLiteral("data/py/py.txt"), tableBytes(pinyin, true)},
        {QStringLiteral("data/hsk/cs.txt"), tableBytes(hsk, true)},
    };
}

QString readingsLookup(const QString& table, QChar c)
{
    const qsizetype at = table.indexOf(c);
    if (at < 0)
        return {};
    const QString window = table.mid(at + 1, 30);
    const qsizetype end = window.indexOf(QStringLiteral("\r\n"));
    return end < 0 ? QString() : window.left(end);
}

QStringList notesLookup(const QString& table, QChar c)
{
    const qsizetype at = table.indexOf(QStringLiteral("\r\n") + c);
    if (at < 0)
        return {};
    const QString window = table.mid(at + 4, 200); // from the radical on
    QStringList fields;
    qsizetype from = 0;
    for (int i = 0; i < 3; ++i) {
        const qsizetype space = window.indexOf(u' ', from);
        if (space < 0)
            return {};
        fields.append(window.mid(from, space - from));
        from = space + 1;
    }
    const qsizetype bracket = window.indexOf(u'[', from);
    const qsizetype end = window.indexOf(QStringLiteral("\r\n"), from);
    if (bracket < 0 || end < 0 || bracket > end)
        return {};
    fields.append(window.mid(from, bracket - 1 - from));
    fields.append(window.mid(bracket + 1, end - bracket - 1));
    return fields;
}

QString stemLookup(const QString& table, QChar c)
{
    const qsizetype at = table.indexOf(c);
    const qsizetype space = at < 0 ? -1 : table.indexOf(u' ', at + 1);
    return space < 0 ? QString() : table.mid(at + 1, space - at - 1);
}

QString pinyinLookup(const QString& table, QChar c)
{
    const qsizetype at = table.indexOf(QString(u' ') + c);
    if (at < 0)
        return {};
    const qsizetype space = table.mid(at + 2, 14).indexOf(u' ');
    return space <= 0 ? QString() : table.mid(at + 2, space);
}

QStringList hskLookup(const QString& table, int number)
{
    const QString digits = QString::number(number);
    const qsizetype at = table.indexOf(digits);
    const qsizetype end = at < 0 ? -1 : table.indexOf(u'\\', at);
    if (end < 0)
        return {};
    const QString record = table.mid(at + digits.size(), end - at - digits.size());
    QStringList fields = record.split(u'/');
    if (fields.size() != 5 || fields[4].isEmpty())
        return {};
    fields[4].chop(1); // the unit before the closing mark is not shown
    fields.prepend(digits);
    return fields;
}
