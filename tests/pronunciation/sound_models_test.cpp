#include "pinyin/pinyin_tables.h"
#include "pronunciation/sound_models.h"

#include <gtest/gtest.h>

namespace {

// The syllable an initial is practised with: b p m f with o, d t n l g k h
// with e, the rest with i.
QString practisedSyllable(const QString& initial)
{
    if (QStringLiteral("bpmf").contains(initial))
        return initial + u'o';
    if (initial.size() == 1 && QStringLiteral("dtnlgkh").contains(initial))
        return initial + u'e';
    return initial + u'i';
}

// A final written as a syllable of its own, ü as "u" after y.
QString standaloneSpelling(const QString& final)
{
    if (final == QLatin1String("i") || final == QLatin1String("in") || final == QLatin1String("ing"))
        return u'y' + final;
    if (final == QLatin1String("u"))
        return QStringLiteral("wu");
    if (final.startsWith(u'ü'))
        return QStringLiteral("yu") + final.mid(1);
    if (final.startsWith(u'i'))
        return u'y' + final.mid(1);
    if (final.startsWith(u'u'))
        return u'w' + final.mid(1);
    return final;
}

// The recordings are spelled from the sounds by the spelling rules, in the
// first tone ("er" has no first-tone character and is read in the second).
TEST(SoundModels, EachRecordingIsTheSoundsOwnSyllable)
{
    for (int index = 0; index < int(InitialsTable.size()); ++index) {
        const QString initial = InitialsTable[size_t(index)].toString();
        ASSERT_TRUE(initialModel(index)) << index;
        EXPECT_EQ(initialModel(index)->recording, practisedSyllable(initial) + u'1') << initial.toStdString();
    }
    for (int index = 0; index < int(FinalsTable.size()); ++index) {
        const QString final = FinalsTable[size_t(index)].toString();
        const QString tone = final == QLatin1String("er") ? QStringLiteral("2") : QStringLiteral("1");
        ASSERT_TRUE(finalModel(index)) << index;
        EXPECT_EQ(finalModel(index)->recording, standaloneSpelling(final) + tone) << final.toStdString();
    }
    EXPECT_FALSE(initialModel(-1));
    EXPECT_FALSE(initialModel(int(InitialsTable.size())));
    EXPECT_FALSE(finalModel(int(FinalsTable.size())));
}

TEST(SoundModels, OnlyTheSimpleVowelsHaveAMouthPicture)
{
    for (int index = -1; index <= int(FinalsTable.size()); ++index) {
        const bool simpleVowel = index >= 0 && index < int(FinalsTable.size())
                              && QStringLiteral("aoeiu").contains(FinalsTable[size_t(index)].toString())
                              && FinalsTable[size_t(index)].size() == 1;
        EXPECT_EQ(finalHasMouthPicture(index), simpleVowel) << index;
    }
}

// Rows never overlap and a second row starts under the first example.
TEST(SoundModels, ExamplesFillTheirRows)
{
    struct Case {
        int k;
        int count;
        int row;
        int column;
    };
    const Case initials[] = {{0, 8, 0, 0}, {3, 8, 0, 3}, {4, 8, 1, 0}, {7, 8, 1, 3}, {2, 3, 0, 2}};
    for (const Case& c : initials) {
        EXPECT_EQ(initialExampleAt(c.k).x(), initialExampleAt(c.column).x()) << c.k;
        EXPECT_EQ(initialExampleAt(c.k).y(), initialExampleAt(c.row * 4).y()) << c.k;
    }
    EXPECT_GT(initialExampleAt(4).y(), initialExampleAt(3).y());
    EXPECT_GT(initialExampleAt(1).x(), initialExampleAt(0).x());

    const Case finals[] = {{0, 6, 0, 0}, {2, 6, 0, 2}, {3, 6, 1, 0}, {5, 6, 1, 2}, {3, 4, 1, 0}, {1, 2, 0, 1}};
    for (const Case& c : finals) {
        EXPECT_EQ(finalExampleAt(c.k, c.count).x(), finalExampleAt(c.column, c.count).x()) << c.k << "/" << c.count;
        const bool secondRow = finalExampleAt(c.k, c.count).y() > finalExampleAt(0, c.count).y();
        EXPECT_EQ(secondRow, c.row == 1) << c.k << "/" << c.count;
    }
}

} // namespace
