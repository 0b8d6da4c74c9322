/*
 * Checks the fixed pinyin tables and the grid helpers built on them: initials and finals by index,
 * the marked finals in ToneTable, the syllables listed under each SyllableGroups key, the example
 * character that SyllableCharacters gives for a syllable, and how fillPinyinGrid lays a list out
 * in a QTableWidget. Several tests check one table against another, so every syllable in a group
 * must have a character entry with a tone, and every grid key must have a non-empty group. The
 * exact counts asserted catch an entry that is added twice or lost.
 */
#include "pinyin/pinyin_grid.h"
#include "pinyin/pinyin_tables.h"
#include "support/qt_printers.h"

#include <QSet>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

// Concatenates the groups in SyllableGroups order, keeping duplicates across groups so the tests
// can count them.
QStringList allGroupSyllables()
{
    QStringList syllables;
    for (const SyllableGroup& group : SyllableGroups)
        syllables += syllablesOfGroup(group.key.toString());
    return syllables;
}

// The group a syllable belongs in: its two-letter initial, or else its first letter.
QString expectedGroupKey(const QString& syllable)
{
    // The two-letter initials are tried first, so "zhi" goes to zh and not to z.
    for (const char* initial : {"zh", "ch", "sh"}) {
        if (syllable.startsWith(QLatin1String(initial)))
            return QLatin1String(initial);
    }
    return syllable.left(1);
}

} // namespace

// --- Initials and finals ----------------------------------------------------

TEST(PinyinTables, InitialsAndFinalsByIndexWithEmptyOutside)
{
    // Indexes 0 to 20 hold the 21 initials, with zh at 14; any index outside that range gives an
    // empty string.
    EXPECT_EQ(initialAt(0), "b");
    EXPECT_EQ(initialAt(13), "x");
    EXPECT_EQ(initialAt(14), "zh");
    EXPECT_EQ(initialAt(20), "s");
    EXPECT_EQ(initialAt(21), "");
    EXPECT_EQ(initialAt(-1), "");

    // Finals run from index 0 to 35, with the ü forms placed among them; 36 and -1 give an empty
    // string.
    EXPECT_EQ(finalAt(0), "a");
    EXPECT_EQ(finalAt(5), "ü");
    EXPECT_EQ(finalAt(14), "ie");
    EXPECT_EQ(finalAt(15), "in");
    EXPECT_EQ(finalAt(19), "ün");
    EXPECT_EQ(finalAt(29), "uan");
    EXPECT_EQ(finalAt(31), "üan");
    EXPECT_EQ(finalAt(35), "ueng");
    EXPECT_EQ(finalAt(36), "");
    EXPECT_EQ(finalAt(-1), "");
}

// --- ToneTable --------------------------------------------------------------

// Each marked form is its plain final with exactly the tone's mark on one
// vowel (macron, acute, caron, grave), in precomposed characters; a breve
// typed for a caron or a decomposed ü shows up here.
TEST(PinyinTables, EveryMarkedFormIsItsPlainFinalWithTheTonesMark)
{
    // Indexed by tone: tone 0 has no mark, and tones 1 to 4 use the combining macron, acute, caron
    // and grave.
    const char16_t toneMarks[] = {0, 0x0304, 0x0301, 0x030C, 0x0300};
    for (const ToneForm& form : ToneTable) {
        const QString marked = form.marked.toString();
        SCOPED_TRACE(marked.toStdString());
        // A precomposed form has one code unit per letter, the same as its plain final.
        EXPECT_EQ(form.plain.size(), form.marked.size());
        // A form that NFC leaves unchanged is already precomposed.
        EXPECT_EQ(marked.normalized(QString::NormalizationForm_C), marked);
        ASSERT_GE(form.tone, 0);
        ASSERT_LE(form.tone, 4);

        // NFD splits each marked vowel into its base letter and a combining mark; each tone mark
        // is then counted and removed, and exactly one of the tone's own mark must be found.
        QString decomposed = marked.normalized(QString::NormalizationForm_D);
        QString marks;
        for (const char16_t mark : {0x0304, 0x0301, 0x030C, 0x0300}) {
            marks += QString(decomposed.count(QChar(mark)), QChar(mark));
            decomposed.remove(QChar(mark));
        }
        EXPECT_EQ(marks, form.tone == 0 ? QString() : QString(QChar(toneMarks[form.tone])));
        // The remaining letters, recomposed with ü written as v, must equal the plain final; ǖ,
        // for example, decomposes to u, diaeresis and macron, loses the macron and becomes ü, then
        // v.
        EXPECT_EQ(decomposed.normalized(QString::NormalizationForm_C).replace(u'ü', u'v'),
                  form.plain.toString());
    }
}

TEST(PinyinTables, ToneTableHasFiveTonesOfEachFinalButUeHasThree)
{
    QMap<QString, QList<int>> tones;
    QSet<QString> marked;
    for (const ToneForm& form : ToneTable) {
        tones[form.plain.toString()].append(form.tone);
        marked.insert(form.marked.toString());
    }
    // 21 finals with all five tones give 105 forms, and ue with tones 1, 3 and 4 adds 3, for 108.
    EXPECT_EQ(marked.size(), 108) << "a marked form appears twice";
    EXPECT_EQ(tones.size(), 22);
    for (auto final = tones.cbegin(); final != tones.cend(); ++final) {
        // The tones are compared in table order, so each final's forms must be listed by ascending
        // tone.
        const QList<int> expected = final.key() == "ue" ? QList<int>{1, 3, 4} : QList<int>{0, 1, 2, 3, 4};
        EXPECT_EQ(final.value(), expected) << final.key().toStdString();
    }
}

// --- SyllableGroups ---------------------------------------------------------

TEST(PinyinTables, GroupsHold395SyllablesEachUnderItsInitial)
{
    QStringList keys;
    for (const SyllableGroup& group : SyllableGroups)
        keys.append(group.key.toString());
    // The keys are the vowel groups, then the single-letter initials in alphabetical order, then
    // ch, sh and zh last.
    EXPECT_EQ(keys.join(u' '), "a e o b c d f g h j k l m n p q r s t w x y z ch sh zh");

    const QStringList syllables = allGroupSyllables();
    EXPECT_EQ(syllables.size(), 395);
    EXPECT_EQ(QSet<QString>(syllables.begin(), syllables.end()).size(), 395) << "a syllable appears twice";
    // Each syllable must sit under its longest matching initial, as expectedGroupKey decides.
    for (const SyllableGroup& group : SyllableGroups) {
        for (const QString& syllable : syllablesOfGroup(group.key.toString()))
            EXPECT_EQ(expectedGroupKey(syllable), group.key.toString()) << syllable.toStdString();
    }
}

TEST(PinyinTables, GroupByExactKeyInItsOrder)
{
    // Within a group, syllables keep their table order.
    EXPECT_EQ(syllablesOfGroup("zh").join(u' '),
              "zha zhai zhan zhang zhao zhe zhei zhen zheng zhi zhong zhou zhu zhua zhuai zhuan zhuang "
              "zhui zhun zhuo");
    EXPECT_EQ(syllablesOfGroup("o"), QStringList({"o", "ou"}));
    const QStringList l = syllablesOfGroup("l");
    // Each ü syllable follows its u counterpart: lu, lü, luan, lüe.
    EXPECT_EQ(l.mid(l.indexOf("lu")), QStringList({"lu", "lü", "luan", "lüe", "lun", "luo"}));
    EXPECT_EQ(syllablesOfGroup("w").size(), 9);
    // Keys must match exactly: no case folding, v does not stand for ü, and an empty key gives
    // nothing.
    EXPECT_TRUE(syllablesOfGroup("ZH").isEmpty());
    EXPECT_TRUE(syllablesOfGroup("v").isEmpty());
    EXPECT_TRUE(syllablesOfGroup("").isEmpty());
}

// --- SyllableCharacters -----------------------------------------------------

TEST(PinyinTables, EveryGroupSyllableHasOneCharacterWithATone)
{
    QMap<QString, int> entries;
    for (const SyllableCharacter& entry : SyllableCharacters) {
        ++entries[entry.syllable.toString()];
        // Each example character must lie in the CJK Unified Ideographs block, U+4E00 to U+9FFF.
        EXPECT_GE(entry.character, u'\u4E00') << entry.syllable.toString().toStdString();
        EXPECT_LE(entry.character, u'\u9FFF') << entry.syllable.toString().toStdString();
        if (entry.tone) {
            EXPECT_GE(*entry.tone, 0);
            EXPECT_LE(*entry.tone, 4);
        }
    }
    // 414 distinct syllables, 19 more than the 395 in the groups; those 19 extra syllables are
    // listed below.
    EXPECT_EQ(entries.size(), 414) << "a syllable has two entries";

    const QStringList syllables = allGroupSyllables();
    for (const QString& syllable : syllables) {
        const auto entry = syllableCharacterOf(syllable);
        ASSERT_TRUE(entry) << syllable.toStdString();
        // Every group syllable must have a tone; only kei and lo, both outside the groups, lack
        // one.
        EXPECT_TRUE(entry->tone) << syllable.toStdString();
    }

    QStringList extra;
    QStringList toneless;
    for (const SyllableCharacter& entry : SyllableCharacters) {
        if (!syllables.contains(entry.syllable.toString()))
            extra.append(entry.syllable.toString());
        if (!entry.tone)
            toneless.append(entry.syllable.toString());
    }
    EXPECT_EQ(extra.join(u' '),
              "chua chuai chuo den dia ê fiao hm jiong kei lo m miu n ng nou nüe seng shuan");
    EXPECT_EQ(toneless, QStringList({"kei", "lo"}));
}

TEST(PinyinTables, CharacterOfExactSyllable)
{
    struct Case {
        QString syllable;
        char16_t character;
        std::optional<int> tone;
    };
    // me has tone 0, the neutral tone, which is distinct from kei's missing tone.
    for (const Case& c : {Case{"a", u'阿', 1}, Case{"zhuang", u'装', 1}, Case{"bu", u'不', 4},
                          Case{"lü", u'旅', 3}, Case{"nüe", u'虐', 4}, Case{"ê", u'诶', 1},
                          Case{"me", u'么', 0}, Case{"kei", u'克', std::nullopt}, Case{"zuo", u'做', 4}}) {
        const auto entry = syllableCharacterOf(c.syllable);
        ASSERT_TRUE(entry) << c.syllable.toStdString();
        EXPECT_EQ(entry->syllable.toString(), c.syllable);
        EXPECT_EQ(entry->character, c.character) << c.syllable.toStdString();
        EXPECT_EQ(entry->tone, c.tone) << c.syllable.toStdString();
    }
    // Lookup is exact: v does not stand for ü, case and spaces matter, and an initial alone is not
    // a syllable.
    for (const char* missing : {"lv", "Ma", "ma ", "", "zh"})
        EXPECT_FALSE(syllableCharacterOf(missing)) << missing;
}

// --- Grids ------------------------------------------------------------------

TEST(PinyinGrid, CellAndIndexAreInverse)
{
    // Columns hold 15 rows, so index = column * 15 + row: column 2, row 5 gives 35.
    EXPECT_EQ(pinyinGridIndex(0, 0), 0);
    EXPECT_EQ(pinyinGridIndex(0, 14), 14);
    EXPECT_EQ(pinyinGridIndex(1, 0), 15);
    EXPECT_EQ(pinyinGridIndex(2, 5), 35);
    // Checked over 45 indexes, which is three full columns.
    for (int index = 0; index < 45; ++index)
        EXPECT_EQ(pinyinGridIndex(pinyinGridCell(index).column, pinyinGridCell(index).row), index);
    // Index 24 is 15 + 9, so it falls in column 1, row 9.
    EXPECT_EQ(pinyinGridCell(24), (PinyinGridCell{1, 9}));
}

TEST(PinyinGrid, GroupKeysAreTheInitialsThenAOEY)
{
    // 25 keys: the 21 initials in index order, then a, o, e and y.
    const QStringList keys = syllableGroupKeys();
    ASSERT_EQ(keys.size(), 25);
    for (int index = 0; index < 21; ++index)
        EXPECT_EQ(keys[index], initialAt(index));
    EXPECT_EQ(keys.mid(21), QStringList({"a", "o", "e", "y"}));
    for (const QString& key : keys)
        EXPECT_FALSE(syllablesOfGroup(key).isEmpty()) << key.toStdString();
}

TEST(PinyinGrid, FillsColumnByColumnAndEmptiesTheRest)
{
    // The grid starts larger than needed and holds stale items, so the fill must resize it to 15
    // rows and the given number of columns and replace every cell.
    QTableWidget grid(20, 4);
    grid.setItem(6, 1, new QTableWidgetItem("stale"));
    grid.setItem(16, 3, new QTableWidgetItem("stale"));

    QStringList finals;
    for (int index = 0; index < 36; ++index)
        finals.append(finalAt(index));
    fillPinyinGrid(&grid, finals, 3);

    ASSERT_EQ(grid.rowCount(), 15);
    ASSERT_EQ(grid.columnCount(), 3);
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 15; ++row) {
            const QTableWidgetItem* cell = grid.item(row, column);
            ASSERT_NE(cell, nullptr) << column << "," << row;
            // Cells past the end of the list hold empty items, not missing ones; finals.value
            // gives an empty string for those indexes.
            EXPECT_EQ(cell->text(), finals.value(column * 15 + row)) << column << "," << row;
            // Every filled cell is read-only.
            EXPECT_FALSE(cell->flags() & Qt::ItemIsEditable);
        }
    }
    EXPECT_EQ(grid.item(14, 0)->text(), "ie");
    EXPECT_EQ(grid.item(0, 1)->text(), "in");
    EXPECT_EQ(grid.item(5, 2)->text(), "ueng");
    EXPECT_EQ(grid.item(6, 2)->text(), "");

    // The initials' grid over the same widget: nothing of the finals stays.
    QStringList initials;
    for (int index = 0; index < 21; ++index)
        initials.append(initialAt(index));
    // 21 initials in 2 columns: 15 go in the first and 6 in the second, so column 1, row 5 is s
    // (index 20) and row 6 is empty.
    fillPinyinGrid(&grid, initials, 2);
    EXPECT_EQ(grid.columnCount(), 2);
    EXPECT_EQ(grid.item(5, 1)->text(), "s");
    EXPECT_EQ(grid.item(6, 1)->text(), "");
}

TEST(PinyinGrid, ItemsBeyondTheColumnsAreLeftOut)
{
    QTableWidget grid;
    // 25 keys but one column of 15 rows, so keys from index 15 on are dropped, and row 14 holds
    // zh, index 14.
    fillPinyinGrid(&grid, syllableGroupKeys(), 1);
    ASSERT_EQ(grid.columnCount(), 1);
    EXPECT_EQ(grid.item(14, 0)->text(), "zh");
}
