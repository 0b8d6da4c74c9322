#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// The dictionary words the conversion reads a text by, from
// data\py\words.txt: UTF-8 lines "<word>\t<count>\t<reading>", the count how
// often the word occurs in a large body of text, the reading one tone-marked
// syllable per character, separated by single spaces ("银行\t2104331\tyín
// háng"). A word of one character mostly has a count and no reading: such a
// character keeps the pinyin table's own reading, and the count only weighs
// one way of cutting a text into words against another. The few characters
// that read otherwise standing alone than in their words (了 le, 着 zhe)
// carry that reading.

inline const QString ConversionWordsPath = QStringLiteral("data\\py\\words.txt");

// Chinese characters as the word list holds them: the unified ideographs of
// the basic plane with extension A, and the compatibility ideographs.
bool isWordCharacter(QChar c);

// One line of the file, as the content builder writes it.
QString conversionWordLine(const QString& word, qint64 count, const QStringList& syllables);

class ConversionWords {
public:
    struct Problem {
        int line; // counted from 1
        QString reason;
    };

    ConversionWords() = default;
    ConversionWords(ConversionWords&&) = default;
    ConversionWords& operator=(ConversionWords&&) = default;
    // The views into the file's text must not outlive it.
    ConversionWords(const ConversionWords&) = delete;
    ConversionWords& operator=(const ConversionWords&) = delete;

    // Reads a word list from any bytes. A line that breaks the format is
    // left out and listed among the problems; the rest still serves.
    static ConversionWords read(const QByteArray& bytes);

    bool isEmpty() const { return entries_.isEmpty(); }
    qsizetype size() const { return entries_.size(); }
    const QList<Problem>& problems() const { return problems_; }

    // The syllables of a word; empty for a text that is no word of the list
    // and for a character without a reading of its own.
    QStringList syllables(QStringView word) const;

    // One syllable per code unit of a stretch of Chinese characters: the
    // stretch cut into the fewest words of the list, and among equally few
    // the cut whose words occur most often together; a character that no
    // word takes gets an empty syllable.
    QStringList readingsOf(QStringView stretch) const;

private:
    struct Entry {
        qint64 count = -1;   // none yet: a line just being read
        QStringView reading; // empty for most single characters
    };

    bool isWord(QStringView text) const;
    double weight(QStringView text) const;

    QString text_;
    QHash<QStringView, Entry> entries_;
    QList<Problem> problems_;
    qsizetype longest_ = 1;
};

// The program's word list, read from AppDir the first time a conversion
// asks for it and kept; read again only when AppDir points elsewhere. A
// missing file gives an empty list; a file that cannot be read raises an
// error naming it.
const ConversionWords& conversionWords();
