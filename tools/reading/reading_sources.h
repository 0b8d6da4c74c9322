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

// The poems of the Tang poems collection, in the file's order, converted to
// simplified characters: the title is "(poet)title", the text the title, the
// poet, a blank line and the poem's lines. Raises an error for anything
// that is not that collection's JSON layout.
QList<ReadingRecord> parsePoems(const QByteArray& json, const QString& fileName);

// Where the collection lies inside the chinese-poetry package.
inline constexpr char PoemsPackageFile[] = "chinese-poetry/dist/mengxue/tangshisanbaishou.json";

// Everything the reading corner is made from.
struct ReadingSources {
    QList<ReadingRecord> idioms;
    QList<ReadingRecord> poems;
    QList<ReadingRecord> jokes;
    QString tongueTwisters;
};

// Reads course/reading/ (idiom_stories.txt, jokes.txt, tongue_twisters.txt)
// and the poems file. A missing poems file raises an error that says how to
// install it.
ReadingSources readReadingSources(const QString& readingFolder, const QString& poemsFile);
