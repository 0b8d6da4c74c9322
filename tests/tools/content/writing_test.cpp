#include "stroke_source.h"
#include "writing_lessons.h"

#include "platform/errors/app_error.h"
#include "support/error_of.h"
#include "support/qt_printers.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// Ten lessons: the start list, then nine of two characters each.
QStringList tenLessons()
{
    QStringList lines = {FirstWritingLesson};
    const QString rest = QStringLiteral("人口日月火土女子手心目田白石禾鸟羊竹");
    for (int i = 0; i < 9; ++i)
        lines.append(rest.mid(2 * i, 2));
    return lines;
}

} // namespace

TEST(WritingLessons, ReadTenLessonsPastCommentsAndBlankLines)
{
    const QList<WritingLesson> lessons =
        parseWritingLessons(QStringLiteral("# lessons\n\n") + tenLessons().join(u'\n'), QStringLiteral("lessons.txt"));
    ASSERT_EQ(lessons.size(), 10);
    EXPECT_EQ(lessons[0].characters, FirstWritingLesson);
    EXPECT_EQ(lessons[9].line, 12);
    EXPECT_EQ(lessons[9].characters, QStringLiteral("羊竹"));
}

TEST(WritingLessons, RefuseAFileThePageCannotUseNamingTheLine)
{
    struct Case {
        const char* why;
        std::function<void(QStringList&)> change;
        const char* error;
    };
    const Case cases[] = {
        {"start list changed", [](QStringList& l) { l[0].remove(0, 1); },
         "lessons.txt line 1: the first lesson must be the start list"},
        {"a character twice", [](QStringList& l) { l[5] += u'人'; }, "lessons.txt line 6: 人 is taught on line 2 already"},
        {"a space between characters", [](QStringList& l) { l[3] = QStringLiteral("火 土"); },
         "lessons.txt line 4: \" \" is not a Chinese character"},
        {"a letter", [](QStringList& l) { l[3] += u'a'; }, "lessons.txt line 4: \"a\" is not a Chinese character"},
        {"eleven lessons", [](QStringList& l) { l.append(QStringLiteral("米")); },
         "lessons.txt line 11: more than 10 lessons"},
        {"nine lessons", [](QStringList& l) { l.removeLast(); }, "lessons.txt: 9 lessons, not 10"},
    };
    for (const Case& c : cases) {
        QStringList lines = tenLessons();
        c.change(lines);
        const QString error = errorOf([&] { parseWritingLessons(lines.join(u'\n'), QStringLiteral("lessons.txt")); });
        EXPECT_TRUE(error.startsWith(QString::fromUtf8(c.error))) << c.why << ": " << qPrintable(error);
    }
}

// Each character but 一 has one fault; 下 and 夏 read alike.
TEST(WritingLessons, NameEveryCharacterThePageCouldNotPlayRight)
{
    QByteArray strokeLines;
    for (const char* c : {"一", "丁", "七", "万", "三", "下", "夏"})
        strokeLines += QByteArray(c) + "\tM 0 0 L 9 9 Z\t0,0 9,9\n";
    const StrokeData strokes = StrokeData::parse(strokeLines, QStringLiteral("strokes.txt"));
    ASSERT_EQ(strokes.characters().size(), 7u);
    const QSet<QString> recorded = {QStringLiteral("yi1"), QStringLiteral("wan4"), QStringLiteral("san1"),
                                    QStringLiteral("xia4"), QStringLiteral("shang4")};
    LessonReferences references{
        QStringLiteral("一 七 万 丁 上 下 夏"),
        // 丁's stem ends outside the page's window of ten code units.
        QStringLiteral("一yi1 七qi1 万wan4 三san1 上shang4 下xia4 夏xia4 丁dingding1 "),
        [&recorded](const QString& stem) { return recorded.contains(stem); },
        {{u'一', QStringLiteral("1")}, {u'七', QStringLiteral("1")}, {u'万', QStringLiteral("3 4")},
         {u'三', QStringLiteral("1")}, {u'上', QStringLiteral("1")}, {u'下', QStringLiteral("1")},
         {u'夏', QStringLiteral("1")}, {u'丁', QStringLiteral("1")}},
        &strokes,
    };
    const QStringList problems = lessonProblems({{3, QStringLiteral("一七万三上丁下夏")}}, references, QStringLiteral("l.txt"));
    const QStringList expected = {
        QStringLiteral("l.txt line 3: 七 has no recording of its stem \"qi1\""),
        QStringLiteral("l.txt line 3: 万 has 1 strokes, but Unihan counts 3"),
        QStringLiteral("l.txt line 3: 三 is not one of the 3500 common characters"),
        QStringLiteral("l.txt line 3: 上 has no stroke data"),
        QStringLiteral("l.txt line 3: 丁 has no recording stem within its window of the word table"),
        QStringLiteral("l.txt line 3: 夏 reads xia4 as 下 does, so the page would play the same movie for both"),
    };
    EXPECT_EQ(problems, expected);
}

TEST(WritingLessons, StemIsWhatThePageFindsWithinItsWindow)
{
    const QString table = QStringLiteral("中zhong1 国guo2 长zhuangzhuang4 ");
    EXPECT_EQ(writingStem(table, u'中'), QStringLiteral("zhong1"));
    EXPECT_EQ(writingStem(table, u'国'), QStringLiteral("guo2"));
    EXPECT_EQ(writingStem(table, u'长'), QString()); // the space is the 14th code unit
    EXPECT_EQ(writingStem(table, u'人'), QString());
    EXPECT_EQ(writingMoviePath(QStringLiteral("zhong1"), 0), QStringLiteral("data/swf/zhong1_0.swf"));
}

// What the source gives comes out in strokes.txt as the program reads it:
// in code point order, medians rounded to whole units.
TEST(StrokeSource, WritesTheFileTheProgramReads)
{
    const SourceStrokes ten = parseSourceStrokes(
        R"({"strokes": ["M 100 500 L 900 500 L 900 450 Z", "M 500 800 Q 520 300 500 -100 L 480 -100 Z"],
            "medians": [[[100, 475], [900.4, 474.5]], [[510, 800], [500, -100]]], "radStrokes": [0]})",
        QStringLiteral("十"), QStringLiteral("十.json"));
    const SourceStrokes one =
        parseSourceStrokes(R"({"strokes": ["M 0 0 L 9 9 Z"], "medians": [[[0, 0], [9, 9]]]})", QStringLiteral("一"),
                           QStringLiteral("一.json"));
    QString error;
    const StrokeData data = StrokeData::parse(strokeDataFile({ten, one}), QStringLiteral("strokes.txt"), &error);
    EXPECT_EQ(error, QString());
    ASSERT_EQ(data.characters().size(), 2u);
    EXPECT_EQ(data.characters()[0].character, QStringLiteral("一"));
    const CharacterStrokes& read = data.characters()[1];
    EXPECT_EQ(read.outlines.size(), 2u);
    EXPECT_EQ(read.medians[0], (QPolygonF{QPointF(100, 900 - 475), QPointF(900, 900 - 475)}));
    EXPECT_EQ(read.medians[1].back(), QPointF(500, 1000));
}

TEST(StrokeSource, RefusesAFileOfAnotherShapeNamingIt)
{
    struct Case {
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {"not json", "十.json: not a JSON object"},
        {R"({"strokes": ["M 0 0 L 9 9 Z"], "medians": []})", "十.json: 1 strokes but 0 medians"},
        {R"({"strokes": [], "medians": []})", "十.json: 0 strokes but 0 medians"},
        {R"({"strokes": ["M 0 0 L 9 9 Z|M 1 1"], "medians": [[[0, 0], [9, 9]]]})", "十.json: stroke 1 is not SVG path data"},
        {R"({"strokes": [7], "medians": [[[0, 0], [9, 9]]]})", "十.json: stroke 1 is not SVG path data"},
        {R"({"strokes": ["M 0 0 L 9 9 Z"], "medians": [[[0, 0]]]})", "十.json: median 1 is not a list of two points"},
        {R"({"strokes": ["M 0 0 L 9 9 Z"], "medians": [[[0, 0], [9, "9"]]]})", "十.json: median 1 is not a list"},
    };
    for (const Case& c : cases) {
        const QString error =
            errorOf([&] { parseSourceStrokes(QByteArray(c.json), QStringLiteral("十"), QStringLiteral("十.json")); });
        EXPECT_TRUE(error.startsWith(QString::fromUtf8(c.error))) << c.json << "\n" << qPrintable(error);
    }
}
