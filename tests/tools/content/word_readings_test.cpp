#include "word_readings.h"

#include "support/qt_printers.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString Fixtures = QStringLiteral(TONAVO_FIXTURES_DIR "/conversion");
const QString Sources = Fixtures + QStringLiteral("/sources");

QHash<QString, WordLine> byWord(const WordList& list)
{
    QHash<QString, WordLine> lines;
    for (const WordLine& line : list.lines)
        lines.insert(line.word, line);
    return lines;
}

TEST(WordList, GivesEachWordItsEverydayReadingAndEachCharacterItsCount)
{
    const WordList list = readWordList(Sources, Fixtures + QStringLiteral("/choices.txt"), true);
    EXPECT_EQ(list.failures, QStringList());
    const QHash<QString, WordLine> lines = byWord(list);
    struct Case {
        const char* what;
        QString word;
        QString reading; // empty: not in the list
    };
    const Case cases[] = {
        {"the characters' most used readings (jié over jiē)", "结果", "jié guǒ"},
        {"a name when the dictionary has nothing else, lower case", "长城", "cháng chéng"},
        {"a common word over a name", "大城", "dà chéng"},
        {"a reviewed choice over the most used readings", "便宜", "pián yi"},
        {"an entry Unihan does not bear out loses to one it does", "主题", "zhǔ tí"},
        {"a word whose only reading Unihan does not bear out is left out", "一式二份", ""},
        {"words with letters are left out", "A货", ""},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(lines.value(item.word).syllables.join(u' '), item.reading) << item.what;
        EXPECT_EQ(lines.contains(item.word), !item.reading.isEmpty()) << item.what;
    }
    EXPECT_EQ(lines.value(QStringLiteral("结果")).count, 7472633);
    EXPECT_EQ(lines.value(QStringLiteral("长大")).count, 0) << "not in the frequency list";
    EXPECT_EQ(lines.value(QStringLiteral("的")).count, 943370349) << "the list's first line, after the backtick";
    EXPECT_EQ(lines.value(QStringLiteral("的")).syllables, QStringList(QStringLiteral("de"))) << "a reviewed choice";
    EXPECT_EQ(lines.value(QStringLiteral("果")).count, 120000);
    EXPECT_EQ(lines.value(QStringLiteral("果")).syllables, QStringList()) << "the table reads it";
    EXPECT_EQ(list.dropped, 1);
    EXPECT_EQ(list.chosen, 2);
}

TEST(WordList, AChoiceThatDoesNotHoldFailsByFileAndLine)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("choices.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("# comment\n"
               "\xE9\x93\xB6\xE8\xA1\x8C\tyin2 hang2\tnot in the dictionary\n" // 银行
               "\xE7\xBB\x93\xE6\x9E\x9C\tjie3 guo3\ta tone Unihan lacks\n"     // 结果
               "\xE7\xBB\x93\xE6\x9E\x9C\tjie2 guo3\tchosen twice\n"
               "\xE4\xBE\xBF\xE5\xAE\x9C\tpian2 yi5\n"                          // 便宜, no reason
               "\xE9\xA2\x98\xE7\x9B\xAE\tti2\ta syllable short\n"                  // 题目
               "\xE9\x95\xBF\xE5\xA4\xA7\tzhang3 da4\tgood\n");                  // 长大
    file.close();
    const WordList list = readWordList(Sources, path, true);
    QStringList lines;
    for (const QString& failure : list.failures) {
        EXPECT_TRUE(failure.startsWith(path + u':')) << failure.toStdString();
        lines.append(failure.mid(path.size() + 1).section(u':', 0, 0));
    }
    lines.sort();
    EXPECT_EQ(lines, QStringList({QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                                  QStringLiteral("6")}));
    EXPECT_EQ(readWordList(Sources, path, false).failures.size(), 4) << "a tiny source set lacks most words";
}

} // namespace
