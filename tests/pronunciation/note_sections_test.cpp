/*
 * Tests how pronunciation notes are cut into sections and examples, and how a syllable names its
 * table recording. Notes is a text of sections, each begun by "|" and a key line; noteSection
 * picks one, and splitSection separates its description from a bracketed example list.
 */
#include "pronunciation/note_sections.h"
#include "pronunciation/syllable_table_page.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

// The closing "|" ends the y section.
const QString Notes = QStringLiteral(
    "|z\r\n\r\nz text  \r\nz english  \r\n[自在zì_zài,总则zǒng_zé]\r\n"
    "|zh\r\n\r\nzh text  \r\nzh english  \r\n[主张zhǔ_zhāng]\r\n"
    "|iang\r\n\r\niang text\r\n[响亮xiǎng_liàng, 想象xiǎng_xiàng\r\n,洋相yáng_xiàng]\r\n"
    "|y\r\n\r\ny text\r\ny english\r\n"
    "|");

TEST(NoteSections, EachKeyFindsTheFirstSectionThatStartsWithIt)
{
    struct Case {
        const char* key;
        const char* firstLine;
    };
    // Keys match by prefix and the first match wins: "z" stops at the z section before zh, and
    // "ian" reaches iang.
    const Case cases[] = {{"z", "z"}, {"zh", "zh"}, {"ian", "iang"}, {"y", "y"}};
    for (const Case& c : cases)
        EXPECT_EQ(noteSection(Notes, QString::fromUtf8(c.key)).section(QStringLiteral("\r\n"), 0, 0),
                  QString::fromUtf8(c.firstLine))
            << c.key;
    EXPECT_TRUE(noteSection(Notes, QStringLiteral("q")).isEmpty());
    EXPECT_FALSE(noteSection(Notes, QStringLiteral("y")).contains(QLatin1Char('|')));
}

TEST(NoteSections, ExamplesAreSplitOffTheDescription)
{
    const SectionContent zh = splitSection(noteSection(Notes, QStringLiteral("zh")));
    // The description keeps everything before "[", trailing blanks included, and an underscore in
    // pinyin becomes a blank.
    EXPECT_EQ(zh.description, QStringLiteral("zh\r\n\r\nzh text  \r\nzh english  \r\n"));
    ASSERT_EQ(zh.examples.size(), 1);
    EXPECT_EQ(zh.examples[0].word, QStringLiteral("主张"));
    EXPECT_EQ(zh.examples[0].pinyin, QStringLiteral("zhǔ zhāng"));

    // Blanks and line breaks separate entries as commas do.
    const SectionContent iang = splitSection(noteSection(Notes, QStringLiteral("iang")));
    ASSERT_EQ(iang.examples.size(), 3);
    EXPECT_EQ(iang.examples[2].word, QStringLiteral("洋相"));

    const SectionContent y = splitSection(noteSection(Notes, QStringLiteral("y")));
    EXPECT_TRUE(y.examples.isEmpty());
    EXPECT_EQ(y.description, noteSection(Notes, QStringLiteral("y")));
    // A list at the very first character is no example list.
    EXPECT_TRUE(splitSection(QStringLiteral("[词语cí_yǔ]")).examples.isEmpty());
}

TEST(SyllableTableStem, ToneOfTheCharacterAndUmlautAsV)
{
    // The digit is the syllable's tone, 0 for the toneless me; ü is written v, but lüe gives lue.
    const std::pair<const char*, const char*> cases[] = {
        {"ba", "ba1"}, {"bu", "bu4"}, {"de", "de2"}, {"me", "me0"}, {"lü", "lv3"}, {"nü", "nv3"}, {"lüe", "lue4"},
    };
    for (const auto& [syllable, stem] : cases)
        EXPECT_EQ(syllableTableStem(QString::fromUtf8(syllable)), QString::fromUtf8(stem)) << syllable;
}

} // namespace
