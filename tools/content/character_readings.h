#pragma once

// The choice of a character's main reading.
//
// The readings come from the PRC standard dictionary's list (Unihan
// kTGHZ2013) wherever it has the character, and only otherwise from
// kMandarin, which still carries Taiwan and obsolete readings (绩 jī, 卓 zhuō).
// Among several standard readings the most used one comes first. Usage has
// two witnesses, each wrong in its own way:
//  - kHanyuPinlu counts readings in running text, but it lacks many readings
//    and counts some old ones (佛 only fú, from 仿佛);
//  - dictionary words show which reading carries the character's own sense
//    (似 sì in 相似, 类似 … against shì in 似的 alone), but they miss what a
//    character does as a word by itself (还 hái, 给 gěi).
// So the running-text count decides where it has counted at least two of the
// readings and one found in several words clearly leads; the words decide
// otherwise. A neutral tone
// comes first only for a particle the character is by itself (的 de, 吧 ba),
// never for the weak syllable of a word (萝卜 luó bo).

#include <QChar>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

// What Unihan says about one character's readings, as the fields are written.
struct UnihanReadings {
    QString standard; // kTGHZ2013: "212.080:le 223.010,223.020:liǎo"
    QString mandarin; // kMandarin: "le"
    QString spoken;   // kHanyuPinlu: "le(30101) liǎo(654)"
};

// How much the dictionary's words use each reading of a character.
class ReadingUsage {
public:
    // One dictionary entry: its characters, its numbered syllables ("bo5"),
    // its senses, and how often the word occurs in the corpus (0 when the
    // frequency list lacks it).
    void addEntry(const QString& word, const QStringList& syllables, const QStringList& senses, qint64 frequency);

    // Words of two characters or more, found in the corpus, that read `c`
    // as `reading`, and how often they occur together.
    int words(QChar c, const QString& reading) const;
    qint64 occurrences(QChar c, const QString& reading) const;

    // Whether `c` alone is a word read `reading` in its own right (not as a
    // variant of another character or a pointer to a word).
    bool isOwnWord(QChar c, const QString& reading) const;

private:
    struct Use {
        int words = 0;
        qint64 occurrences = 0;
    };
    QHash<QChar, QHash<QString, Use>> uses_;
    QHash<QChar, QSet<QString>> ownWords_;
    QSet<QString> seen_;
};

// The character's readings, tone-marked, the main one first and the other
// standard ones after it in the order listed; only readings `usable` accepts
// (those with a recording) are kept. Empty when none is usable. `chosen`,
// when given, is a reviewed main reading that overrides the usage sources;
// it must be one of the standard readings.
QStringList orderedReadings(QChar c, const UnihanReadings& unihan, const ReadingUsage& words,
                            const std::function<bool(const QString&)>& usable, const QString& chosen = QString());

// A line of a reviewed list: a character, `fields` - 1 more words, then the
// reason, which must be there. Blank lines and text from "#" on are comments
// (authored_lists.h).
struct ReviewedLine {
    QChar character;
    QStringList fields; // after the character
    QString reason;
    int line = 0;
};

// Raises an error naming file and line for a line of another shape.
QList<ReviewedLine> reviewedLines(const QString& text, const QString& file, int fields, const QString& shape);

// The reviewed main readings, "哦 ò why": character → reading.
QHash<QChar, QString> chosenReadings(const QString& text, const QString& file);
