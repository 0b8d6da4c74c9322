#include "characters/reading_lookup.h"
#include "support/numbered_text.h"

#include <gtest/gtest.h>

namespace {

// Poem n's text spells n in letters ("poem-bj" for 19), so a test can tell
// which text it got. The padding after a key ("~") and the code unit before
// the next key ("|") must never show.
QString poemTextOf(int n)
{
    return QStringLiteral("poem-") + lettersOf(n);
}

// Poems `first` to `last`, each behind its key, and the key `end` at the
// end (none when 0).
QString poemsFile(int first, int last, int end)
{
    QString file;
    for (int n = first; n <= last; ++n)
        file += poemKey(n) + QString(4 - poemKey(n).size(), u'~') + poemTextOf(n) + u'|';
    return end > 0 ? file + poemKey(end) : file;
}

} // namespace

TEST(ReadingLookup, PoemKeysHaveTwoZerosBeforeOneDigitAndNoneAfter)
{
    const std::pair<int, const char*> cases[] = {{1, "001"}, {9, "009"}, {10, "10"}, {99, "99"}, {100, "100"}, {321, "321"}};
    for (const auto& [n, key] : cases)
        EXPECT_EQ(poemKey(n), QLatin1String(key)) << n;
}

TEST(ReadingLookup, APoemRunsFromFourAfterItsKeyToTwoBeforeTheNext)
{
    const QString poems = poemsFile(1, 101, 102);
    for (int n : {1, 9, 10, 11, 99, 100, 101})
        EXPECT_EQ(poemText(poems, n - 1), poemTextOf(n)) << n;
}

TEST(ReadingLookup, APoemWithoutItsKeyOrTheNextKeyIsEmpty)
{
    // The last poem needs the key after it; a missing poem shows nothing,
    // and neither does anything in an empty file.
    const QString withoutEnd = poemsFile(1, 10, 0);
    EXPECT_EQ(poemText(withoutEnd, 8), poemTextOf(9));
    EXPECT_EQ(poemText(withoutEnd, 9), QString());
    EXPECT_EQ(poemText(poemsFile(1, 3, 4) + poemsFile(5, 6, 7), 3), QString());
    EXPECT_EQ(poemText(QString(), 0), QString());
}

TEST(ReadingLookup, TheNextKeyMustLieWithinFourThousandCodeUnits)
{
    // The text, the code unit before the key and the three-unit key fill
    // the window exactly; one more unit pushes the key out.
    const QString fits(3996, u'x');
    EXPECT_EQ(poemText(QStringLiteral("001~") + fits + QStringLiteral("|002"), 0), fits);
    const QString tooLong(3997, u'x');
    EXPECT_EQ(poemText(QStringLiteral("001~") + tooLong + QStringLiteral("|002"), 0), QString());
}

TEST(ReadingLookup, AJokeRunsFromFiveAfterItsBracketToTwoBeforeTheNextBracket)
{
    // Joke 1 is "[1]" itself, not the start of "[10]" or "[11]" before it.
    const QString jokes = QStringLiteral("[10]~ten|[11]~eleven|[1]~~one|[0]~~zero|[2]");
    EXPECT_EQ(jokeText(jokes, 1), QStringLiteral("one"));
    EXPECT_EQ(jokeText(jokes, 10), QStringLiteral("ten"));
    EXPECT_EQ(jokeText(jokes, 0), QStringLiteral("zero"));
    EXPECT_EQ(jokeText(jokes, 2), QString());
    EXPECT_EQ(jokeText(jokes, 3), QString());
    EXPECT_EQ(jokeText(QStringLiteral("[0]~~|["), 0), QString());
}
