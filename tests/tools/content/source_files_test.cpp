/*
 * Checks the parsers for three kinds of source text: word-frequency lists held in a JavaScript
 * template string, dictionary entries with their extra readings, and Unihan field lines with their
 * readings. Each parse function takes the text directly. Only readWordFrequencies goes through a
 * file, which it looks for at a fixed path under the folder it is given.
 */
#include "source_files.h"

#include "platform/errors/app_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The counts are the lines of a JavaScript template string: the first line
// follows the opening backtick and the last runs into the closing one, and
// neither may be lost or misread.
TEST(SourceFiles, WordFrequenciesReadEveryLineOfTheTemplateString)
{
    // The text has CRLF line ends, a comment before the string and a tab inside a function after
    // it. Only the lines between the backticks count, each a word, a tab and its count.
    const QHash<QString, qint64> counts = parseWordFrequencies(QStringLiteral(
        "// a corpus\r\n\r\nlet data = `的\t943\r\n了\t255\r\n口语\t116\r\n儓\t11`;\r\nfunction f(a,\tb) {}\r\n"));
    const QHash<QString, qint64> expected = {
        {QStringLiteral("的"), 943}, {QStringLiteral("了"), 255}, {QStringLiteral("口语"), 116}, {QStringLiteral("儓"), 11}};
    EXPECT_EQ(counts, expected);

    // The file sits exactly where readWordFrequencies looks under the folder but holds no template
    // string, so reading it must throw AppError rather than return an empty table.
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/chinese-lexicon/statistics/bookWordFrequency.js");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html>not the list</html>");
    file.close();
    EXPECT_THROW(readWordFrequencies(folder.path()), AppError);
}

TEST(SourceFiles, DictionaryEntriesAndTheirAlsoPronouncedReadings)
{
    // The `#` lines inside the string, even one shaped like an entry, and the line "not an entry"
    // are skipped, which leaves two entries.
    const QList<DictionaryEntry> entries = parseDictionary(QStringLiteral(
        "module.exports = `# CC-CEDICT\r\n"
        "# 知道 知道 [zhi1 dao4] /a comment/\r\n"
        "知道 知道 [zhi1 dao4] /to know/to be aware of/also pr. [zhi1 dao5]/Taiwan pr. [zhi1 dao4]/\r\n"
        "not an entry\r\n"
        "哪兒 哪儿 [na3 r5] /where?/`;"));
    ASSERT_EQ(entries.size(), 2) << "the last entry runs into the closing backtick";
    const DictionaryEntry& entry = entries.first();
    EXPECT_EQ(entry.simplified, QStringLiteral("知道"));
    EXPECT_EQ(entry.syllables, QStringList({QStringLiteral("zhi1"), QStringLiteral("dao4")}));
    // The four senses are the two glosses plus the "also pr." and "Taiwan pr." parts.
    // alsoPronounced returns only the "also pr." reading, split into syllables.
    EXPECT_EQ(entry.senses.size(), 4);
    EXPECT_EQ(alsoPronounced(entry), QList<QStringList>({{QStringLiteral("zhi1"), QStringLiteral("dao5")}}));
    EXPECT_EQ(entries[1].syllables, QStringList({QStringLiteral("na3"), QStringLiteral("r5")}));
}

TEST(SourceFiles, UnihanReadingFieldsSplitIntoReadings)
{
    // The U+20000 line is outside the basic plane, U+ZZZZ is not hex and kDefinition was not asked
    // for. That leaves no kMandarin entry, so only two fields remain.
    const UnihanFields fields = parseUnihan(QStringLiteral("# comment\n"
                                                           "U+4E86\tkTGHZ2013\t212.080:le 223.010,223.020:liǎo\n"
                                                           "U+4F3C\tkHanyuPinlu\tshì(599) sì(401)\n"
                                                           "U+4F3C\tkDefinition\tresemble\n"
                                                           "U+20000\tkMandarin\tḥē\n"
                                                           "U+ZZZZ\tkMandarin\tx\n"),
                                            {QStringLiteral("kTGHZ2013"), QStringLiteral("kHanyuPinlu"), QStringLiteral("kMandarin")});
    ASSERT_EQ(fields.size(), 2) << "only basic-plane characters of the fields asked for";
    const auto readings = [](const QString& value) {
        QStringList found;
        for (const UnihanReading& reading : splitUnihanReadings(value))
            found.append(QStringLiteral("%1:%2").arg(reading.reading).arg(reading.count));
        return found;
    };
    // A reading with no count in parentheses gets 0. The position prefix before the colon is
    // dropped, and the readings split at spaces.
    EXPECT_EQ(readings(fields[QStringLiteral("kTGHZ2013")][u'了']), QStringList({QStringLiteral("le:0"), QStringLiteral("liǎo:0")}));
    EXPECT_EQ(readings(fields[QStringLiteral("kHanyuPinlu")][u'似']), QStringList({QStringLiteral("shì:599"), QStringLiteral("sì:401")}));
    // Readings after a colon can also be separated by commas, and each becomes a reading of its
    // own.
    EXPECT_EQ(readings(QStringLiteral("10005.040:shàng,shǎng")), QStringList({QStringLiteral("shàng:0"), QStringLiteral("shǎng:0")}));
}

} // namespace
