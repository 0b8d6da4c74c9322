#include "recording_stems.h"

#include "characters/character_records.h"
#include "characters/hsk_records.h"
#include "characters/picture_cards.h"
#include "content/text_readers.h"
#include "pinyin/pinyin_tables.h"
#include "pinyin/speak_pinyin.h"
#include "platform/errors/app_error.h"
#include "pronunciation/exercise_files.h"
#include "pronunciation/note_sections.h"
#include "pronunciation/pronunciation_notes.h"
#include "pronunciation/sound_models.h"
#include "pronunciation/syllable_table_page.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace {

// The plain spelling of a syllable in stems: ü is v, and ê (which has no
// tone-marked forms of its own in the reader's table) is "eh", apart from
// "e".
QString plainSyllable(const QString& syllable)
{
    if (syllable == u"ê")
        return QStringLiteral("eh");
    QString plain = syllable;
    plain.replace(u'ü', u'v');
    return plain;
}

// Every syllable a recording can be made of, in plain letters, with what the
// voice is given for it.
const QHash<QString, QString>& spokenSyllables()
{
    static const QHash<QString, QString> spoken = [] {
        QHash<QString, QString> syllables;
        auto add = [&](const QString& syllable) {
            const QString plain = plainSyllable(syllable);
            QString voice = syllable == u"ê" ? syllable : plain;
            // The voice says the lone nasals as a bare click of a consonant
            // and gives them no tone, so they are drawn out into a hum.
            if (voice == u"m" || voice == u"n" || voice == u"hm")
                voice += QString(2, voice.back());
            syllables.insert(plain, voice);
        };
        for (const SyllableGroup& group : SyllableGroups)
            for (const QString& syllable : group.syllables.toString().split(u' '))
                add(syllable);
        for (const SyllableCharacter& entry : SyllableCharacters)
            add(entry.syllable.toString());
        // Finals the finals page models that no syllable of the tables spells.
        add(QStringLiteral("ei"));
        add(QStringLiteral("ong"));
        // "lüe" and "nüe" as some pages write them.
        syllables.insert(QStringLiteral("lue"), QStringLiteral("lve"));
        syllables.insert(QStringLiteral("nue"), QStringLiteral("nve"));
        return syllables;
    }();
    return spoken;
}

// The syllable part of a stem as the voice needs it: "lü" is "lv".
QString syllableKey(const QString& letters)
{
    QString key = letters.toLower();
    key.replace(u'ü', u'v');
    return key;
}

QString requiredText(const BuildContext& context, const QString& relative)
{
    if (!context.outputExists(relative))
        throw AppError(QStringLiteral("\"%1\" is missing: the text stages make it before the recordings.").arg(relative));
    return LoadUnicodeText(context.outputPath(relative));
}

QStringList requiredLines(const BuildContext& context, const QString& relative)
{
    return LoadLineList(context.outputPath(relative));
}

// The syllables a reading of this text takes, as the reader splits it: at
// single blanks, up to an empty syllable, at most ten.
QStringList readSyllables(QString text)
{
    text.replace(QChar(0x0261), u'g');
    QStringList syllables;
    for (const QString& syllable : text.split(u' ')) {
        if (syllable.isEmpty() || syllables.size() == 10)
            break;
        syllables.append(syllable);
    }
    return syllables;
}

// Collects asked stems, each once, keeping where it was first asked for.
class StemList {
public:
    void addStem(const QString& stem, const QString& source)
    {
        if (seen_.contains(stem))
            return;
        seen_.insert(stem);
        stems_.append({stem, stem, source});
    }

    void addSyllable(const QString& syllable, const QString& source)
    {
        const std::optional<QString> stem = NumberedSyllable(syllable);
        if (stem) {
            addStem(*stem, source);
        } else if (!unreadable_.contains(syllable)) {
            unreadable_.insert(syllable);
            stems_.append({QString(), syllable, source});
        }
    }

    void addReading(const QString& text, const QString& source)
    {
        for (const QString& syllable : readSyllables(text))
            addSyllable(syllable, source);
    }

    QList<AskedStem> list() const { return stems_; }

private:
    QList<AskedStem> stems_;
    QSet<QString> seen_;
    QSet<QString> unreadable_;
};

void addTableStems(StemList& stems)
{
    for (const SyllableGroup& group : SyllableGroups)
        for (const QString& syllable : group.syllables.toString().split(u' '))
            stems.addStem(syllableTableStem(syllable), QStringLiteral("the syllable table, ") + syllable);
}

void addPronunciationPages(StemList& stems)
{
    const QString notes = PronunciationNotes();
    auto addExamples = [&](const QString& key) {
        for (const ExampleWord& example : splitSection(noteSection(notes, key)).examples)
            stems.addReading(example.pinyin, QStringLiteral("pronunciation notes |%1, %2").arg(key, example.word));
    };
    for (int i = 0; i < int(InitialsTable.size()); ++i) {
        stems.addStem(initialModel(i)->recording, QStringLiteral("the initials page's model of ") + InitialsTable[i].toString());
        addExamples(InitialsTable[i].toString());
    }
    for (int i = 0; i < int(FinalsTable.size()); ++i) {
        stems.addStem(finalModel(i)->recording, QStringLiteral("the finals page's model of ") + FinalsTable[i].toString());
        addExamples(FinalsTable[i].toString());
    }
}

QString writtenToRelative(QString path)
{
    return path.replace(u'\\', u'/');
}

void addExercises(const BuildContext& context, StemList& stems)
{
    auto addSpeakers = [&](const ExerciseLayout& layout, bool polyphonic, const QString& source) {
        QStringList pinyin;
        for (const ExerciseSlot& slot : layout.texts)
            pinyin.append(slot.pinyin);
        for (const int speaker : layout.speakers)
            stems.addReading(speakerReading(pinyin, speaker, polyphonic), source);
    };
    const QList<std::pair<ExerciseKind, const QStringList*>> lists = {
        {ExerciseKind::Contrast, &contrastExercises()}, {ExerciseKind::Discrimination, &discriminationExercises()}};
    for (const auto& [kind, items] : lists) {
        for (const QString& item : *items) {
            const QString relative = writtenToRelative(pairExerciseFile(kind, item));
            addSpeakers(pairLayout(requiredLines(context, relative)), false, relative);
        }
    }
    const QString relative = writtenToRelative(QString::fromUtf16(PolyphonicFile));
    const QStringList lines = requiredLines(context, relative);
    for (qsizetype i = 0; i < lines.size(); ++i)
        addSpeakers(polyphonicLayout(lines[i]), true, QStringLiteral("%1 line %2").arg(relative).arg(i + 1));
}

void addCharacterTables(const BuildContext& context, StemList& stems)
{
    const QString common = requiredText(context, QStringLiteral("data/xxnr/3500.txt"));
    const QString words = Descramble(requiredText(context, QStringLiteral("data/py/ws.txt")));
    const QString pinyin = Descramble(requiredText(context, QStringLiteral("data/py/py.txt")));
    for (int position = 1; position <= common.size(); position += 2) {
        const QString character = characterAt(common, position);
        stems.addStem(trimmedOfControls(withPlainG(recordingStem(words, character))),
                      QStringLiteral("data/py/ws.txt, ") + character);
        stems.addSyllable(withPlainG(tonePinyin(pinyin, character)), QStringLiteral("data/py/py.txt, ") + character);
    }
}

void addHsk(const BuildContext& context, StemList& stems)
{
    const QString table = Descramble(requiredText(context, QStringLiteral("data/hsk/cs.txt")));
    for (int n = 1; n <= HskWordCount; ++n) {
        const HskRecord record = hskRecord(table, n);
        if (!record.isEmpty())
            stems.addReading(record.pinyin, QStringLiteral("data/hsk/cs.txt record %1").arg(n));
    }
}

void addPictureCards(const BuildContext& context, StemList& stems)
{
    const QString folder = QStringLiteral("data/picture/");
    for (const QString& category : requiredLines(context, folder + QStringLiteral("card_list.txt"))) {
        const QString relative = folder + category + u'/' + category + QStringLiteral("-list.txt");
        const QStringList lines = requiredLines(context, relative);
        for (qsizetype i = 0; i < lines.size(); ++i)
            stems.addReading(cardFields(lines[i]).pinyin, QStringLiteral("%1 line %2").arg(relative).arg(i + 1));
    }
}

} // namespace

std::optional<RecordingJob> recordingJobFor(const QString& stem)
{
    if (stem.size() < 2 || !stem.back().isDigit() || stem.back().digitValue() > 4)
        return std::nullopt;
    const int tone = stem.back().digitValue();
    const QString letters = stem.chopped(1);
    const QString file = stem.toLower();
    const QHash<QString, QString>& syllables = spokenSyllables();
    const QString key = syllableKey(letters);
    // The voice numbers the neutral tone 5.
    const QString voiceTone = QString::number(tone == 0 ? 5 : tone);
    if (const auto found = syllables.constFind(key); found != syllables.cend())
        return RecordingJob{file, *found + voiceTone, tone, false};
    // Erhua: a syllable with an "r" joined to it ("nar", "dianr"); "er"
    // itself is a syllable of the tables.
    const QString base = key.chopped(1);
    if (key.endsWith(u'r') && base != u"er") {
        if (const auto found = syllables.constFind(base); found != syllables.cend())
            return RecordingJob{file, *found + voiceTone, tone, true};
    }
    return std::nullopt;
}

QString recordingPath(const QString& stem)
{
    return QStringLiteral("data/mp3/") + stem + QStringLiteral(".mp3");
}

QString toneless(const RecordingJob& job)
{
    return job.spoken.chopped(1) + (job.erhua ? QStringLiteral("r") : QString());
}

QList<RecordingJob> recordingJobs(bool tiny)
{
    QList<RecordingJob> jobs;
    QSet<QString> seen;
    auto add = [&](const QString& stem) {
        const std::optional<RecordingJob> job = recordingJobFor(stem);
        if (!job)
            throw AppError(QStringLiteral("\"%1\" is no syllable the voice can say.").arg(stem));
        if (!seen.contains(job->stem)) {
            seen.insert(job->stem);
            jobs.append(*job);
        }
    };

    if (tiny) {
        for (const char* syllable : {"ma", "yi", "hao"})
            for (const char* tone : {"1", "2", "3", "4"})
                add(QString::fromLatin1(syllable) + QString::fromLatin1(tone));
        for (const char16_t* stem : {u"ma0", u"ni3", u"bo1", u"lv4", u"lü0", u"m2", u"nar3"})
            add(QString::fromUtf16(stem));
        return jobs;
    }

    QStringList syllables;
    for (const SyllableGroup& group : SyllableGroups)
        syllables += group.syllables.toString().split(u' ');
    for (const SyllableCharacter& entry : SyllableCharacters)
        syllables.append(entry.syllable.toString());
    for (const QString& syllable : std::as_const(syllables))
        for (const char* tone : {"1", "2", "3", "4", "0"})
            add(plainSyllable(syllable) + QString::fromLatin1(tone));

    // A neutral tone keeps the syllable as written in the reader's stems;
    // and the stems pages name that no syllable of the tables gives.
    for (const char16_t* stem : {u"lü0", u"nü0", u"lüe0", u"nüe0", u"lue4", u"ong1", u"ei1"})
        add(QString::fromUtf16(stem));
    return jobs;
}

QList<AskedStem> askedStems(const BuildContext& context)
{
    StemList stems;
    addTableStems(stems);
    addPronunciationPages(stems);
    addExercises(context, stems);
    addCharacterTables(context, stems);
    addHsk(context, stems);
    addPictureCards(context, stems);
    return stems.list();
}

QStringList stemFailures(const QList<AskedStem>& asked, const std::function<bool(const QString& stem)>& recorded)
{
    QStringList failures;
    for (const AskedStem& entry : asked) {
        if (entry.stem.isEmpty())
            failures.append(QStringLiteral("%1: \"%2\" gives no recording stem").arg(entry.source, entry.syllable));
        else if (!recordingJobFor(entry.stem))
            failures.append(QStringLiteral("%1: stem \"%2\" is no syllable a recording can be made of")
                                .arg(entry.source, entry.stem));
        else if (!recorded(entry.stem))
            failures.append(QStringLiteral("%1: stem \"%2\" has no recording").arg(entry.source, entry.stem));
    }
    return failures;
}
