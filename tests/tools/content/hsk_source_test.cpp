/*
 * Tests the HSK word-list source in three parts. parseHskLine turns one "word | pinyin | parts of
 * speech | English | note:" line into an HskSourceWord, or throws an error prefixed with the
 * line's location. hskSourceProblems checks parsed words against HskReferences, which holds
 * dictionary readings, per-character readings and the official level lists. readHskSource reads
 * the numbered hskN.txt files from a folder. The helpers build small references and level files by
 * hand so each check runs alone, and thrown errors are caught as text through errorOf and matched
 * by prefix and fragment rather than as whole messages.
 */
#include "hsk_source.h"

#include "platform/errors/app_error.h"
#include "support/error_of.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

HskSourceWord line(const QString& text, int number = 1)
{
    return parseHskLine(text, QStringLiteral("hsk1.txt line %1").arg(number));
}

TEST(HskSourceLine, ReadsTheFieldsAndTheNote)
{
    const HskSourceWord word = line(QStringLiteral("一点儿 | yì diǎnr | 量、副 | a little; a bit | note: as spoken"));
    EXPECT_EQ(word.entry.word, QStringLiteral("一点儿"));
    EXPECT_EQ(word.entry.pinyin, QStringLiteral("yì diǎnr"));
    EXPECT_EQ(word.entry.partsOfSpeech, QStringList({QStringLiteral("量"), QStringLiteral("副")}));
    EXPECT_EQ(word.entry.english, QStringLiteral("a little; a bit"));
    EXPECT_EQ(word.note, QStringLiteral("as spoken"));
    EXPECT_TRUE(line(QStringLiteral("女儿 | nǚ ér | 名 | daughter")).note.isEmpty()); // ér is a syllable of its own
}

TEST(HskSourceLine, MalformedLinesAreErrorsNamingTheLine)
{
    // Each pair is a malformed line and a fragment its error must contain. The fragments show the
    // syllable count is measured against characters with an r-final syllable standing for its
    // character plus 儿: "yì diǎn" fails for three characters, and 哪 with "nǎr" fails for lack of
    // the 儿.
    const QList<std::pair<QString, QString>> cases = {
        {QStringLiteral("好 | hǎo | 形"), QStringLiteral("3 fields")},
        {QStringLiteral("好 | | 形 | good"), QStringLiteral("field 2 is empty")},
        {QStringLiteral("好 | hǎo | 形 | good | fine"), QStringLiteral("note:")},
        {QStringLiteral("好 | hǎo | 形 | good | note:"), QStringLiteral("note:")},
        {QStringLiteral("好 | hǎo | 形 | number 1"), QStringLiteral("digit")},
        {QStringLiteral("好 | hǎo | 形 | good/fine"), QStringLiteral("digit, \"/\"")},
        {QStringLiteral("好 | hǎo | 形 | good\\fine"), QStringLiteral("digit, \"/\"")},
        {QStringLiteral("hao | hǎo | 形 | good"), QStringLiteral("not a word in Chinese characters")},
        {QStringLiteral("好 | hǎo | 形容 | good"), QStringLiteral("parts of speech")},
        {QStringLiteral("好 | hǎo | 形、形 | good"), QStringLiteral("parts of speech")},
        {QStringLiteral("好 | hǎo | 形 | good 好"), QStringLiteral("Chinese characters")},
        {QStringLiteral("好 | hǎu | 形 | good"), QStringLiteral("\"hǎu\" is not a syllable")},
        {QStringLiteral("好 | Hǎo | 形 | good"), QStringLiteral("\"Hǎo\" is not a syllable")},
        {QStringLiteral("哥 | ɡē | 名 | elder brother"), QStringLiteral("is not a syllable")},
        {QStringLiteral("中国 | zhōngguó | 名 | China"), QStringLiteral("\"zhōngguó\" is not a syllable")},
        {QStringLiteral("中国 | zhōng  guó | 名 | China"), QStringLiteral("single spaces")},
        {QStringLiteral("中国 | zhōng | 名 | China"), QStringLiteral("one syllable to each character")},
        {QStringLiteral("哪 | nǎr | 代 | where"), QStringLiteral("one syllable to each character")},
        {QStringLiteral("一点儿 | yì diǎn | 量 | a little"), QStringLiteral("one syllable to each character")},
    };
    for (const auto& [text, expected] : cases) {
        // The init-capture binds text for the lambda, since a structured binding cannot be
        // captured by name before C++20; passing 7 rather than the default proves the caller's
        // location reaches the message.
        const QString error = errorOf([&text = text] { line(text, 7); });
        EXPECT_TRUE(error.startsWith(QStringLiteral("hsk1.txt line 7: ")) && error.contains(expected))
            << text.toStdString() << " → " << error.toStdString();
    }
}

// Dictionary entries, character readings and lists for the checks, in the
// shape of the real sources.
HskReferences references()
{
    HskReferences r;
    // Dictionary syllables carry tone numbers ("yi1", "nu:3", "r5", even a capitalised "Bei3")
    // while source lines carry tone marks, so the check has to bring both to one form; a second
    // call for the same word appends another reading.
    const auto entry = [&r](const char16_t* word, const char* syllables) {
        r.dictionary[QString::fromUtf16(word)].append(QString::fromLatin1(syllables).split(u' '));
    };
    entry(u"一起", "yi1 qi3");
    entry(u"一下", "yi1 xia4");
    entry(u"第一", "di4 yi1");
    entry(u"不客气", "bu4 ke4 qi5");
    entry(u"哪儿", "na3 r5");
    entry(u"女儿", "nu:3 er2");
    entry(u"知道", "zhi1 dao4");
    entry(u"东西", "dong1 xi1");
    entry(u"东西", "dong1 xi5");
    entry(u"北京", "Bei3 jing1");
    // Per-character readings are what a word missing from the dictionary is checked against; 打 has
    // two, so either may appear.
    r.readings[u'打'] = QStringList{QStringLiteral("dǎ"), QStringLiteral("dá")};
    r.readings[u'篮'] = QStringList{QStringLiteral("lán")};
    r.readings[u'球'] = QStringList{QStringLiteral("qiú")};
    return r;
}

QStringList readingProblems(const QString& text)
{
    const HskSourceWord word = line(text);
    HskReferences refs = references();
    // The word alone forms the single level list, so level checks stay quiet and only reading
    // problems remain.
    refs.levels = {{word.entry.word}};
    // Brace order is path, stated count, words, the same as levelFile uses.
    return hskSourceProblems({{QStringLiteral("hsk1.txt"), 1, {word}}}, refs);
}

TEST(HskSourceCheck, PinyinIsTheDictionarysAsSpokenOrANoteSaysWhy)
{
    struct Case {
        QString line;
        QString problem; // empty: none
    };
    const QString wrong = QStringLiteral("is not the dictionary's reading");
    const QString stale = QStringLiteral("the note is stale");
    // A case expects either no problem or exactly one containing its fragment; for 一起 the message
    // names the spoken form yì qǐ, not the dictionary's yi1, as the right reading.
    const QList<Case> cases = {
        // 一 and 不 change their tone before the next syllable, as spoken.
        {QStringLiteral("一起 | yì qǐ | 副 | together"), {}},
        {QStringLiteral("一起 | yī qǐ | 副 | together"), wrong + QStringLiteral(" of 一起 (yì qǐ)")},
        {QStringLiteral("一下 | yí xià | 量 | once"), {}},
        {QStringLiteral("第一 | dì yī | 数 | first"), {}},
        {QStringLiteral("不客气 | bú kè qi | 动 | you're welcome"), {}},
        {QStringLiteral("不客气 | bù kè qi | 动 | you're welcome"), wrong},
        // Erhua joins the syllable before it; a separate "er" is the other word.
        {QStringLiteral("哪儿 | nǎr | 代 | where"), {}},
        {QStringLiteral("哪儿 | nǎ er | 代 | where"), wrong + QStringLiteral(" of 哪儿 (nǎr)")},
        {QStringLiteral("女儿 | nǚ ér | 名 | daughter"), {}},
        // A word with two readings takes either; the review picks the sense.
        {QStringLiteral("东西 | dōng xi | 名 | thing"), {}},
        {QStringLiteral("北京 | běi jīng | 名 | Beijing"), {}},
        // A neutral tone the dictionary lacks needs its note, and a note
        // beside the dictionary's reading is stale.
        {QStringLiteral("知道 | zhī dao | 动 | to know"), wrong},
        {QStringLiteral("知道 | zhī dao | 动 | to know | note: neutral tone in speech"), {}},
        {QStringLiteral("东西 | dōng xi | 名 | thing | note: neutral tone in speech"), stale},
        // A word the dictionary lacks reads its characters, with or
        // without a note saying so.
        {QStringLiteral("打篮球 | dǎ lán qiú | 动 | to play basketball"), {}},
        {QStringLiteral("打篮球 | dǎ lán qiú | 动 | to play basketball | note: not a dictionary word"), {}},
        {QStringLiteral("打篮球 | dǎ lán qiū | 动 | to play basketball"), QStringLiteral("not in the dictionary")},
    };
    for (const Case& c : cases) {
        const QStringList problems = readingProblems(c.line);
        if (c.problem.isEmpty()) {
            EXPECT_TRUE(problems.isEmpty()) << c.line.toStdString() << " → " << problems.join(u'\n').toStdString();
        } else {
            // ASSERT ends the test at a case that yields other than one problem, before
            // problems[0] could be read out of range.
            ASSERT_EQ(problems.size(), 1) << c.line.toStdString();
            EXPECT_TRUE(problems[0].startsWith(QStringLiteral("hsk1.txt line 1: ")) && problems[0].contains(c.problem))
                << c.line.toStdString() << " → " << problems[0].toStdString();
        }
    }
}

// Files of the words of the lists below; their pinyin is not looked at
// (a note stands for it).
HskSourceLevel levelFile(int level, const QStringList& words, qsizetype stated = -1)
{
    HskSourceLevel file{QStringLiteral("hsk%1.txt").arg(level), stated < 0 ? words.size() : stated, {}};
    for (qsizetype i = 0; i < words.size(); ++i) {
        HskSourceWord word;
        word.entry.word = words[i];
        word.note = QStringLiteral("not looked at");
        word.where = QStringLiteral("%1 line %2").arg(file.path).arg(i + 2);
        file.words.append(word);
    }
    return file;
}

QStringList levelProblems(const QList<HskSourceLevel>& files)
{
    HskReferences refs;
    // Level 1 is 甲 乙 丙 and level 2 is 丁 甲 戊 己 庚, so 甲 belongs to both levels and level 2 may end
    // early at any point.
    refs.levels = {QString::fromUtf16(u"甲 乙 丙").split(u' '), QString::fromUtf16(u"丁 甲 戊 己 庚").split(u' ')};
    return hskSourceProblems(files, refs);
}

TEST(HskSourceCheck, EachFileHoldsItsLevelInOrderAndOnlyTheLastStopsEarly)
{
    const auto words = [](const char16_t* text) { return QString::fromUtf16(text).split(u' '); };
    // Level two leaves out 甲, which level one holds, and stops after 戊.
    EXPECT_EQ(levelProblems({levelFile(1, words(u"甲 乙 丙")), levelFile(2, words(u"丁 戊"))}), QStringList());
    // A repeated word may also stand again at its second level.
    EXPECT_EQ(levelProblems({levelFile(1, words(u"甲 乙 丙")), levelFile(2, words(u"丁 甲 戊"))}), QStringList());

    const QList<std::pair<QList<HskSourceLevel>, QString>> faults = {
        {{levelFile(1, words(u"甲 丙")), levelFile(2, words(u"丁"))}, QStringLiteral("hsk1.txt: the level 1 word 乙 is missing")},
        {{levelFile(1, words(u"甲 乙 丙")), levelFile(2, words(u"丁 己"))}, QStringLiteral("hsk2.txt: the level 2 word 戊 is missing")},
        {{levelFile(1, words(u"甲 乙 丙 丁"))}, QStringLiteral("hsk1.txt line 5: 丁 is a level 2 word, not level 1")},
        {{levelFile(1, words(u"甲 丙 乙"))}, QStringLiteral("hsk1.txt line 4: 乙 is out of the list's order")},
        {{levelFile(1, words(u"甲 乙 乙 丙"))}, QStringLiteral("hsk1.txt line 4: 乙 is listed twice")},
        {{levelFile(1, words(u"甲 乙 丙 辛"))}, QStringLiteral("hsk1.txt line 5: 辛 is in none of the HSK lists")},
        {{levelFile(1, words(u"甲 乙 丙"), 4)}, QStringLiteral("hsk1.txt holds 3 words, not the 4 its first line says")},
        {{levelFile(1, words(u"甲 乙 丙")), levelFile(2, words(u"丁")), levelFile(3, words(u"庚"))},
         QStringLiteral("hsk3.txt: the HSK lists have only 2 levels")},
    };
    // contains on a QStringList needs an exact element, yet other problems may sit beside the
    // expected one.
    for (const auto& [files, expected] : faults) {
        const QStringList problems = levelProblems(files);
        EXPECT_TRUE(problems.contains(expected)) << expected.toStdString() << " → " << problems.join(u'\n').toStdString();
    }
}

void write(const QString& path, const QByteArray& text)
{
    QFile file(path);
    // ASSERT in a void helper returns only from write, so a failed open shows up again as a read
    // failure in the test.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

TEST(HskSourceFiles, ReadsTheLevelsInTurnWithTheirStatedCounts)
{
    QTemporaryDir folder;
    write(folder.filePath(QStringLiteral("hsk1.txt")),
          "# HSK level 1: 2 words, in the order of the official list.\n# word | pinyin\n\n"
          "\xE5\xA5\xBD | h\xC7\x8Eo | \xE5\xBD\xA2 | good\r\n\xE5\x8D\x81 | sh\xC3\xAD | \xE6\x95\xB0 | ten\n");
    write(folder.filePath(QStringLiteral("hsk2.txt")), "# HSK level 2: the first 0 words.\n");
    // hsk4.txt is not read because reading stops at the first missing number, hsk3.txt; that is
    // why exactly two levels come back.
    write(folder.filePath(QStringLiteral("hsk4.txt")), "not read: hsk3.txt is missing\n");
    const QList<HskSourceLevel> levels = readHskSource(folder.path());
    ASSERT_EQ(levels.size(), 2);
    EXPECT_EQ(levels[0].statedCount, 2);
    EXPECT_EQ(levels[0].words.size(), 2);
    EXPECT_EQ(levels[0].words[1].where, folder.filePath(QStringLiteral("hsk1.txt")) + QStringLiteral(" line 5"));
    EXPECT_EQ(levels[1].statedCount, 0);
    // hskEntries gathers the words of all levels: two from level 1 plus none from level 2.
    EXPECT_EQ(hskEntries(levels).size(), 2);

    write(folder.filePath(QStringLiteral("hsk2.txt")), "# HSK level 2\n");
    EXPECT_TRUE(errorOf([&folder] { readHskSource(folder.path()); })
                    .contains(QStringLiteral("hsk2.txt line 1: the first line must say how many words")));
    write(folder.filePath(QStringLiteral("hsk2.txt")), "# HSK level 2: 1 words\n\xFF\xFE garbage | | \x01\n");
    EXPECT_TRUE(errorOf([&folder] { readHskSource(folder.path()); }).contains(QStringLiteral("hsk2.txt line 2: ")));
    // A missing hsk1.txt is an error, whereas a missing later file merely ends the list.
    QTemporaryDir empty;
    EXPECT_TRUE(errorOf([&empty] { readHskSource(empty.path()); }).contains(QStringLiteral("hsk1.txt is missing")));
}

} // namespace
