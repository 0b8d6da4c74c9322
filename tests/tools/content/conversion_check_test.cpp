// The conversion of a long text of everyday prose, dialogue and poems, set
// against an independent converter (npm pinyin-pro, run by node). Every
// character where the two disagree must be explained in the reviewed list
// beside the text, and the disagreements that change more than a neutral
// tone must stay under half a percent of the characters.

#include "characters/pinyin_conversion.h"
#include "characters/pinyin_conversion_words.h"
#include "content/text_readers.h"
#include "support/qt_printers.h"
#include "build_context.h"
#include "character_readings.h"
#include "tables.h"
#include "word_readings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>

namespace {

const QString Sources = QStringLiteral(TONAVO_SOURCES_DIR);
const QString SecondOpinion = Sources + QStringLiteral("/node_modules/pinyin-pro");
const QString Fixtures = QStringLiteral(TONAVO_FIXTURES_DIR "/conversion");
const QString Course = QStringLiteral(TONAVO_LANGUAGE_DIR "/..");

// The pinyin table the pack holds, read back through the program's reader.
QString pinyinTable(const QTemporaryDir& folder)
{
    QFile chosenFile(Course + QStringLiteral("/characters/main_readings.txt"));
    EXPECT_TRUE(chosenFile.open(QIODevice::ReadOnly));
    const QHash<QChar, QString> chosen = chosenReadings(QString::fromUtf8(chosenFile.readAll()), chosenFile.fileName());
    const TableData data = readTableSources(Sources, 3500, true, chosen);
    const QString path = folder.filePath(QStringLiteral("py.txt"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(tableFiles(data).value(QStringLiteral("data/py/py.txt")));
    file.close();
    return Descramble(LoadUnicodeText(path));
}

ConversionWords wordList()
{
    const WordList list = readWordList(Sources, Course + QLatin1Char('/') + WordReadingChoicesPath, true);
    EXPECT_EQ(list.failures, QStringList());
    QStringList lines;
    for (const WordLine& line : list.lines)
        lines.append(conversionWordLine(line.word, line.count, line.syllables));
    return ConversionWords::read(markedUtf8Lines(lines));
}

QStringList secondOpinion(const QString& node, const QString& textPath)
{
    QProcess process;
    process.start(node, {Fixtures + QStringLiteral("/second_opinion.js"), SecondOpinion, textPath});
    EXPECT_TRUE(process.waitForFinished(60000)) << process.errorString().toStdString();
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return splitLines(QString::fromUtf8(process.readAllStandardOutput()));
}

QString toneless(const QString& syllable)
{
    QString plain = syllable.normalized(QString::NormalizationForm_D);
    plain.remove(QChar(0x0300)).remove(QChar(0x0301)).remove(QChar(0x0304)).remove(QChar(0x030C));
    return plain.normalized(QString::NormalizationForm_C);
}

// A neutral tone on one side where the other has a tone on the same letters.
bool onlyNeutralTone(const QString& ours, const QString& theirs)
{
    return toneless(ours) == toneless(theirs) && (toneless(ours) == ours || toneless(theirs) == theirs);
}

// The character in brackets between up to two neighbours on each side.
QString context(const QString& line, qsizetype at)
{
    const qsizetype from = std::max<qsizetype>(0, at - 2);
    return line.mid(from, at - from) + u'[' + line.at(at) + u']' + line.mid(at + 1, 2);
}

// The reviewed list: "context<TAB>ours<TAB>theirs<TAB>verdict<TAB>why", the
// context a character in brackets between its neighbours, or the bare
// character for every context; the verdict says whose reading is wrong:
// "ours", "theirs", or "neither" where both readings are standard.
struct Explanation {
    QString verdict;
    bool used = false;
};

QHash<QString, Explanation> explanations(QStringList& malformed)
{
    static const QStringList verdicts = {QStringLiteral("ours"), QStringLiteral("theirs"), QStringLiteral("neither")};
    QHash<QString, Explanation> explained;
    const QStringList lines = LoadLineList(Fixtures + QStringLiteral("/differences.txt"));
    for (int k = 0; k < lines.size(); ++k) {
        if (lines[k].isEmpty() || lines[k].startsWith(u'#'))
            continue;
        const QStringList fields = lines[k].split(u'\t');
        if (fields.size() != 5 || !verdicts.contains(fields[3]) || fields[4].trimmed().isEmpty())
            malformed.append(QStringLiteral("differences.txt:%1").arg(k + 1));
        else
            explained.insert(fields.mid(0, 3).join(u'\t'), {fields[3]});
    }
    return explained;
}

// The explanation of one difference: its own context's, else its character's.
Explanation* explanationOf(QHash<QString, Explanation>& explained, const QString& line, qsizetype at,
                           const QString& ours, const QString& theirs)
{
    const QString readings = u'\t' + ours + u'\t' + theirs;
    for (const QString& place : {context(line, at), QString(line.at(at))})
        if (const auto found = explained.find(place + readings); found != explained.end())
            return &found.value();
    return nullptr;
}

TEST(ConversionCheck, AgreesWithASecondOpinionOnALongTextSaveForExplainedCases)
{
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (node.isEmpty() || !QFileInfo::exists(SecondOpinion + QStringLiteral("/package.json")))
        GTEST_SKIP() << "node or npm pinyin-pro is not installed (scripts/deps installs both)";

    const QTemporaryDir folder;
    const QString table = pinyinTable(folder);
    const ConversionWords words = wordList();
    const QString textPath = Fixtures + QStringLiteral("/text.txt");
    const QStringList text = LoadLineList(textPath);
    const QStringList theirs = secondOpinion(node, textPath);
    ASSERT_GE(theirs.size(), text.size()) << theirs.join(u'\n').toStdString();

    QStringList malformed;
    QHash<QString, Explanation> explained = explanations(malformed);
    EXPECT_EQ(malformed, QStringList()) << "lines of the list that are not context, ours, theirs, verdict and why";
    QStringList unexplained;
    qsizetype characters = 0, neutral = 0;
    QHash<QString, qsizetype> toneDifferences; // by verdict
    for (qsizetype n = 0; n < text.size(); ++n) {
        const QString& line = text[n];
        const QStringList other = theirs[n].split(u' ', Qt::SkipEmptyParts);
        TextConversion conversion(table, words);
        qsizetype k = 0;
        for (qsizetype at = 0; at < line.size(); ++at) {
            if (!isWordCharacter(line[at]))
                continue;
            ASSERT_LT(k, other.size()) << "line " << n + 1 << " has more characters than the second opinion read";
            const QString ours = conversion.convertedUnit(line, at, ConversionMode::PinyinOnly).trimmed();
            const QString their = other[k++].normalized(QString::NormalizationForm_C);
            ++characters;
            if (ours == their)
                continue;
            Explanation* explanation = explanationOf(explained, line, at, ours, their);
            if (!explanation) {
                unexplained.append(QStringLiteral("%1:%2\t%3\t%4\t%5").arg(n + 1).arg(at + 1).arg(context(line, at), ours, their));
                continue;
            }
            explanation->used = true;
            if (onlyNeutralTone(ours, their))
                ++neutral;
            else
                ++toneDifferences[explanation->verdict];
        }
    }
    const qsizetype ourErrors = toneDifferences.value(QStringLiteral("ours"));
    const qsizetype disputed = ourErrors + toneDifferences.value(QStringLiteral("neither"));
    const qsizetype theirErrors = toneDifferences.value(QStringLiteral("theirs"));
    std::printf("conversion check: %lld characters; %lld differ in more than a neutral tone (%.2f %%): %lld where the "
                "second opinion is wrong, %lld where both readings stand, %lld where we are wrong (%.2f %%); "
                "%lld differ only in a neutral tone\n",
                qlonglong(characters), qlonglong(disputed + theirErrors),
                100.0 * double(disputed + theirErrors) / double(characters), qlonglong(theirErrors),
                qlonglong(disputed - ourErrors), qlonglong(ourErrors), 100.0 * double(ourErrors) / double(characters),
                qlonglong(neutral));
    EXPECT_GE(characters, 5000);
    EXPECT_LE(double(disputed), 0.005 * double(characters))
        << "differences other than the second opinion's own errors";
    EXPECT_TRUE(unexplained.isEmpty()) << "differences the list does not explain (line:column, context, ours, "
                                          "theirs):\n"
                                       << unexplained.join(u'\n').toStdString();
    QStringList stale;
    for (auto it = explained.cbegin(); it != explained.cend(); ++it)
        if (!it->used)
            stale.append(it.key());
    stale.sort();
    EXPECT_TRUE(stale.isEmpty()) << "explained differences that no longer occur:\n" << stale.join(u'\n').toStdString();
}

} // namespace
