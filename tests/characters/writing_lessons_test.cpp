/*
 * Checks the plain helpers behind the writing page: splitting a lesson line into list entries,
 * finding a character's recording stem in the word table, building movie and bitmap file names,
 * and wording the check verdict from a WritingCheck. Each is a free function fed literal inputs,
 * so no widget is needed.
 */
#include "characters/writing_lessons.h"
#include "characters/writing_verdict.h"
#include "platform/errors/app_error.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

TEST(LessonCharacters, EveryCodeUnitOfTheLessonsLineIsAnEntry)
{
    const QStringList lines{QStringLiteral("一二三"), QStringLiteral("人 口"), QString()};
    // Lesson 0 picks the first line, and the third argument is the file name that errors quote.
    EXPECT_EQ(lessonCharacters(lines, 0, QStringLiteral("x")), QStringList({"一", "二", "三"}));
    // A space in the line is an entry like any other.
    EXPECT_EQ(lessonCharacters(lines, 1, QStringLiteral("x")), QStringList({"人", " ", "口"}));
    // An empty line gives an empty list, not an error.
    EXPECT_TRUE(lessonCharacters(lines, 2, QStringLiteral("x")).isEmpty());
}

TEST(LessonCharacters, ALessonBeyondTheLinesNamesTheFile)
{
    // With three lines, 3 is one past the last lesson and -1 lies below the first, so each must
    // throw AppError naming the file instead of returning.
    for (const int lesson : {3, 9, -1}) {
        try {
            const QStringList lines{QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三")};
            lessonCharacters(lines, lesson, QStringLiteral("data\\swf\\xxhz.txt"));
            ADD_FAILURE() << "lesson " << lesson << " was found";
        } catch (const AppError& error) {
            EXPECT_TRUE(error.message().contains(QStringLiteral("data\\swf\\xxhz.txt")))
                << error.message().toStdString();
        }
    }
}

TEST(StrokeMovieStem, EndsWithItsSpaceWithinNineUnitsAfterTheCharacter)
{
    struct Case {
        const char* what;
        QString table;
        QString character;
        QString stem;
    };
    // The stem is the text between the first occurrence of the character and the next space, which
    // may sit at most nine units after the character: "中abcdefgh " has it nine units on and yields
    // eight letters, while one letter more yields nothing.
    const Case cases[] = {
        {"one of several", "一yi1 中zhong1 国guo2 ", "中", "zhong1"},
        {"the first occurrence wins", "中zhong1 中zhong4 ", "中", "zhong1"},
        {"space at the tenth unit", "中abcdefgh ", "中", "abcdefgh"},
        {"space past the tenth unit", "中abcdefghi ", "中", ""},
        {"no space at all", "中zhong1", "中", ""},
        {"character absent", "一yi1 ", "中", ""},
        {"no character", "一yi1 ", "", ""},
    };
    for (const Case& item : cases)
        EXPECT_EQ(strokeMovieStem(item.table, item.character), item.stem) << item.what;
}

TEST(StrokeMoviePath, StemAndLessonIndexTrimmed)
{
    // The stem is trimmed of whitespace and the lesson index is appended after "_", inside the
    // backslash-separated data\swf folder.
    EXPECT_EQ(strokeMoviePath(QStringLiteral("zhong1"), 0), QStringLiteral("data\\swf\\zhong1_0.swf"));
    EXPECT_EQ(strokeMoviePath(QStringLiteral("\t san1"), 2), QStringLiteral("data\\swf\\san1_2.swf"));
}

TEST(BitmapFileName, AddsTheExtensionOnlyWhenMissing)
{
    // The .bmp test ignores case and looks only at the last suffix, so "a.bmp.txt" and "abmp" both
    // gain one.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("/tmp/a"), QStringLiteral("/tmp/a.bmp")},
        {QStringLiteral("/tmp/a.bmp"), QStringLiteral("/tmp/a.bmp")},
        {QStringLiteral("/tmp/a.BMP"), QStringLiteral("/tmp/a.BMP")},
        {QStringLiteral("/tmp/a.bmp.txt"), QStringLiteral("/tmp/a.bmp.txt.bmp")},
        {QStringLiteral("/tmp/abmp"), QStringLiteral("/tmp/abmp.bmp")},
    };
    for (const auto& [chosen, saved] : cases)
        EXPECT_EQ(bitmapFileName(chosen), saved) << chosen.toStdString();
}

TEST(WritingVerdict, CountsTheRightStrokesAndNamesTheFirstFault)
{
    // designedVerdictText supplies the built-in wordings, which are Chinese here.
    const auto designed = [](const QString& key) { return designedVerdictText(key); };
    // The first list pairs each drawn stroke's index with its fault, the second holds the indices
    // of strokes not drawn, and the last number is the character's stroke count.
    WritingCheck allRight{{{0, StrokeFault::None}, {1, StrokeFault::None}}, {}, 2};
    EXPECT_EQ(writingVerdict(allRight, designed), QStringLiteral("2笔全部写对了，写得好！"));

    WritingCheck reversed{{{0, StrokeFault::None}, {1, StrokeFault::WrongDirection}}, {}, 2};
    EXPECT_EQ(writingVerdict(reversed, designed), QStringLiteral("2笔中写对了1笔；第2笔方向写反了。"));

    // A missing stroke is named by its place in the character.
    WritingCheck missing{{{0, StrokeFault::None}}, {1, 3}, 4};
    // Missing indices are zero-based, so index 1 is named as stroke 2, and only the first fault is
    // worded, so index 3 goes unmentioned.
    EXPECT_EQ(writingVerdict(missing, designed), QStringLiteral("4笔中写对了1笔；缺少第2笔。"));
}

} // namespace
