/*
 * Tests the functions that turn exercise files into screen layouts: the fixed exercise lists and
 * their file names, pairLayout for lines of word and pinyin, polyphonicLayout for one line giving
 * a count of readings with their words, and speakerReading for the text a speaker reads.
 * filledSlots flattens a layout's texts into one string, so a whole layout is compared in a single
 * check.
 */
#include "pronunciation/exercise_files.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

// The slots that show anything, as "slot:word|pinyin" joined by blanks.
QString filledSlots(const ExerciseLayout& layout)
{
    // Slots with both word and pinyin empty are left out, so gaps show as skipped numbers, e.g.
    // "0:… 8:…".
    QStringList filled;
    for (int i = 0; i < ExerciseSlotCount; ++i) {
        const ExerciseSlot& slot = layout.texts[i];
        if (!slot.word.isEmpty() || !slot.pinyin.isEmpty())
            filled.append(QStringLiteral("%1:%2|%3").arg(i).arg(slot.word, slot.pinyin));
    }
    return filled.join(u' ');
}

// For example, upTo(3) is {0, 1, 2}.
QList<int> upTo(int count)
{
    QList<int> numbers;
    for (int n = 0; n < count; ++n)
        numbers.append(n);
    return numbers;
}

} // namespace

// --- Lists and files --------------------------------------------------------

TEST(ExerciseLists, NameTheirFiles)
{
    // The counts and the first and last polyphonic characters fix the lists the page shows.
    EXPECT_EQ(contrastExercises().size(), 23);
    EXPECT_EQ(discriminationExercises().size(), 10);
    ASSERT_EQ(polyphonicCharacters().size(), 38);
    EXPECT_EQ(polyphonicCharacters().first(), QStringLiteral("阿"));
    EXPECT_EQ(polyphonicCharacters().last(), QStringLiteral("好"));

    // Contrast files sit directly in data\exercise and discrimination files in its by subfolder,
    // both written with backslashes.
    EXPECT_EQ(pairExerciseFile(ExerciseKind::Contrast, "ang-an"), QStringLiteral("data\\exercise\\ang-an.txt"));
    EXPECT_EQ(pairExerciseFile(ExerciseKind::Discrimination, "x-sh"),
              QStringLiteral("data\\exercise\\by\\x-sh.txt"));
}

// --- Pair files -------------------------------------------------------------

TEST(PairLayout, EachLineFillsItsSlotAndEachPairBegunShowsItsSpeaker)
{
    const ExerciseLayout layout = pairLayout({"谈判tán pàn", "担保dān bǎo", "安全ān quán", "肮脏āng zāng", "你好nǐ hǎo"});
    EXPECT_EQ(filledSlots(layout), QStringLiteral("0:谈判|tán pàn 1:担保|dān bǎo 2:安全|ān quán 3:肮脏|āng zāng "
                                                  "4:你好|nǐ hǎo"));
    EXPECT_EQ(layout.speakers, QList<int>({0, 1, 2}));
}

TEST(PairLayout, ShowsTwentyEightLinesAtMost)
{
    QStringList lines;
    for (int i = 0; i < 30; ++i)
        lines.append(QStringLiteral("词%1").arg(i, 2, 10, QLatin1Char('0')));
    const ExerciseLayout layout = pairLayout(lines);
    EXPECT_EQ(layout.texts[27], (ExerciseSlot{"词2", "7"}));
    EXPECT_EQ(layout.speakers, upTo(14));

    EXPECT_TRUE(pairLayout({}).speakers.isEmpty());
    // Empty lines still count: three of them begin two pairs.
    EXPECT_EQ(pairLayout({"", "", ""}).speakers, QList<int>({0, 1}));
}

TEST(PairLayout, CutsTheWordAfterTwoCharactersAndThePinyinAfterFifteen)
{
    struct Case {
        QString line;
        ExerciseSlot slot;
    };
    // The 16-letter pinyin loses its last letter, and a line of two characters or fewer leaves the
    // pinyin empty.
    const Case cases[] = {
        {"谈判tán pàn", {"谈判", "tán pàn"}},
        {"一二abcdefghijklmnop", {"一二", "abcdefghijklmno"}},
        {"一二abcdefghijklmno", {"一二", "abcdefghijklmno"}},
        {"一二三", {"一二", "三"}},
        {"一二", {"一二", ""}},
        {"一", {"一", ""}},
        {"", {"", ""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pairLayout({c.line}).texts[0], c.slot) << c.line.toStdString();
}

// --- Polyphonic lines -------------------------------------------------------

struct PolyphonicCase {
    const char* name;
    QString line;
    QString filled;
    QList<int> speakers;
    // Prints only the name, so a failing case is reported by that name rather than by its bytes.
    friend void PrintTo(const PolyphonicCase& c, std::ostream* out) { *out << c.name; }
};

class PolyphonicLayoutTest : public testing::TestWithParam<PolyphonicCase> {};

TEST_P(PolyphonicLayoutTest, PlacesReadingsAndWords)
{
    const ExerciseLayout layout = polyphonicLayout(GetParam().line);
    EXPECT_EQ(filledSlots(layout), GetParam().filled);
    EXPECT_EQ(layout.speakers, GetParam().speakers);
}

// Each reading r takes eight slots from 8r: the reading itself, up to three words after it, then
// three more after a skipped slot; its speaker is 4r, e.g. the second reading sits at slot 8 with
// speaker 4. A count missing, 0, 5 or full-width shows nothing at all.
INSTANTIATE_TEST_SUITE_P(
    Lines, PolyphonicLayoutTest,
    testing::Values(
        // The words of a reading end at the next "(": the last has none.
        PolyphonicCase{"TwoReadings", "2(ā)阿姨[ā yí]阿Q[ā Q](ē)阿胶[ē jiāo]",
                       "0:|ā 1:阿姨|ā yí 2:阿Q|ā Q 8:|ē", {0, 4}},
        PolyphonicCase{"LastReadingFollowedByAnOpening", "1(ā)阿姨[ā yí](", "0:|ā 1:阿姨|ā yí", {0}},
        PolyphonicCase{"ReadingsBeyondTheCountAreLeftOut", "1(ā)阿姨[ā yí](ē)阿胶[ē jiāo](", "0:|ā 1:阿姨|ā yí", {0}},
        // Three words beside the reading, three below them; slot 4 stays empty.
        PolyphonicCase{"SevenWords", "1(hǎo)一[a]二[b]三[c]四[d]五[e]六[f]七[g](",
                       "0:|hǎo 1:一|a 2:二|b 3:三|c 5:四|d 6:五|e 7:六|f", {0}},
        PolyphonicCase{"FourthReadingHasOneRow", "4(a)(b)(c)(d)一[a]二[b]三[c]四[d](",
                       "0:|a 8:|b 16:|c 24:|d 25:一|a 26:二|b 27:三|c", {0, 4, 8, 12}},
        // Text after a word that is not the next word's start ends the words.
        PolyphonicCase{"TrailingTextEndsTheWords", "1(ā)阿姨[ā yí] (", "0:|ā 1:阿姨|ā yí", {0}},
        PolyphonicCase{"UnclosedWord", "1(ā)阿姨[ā yí(", "0:|ā 1:阿姨|ā yí", {0}},
        // Readings announced but not written: their speakers show, nothing else.
        PolyphonicCase{"MissingReading", "2(ā)阿姨[ā yí]", "0:|ā", {0, 4}},
        PolyphonicCase{"NoReadingCount", "(ā)阿姨[ā yí](", "", {}},
        PolyphonicCase{"ZeroReadings", "0(ā)阿姨[ā yí](", "", {}},
        PolyphonicCase{"FiveReadings", "5(a)(b)(c)(d)(e)", "", {}},
        PolyphonicCase{"FullWidthDigit", "２(a)(b)", "", {}},
        PolyphonicCase{"EmptyLine", "", "", {}}),
    [](const testing::TestParamInfo<PolyphonicCase>& info) { return std::string(info.param.name); });

// Only the 300 characters after the count are read: an opening at the
// 300th shows the words before it, one at the 301st does not.
TEST(PolyphonicLayout, ReadsThreeHundredCharactersAfterTheCount)
{
    // start is 12 characters, so atLimit is 301 long with its "(" the 300th character after the
    // count, and pastLimit puts it one place further.
    const QString start = QStringLiteral("1(ā)阿姨[ā yí]");
    const QString atLimit = start + QString(300 - start.size(), u'x') + u'(';
    const QString pastLimit = start + QString(301 - start.size(), u'x') + u'(';
    EXPECT_EQ(filledSlots(polyphonicLayout(atLimit)), QStringLiteral("0:|ā 1:阿姨|ā yí"));
    EXPECT_EQ(filledSlots(polyphonicLayout(pastLimit)), QStringLiteral("0:|ā"));
}

// --- What the speakers read ------------------------------------------------

TEST(SpeakerReading, ReadsItsPairOrItsReadingsWords)
{
    // Slot i's pinyin is "p<i>", so each answer shows which slots a speaker reads.
    QStringList pinyin;
    for (int i = 0; i < ExerciseSlotCount; ++i)
        pinyin.append(QStringLiteral("p%1").arg(i));
    struct Case {
        int speaker;
        bool polyphonic;
        const char* text;
    };
    // Pair speaker s reads slots 2s and 2s+1, e.g. 13 reads p26 p27. On a polyphonic page speaker
    // 4r reads reading r's word slots, 8r+1 to 8r+3 and 8r+5 to 8r+7, or 25 to 27 for the last
    // reading; speaker 5 is no reading's speaker and still reads its pair.
    const Case cases[] = {
        {0, false, "p0 p1"},  {2, false, "p4 p5"},
        {13, false, "p26 p27"}, {4, false, "p8 p9"},
        {0, true, "p1 p2 p3 p5 p6 p7"}, {8, true, "p17 p18 p19 p21 p22 p23"},
        {12, true, "p25 p26 p27"}, {5, true, "p10 p11"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(speakerReading(pinyin, c.speaker, c.polyphonic), QLatin1String(c.text))
            << c.speaker << (c.polyphonic ? " polyphonic" : "");

    // Empty slots keep their blanks: the reading stops at them.
    QStringList sparse(ExerciseSlotCount);
    sparse[4] = QStringLiteral("nǐ");
    sparse[1] = QStringLiteral("mā");
    // Speaker 2 joins slot 4 and the empty slot 5 with one blank; polyphonic speaker 0 joins mā
    // and five empty slots with five blanks.
    EXPECT_EQ(speakerReading(sparse, 2, false), QStringLiteral("nǐ "));
    EXPECT_EQ(speakerReading(sparse, 0, true), QStringLiteral("mā     "));
}
