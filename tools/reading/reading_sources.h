#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <stdexcept>

// The sources of the reading corner and the one place that knows their
// formats: the authored idiom stories, jokes and tongue twisters, and the
// Tang poems of the chinese-poetry package, turned into simplified
// characters. Both the program's build (its title lists) and the content
// builder (the files the page reads) use these records, so the two always
// correspond entry by entry.

// A source that cannot be used; the message names the file and the place.
class ReadingSourceError : public std::runtime_error {
public:
    explicit ReadingSourceError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// One entry of a title list and the text its memo shows. Line breaks in the
// text are CR LF; it neither starts nor ends with one.
struct ReadingRecord {
    QString title;
    QString text;

    bool operator==(const ReadingRecord&) const = default;
};

// A file of titled records (UTF-8, byte-order mark optional): each record
// starts with a line "## title" and its body is the lines up to the next
// one; blank lines around a body are dropped. The text is the title, a blank
// line and the body. Raises an error for a file without records, a record
// without a title or a body, a title used twice, text before the first
// title, control characters, and any of the forbidden characters.
QList<ReadingRecord> parseTitledRecords(const QByteArray& bytes, const QString& fileName,
                                        const QString& forbidden = QString());

// The tongue twisters: the whole text, grouped under the headings "【声母】"
// and "【韵母】". Raises an error for an empty text or one without them.
QString parseTongueTwisters(const QByteArray& bytes, const QString& fileName);

// A reviewed correction of a poem's simplified text, for what the
// conversion or the source gets wrong: in poem `poem` (counted from 1),
// every `found` becomes `replacement`. `where` names its file and line.
struct PoemCorrection {
    int poem = 0;
    QString found;
    QString replacement;
    QString reason;
    QString where;
};

// The corrections file (UTF-8): one correction a line,
// "poem | found | replacement | reason", where "\n" in a text stands for a
// line break between two of the poem's lines and the replacement may be
// empty; blank lines and lines starting with "#" are comments. Raises an
// error naming the line for anything else.
QList<PoemCorrection> parsePoemCorrections(const QByteArray& bytes, const QString& fileName);

// The poems of the Tang poems collection, in the file's order, converted to
// simplified characters and then corrected: the title is "(poet)title", the
// text the title, the poet, a blank line and the poem's lines. The source's
// notes on other readings, in parentheses inside the lines ("(明年 一作：年年)"),
// move after the poem: a blank line, then one line "注：…" per note.
// `movedNotes`, when given, counts them. Raises an error for anything that
// is not that collection's JSON layout, a note that is never closed, and a
// correction whose text its poem does not hold.
QList<ReadingRecord> parsePoems(const QByteArray& json, const QString& fileName,
                                const QList<PoemCorrection>& corrections = {}, int* movedNotes = nullptr);

// Where the collection lies inside the chinese-poetry package.
inline constexpr char PoemsPackageFile[] = "chinese-poetry/dist/mengxue/tangshisanbaishou.json";

// Everything the reading corner is made from.
struct ReadingSources {
    QList<ReadingRecord> idioms;
    QList<ReadingRecord> poems;
    QList<ReadingRecord> jokes;
    QString tongueTwisters;
    int poemCorrections = 0;
    int movedNotes = 0;
};

// Reads course/reading/ (idiom_stories.txt, jokes.txt, tongue_twisters.txt,
// poem_corrections.txt) and the poems file. The corrections are written for
// the whole collection; `correctPoems` false leaves them out, for a poems
// file of a few poems of its own. A missing poems file raises an error that
// says how to install it.
ReadingSources readReadingSources(const QString& readingFolder, const QString& poemsFile, bool correctPoems = true);
