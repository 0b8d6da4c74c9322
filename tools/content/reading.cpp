#include "stages.h"

#include "reading_layout.h"
#include "reading_sources.h"
#include "tables.h"

#include "characters/reading_lookup.h"
#include "characters/reading_titles.h"
#include "content/text_readers.h"

#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QRawFont>

// The reading corner: one file per idiom story, the poems and the jokes each
// in one UTF-16 file behind their keys, and the tongue twisters. The idiom
// stories and tongue twisters are UTF-8 with a byte-order mark, so that they
// read the same on any locale.

namespace {

const QString StoriesFolder = QStringLiteral("data/cygs/");
const QString PoemsFile = QStringLiteral("data/Poems/poems.txt");
const QString JokesFile = QStringLiteral("data/xiaohua/joke.txt");
const QString TongueTwistersFile = QStringLiteral("data/cygs/rkl.txt");
// The font the memos' "MS Song" stands for here.
const QString MemoFamily = QStringLiteral("Noto Serif CJK SC");

QString storyFile(int index)
{
    return StoriesFolder + QString::number(index) + QStringLiteral(".txt");
}

// The poems collection: installed under node_modules/, or held directly in
// the sources folder (the tests' tiny sources).
QString poemsSource(const BuildContext& context)
{
    const QString folder = context.options().sourcesFolder + u'/';
    const QString installed = folder + QStringLiteral("node_modules/") + QLatin1String(PoemsPackageFile);
    return QFileInfo::exists(installed) ? installed : folder + QLatin1String(PoemsPackageFile);
}

// A tiny pack's few poems are not the collection the corrections are
// written for.
ReadingSources readSources(const BuildContext& context)
{
    return readReadingSources(context.options().courseFolder + QStringLiteral("/reading"), poemsSource(context),
                              !context.tiny());
}

QByteArray utf8File(const QString& text)
{
    return "\xEF\xBB\xBF" + text.toUtf8() + "\r\n";
}

void buildReading(BuildContext& context)
{
    const ReadingSources sources = readSources(context);
    for (int i = 0; i < sources.idioms.size(); ++i)
        context.writeOutput(storyFile(i), utf8File(sources.idioms[i].text));
    context.writeOutput(PoemsFile, tableBytes(poemsFileText(sources.poems), false));
    context.writeOutput(JokesFile, tableBytes(jokesFileText(sources.jokes), false));
    context.writeOutput(TongueTwistersFile, utf8File(sources.tongueTwisters));
    context.report(QStringLiteral("reading"),
                   QStringLiteral("%1 idiom stories, %2 poems (%3 corrections, %4 notes moved after their poem), %5 jokes, "
                                  "tongue twisters")
                       .arg(sources.idioms.size())
                       .arg(sources.poems.size())
                       .arg(sources.poemCorrections)
                       .arg(sources.movedNotes)
                       .arg(sources.jokes.size()));
}

QStringList titles(const QList<ReadingRecord>& records)
{
    QStringList result;
    for (const ReadingRecord& record : records)
        result.append(record.title);
    return result;
}

void checkTitles(const QStringList& compiled, const QList<ReadingRecord>& records, const char* what, Validation& validation)
{
    validation.check(compiled == titles(records),
                     QStringLiteral("the program's %1 list differs from the sources: build the program again").arg(QLatin1String(what)));
}

// Every text read back the way the page reads it, entry by entry.
void checkTexts(const QList<ReadingRecord>& records, const std::function<QString(int)>& read, const QString& file,
                Validation& validation)
{
    for (int i = 0; i < records.size(); ++i)
        validation.check(read(i) == records[i].text,
                         QStringLiteral("%1: entry %2 \"%3\" does not read back").arg(file).arg(i).arg(records[i].title));
}

// Every character a memo shows lies in the basic plane and in the font the
// page maps its "MS Song" to, so none turns into a box.
void checkGlyphs(const QStringList& texts, const QString& what, Validation& validation)
{
    QFont font(MemoFamily);
    font.setStyleStrategy(QFont::NoFontMerging);
    if (QFontInfo(font).family() != MemoFamily) {
        validation.failures.append(QStringLiteral("The font \"%1\" is not installed (scripts/deps installs it).").arg(MemoFamily));
        return;
    }
    const QRawFont raw = QRawFont::fromFont(font);
    for (int i = 0; i < texts.size(); ++i)
        for (const char32_t character : texts[i].toUcs4()) {
            const bool shown = character <= 0xFFFF && (character < 0x80 || raw.supportsCharacter(character));
            validation.check(shown, QStringLiteral("%1 %2: U+%3 \"%4\" is outside the basic plane or the font %5")
                                        .arg(what)
                                        .arg(i + 1)
                                        .arg(QString::number(uint(character), 16).toUpper())
                                        .arg(QString::fromUcs4(&character, 1), MemoFamily));
        }
}

QStringList textsOf(const QList<ReadingRecord>& records)
{
    QStringList texts;
    for (const ReadingRecord& record : records)
        texts.append(record.text);
    return texts;
}

void validateReading(const BuildContext& context, Validation& validation)
{
    const ReadingSources sources = readSources(context);
    const auto memoText = [&](const QString& file) { return LoadLineList(context.outputPath(file)).join(QStringLiteral("\r\n")); };

    checkTexts(sources.idioms, [&](int i) { return memoText(storyFile(i)); }, StoriesFolder, validation);
    const QString poems = LoadUnicodeText(context.outputPath(PoemsFile));
    checkTexts(sources.poems, [&](int i) { return poemText(poems, i); }, PoemsFile, validation);
    const QString jokes = LoadUnicodeText(context.outputPath(JokesFile));
    checkTexts(sources.jokes, [&](int i) { return jokeText(jokes, i); }, JokesFile, validation);
    validation.check(memoText(TongueTwistersFile) == sources.tongueTwisters,
                     TongueTwistersFile + QStringLiteral(" does not read back"));

    checkGlyphs(textsOf(sources.idioms), QStringLiteral("idiom story"), validation);
    checkGlyphs(textsOf(sources.poems), QStringLiteral("poem"), validation);
    checkGlyphs(textsOf(sources.jokes), QStringLiteral("joke"), validation);
    checkGlyphs({sources.tongueTwisters}, QStringLiteral("tongue twisters"), validation);

    checkTitles(idiomTitles(), sources.idioms, "idiom", validation);
    checkTitles(jokeTitles(), sources.jokes, "joke", validation);
    // A tiny pack has a handful of poems of its own.
    if (!context.tiny())
        checkTitles(poemTitles(), sources.poems, "poem", validation);

    validation.count(QStringLiteral("idiom stories"), sources.idioms.size());
    validation.count(QStringLiteral("poems"), sources.poems.size());
    validation.count(QStringLiteral("jokes"), sources.jokes.size());
}

} // namespace

BuildStage readingStage()
{
    return {QStringLiteral("reading"), buildReading, validateReading};
}
