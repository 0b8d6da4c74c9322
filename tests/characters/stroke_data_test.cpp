/*
 * Checks StrokeData and strokeOutline against a fixture file and hand-built byte arrays. Each data
 * line holds a character, its outlines joined by "|" and its medians, all separated by tabs, and
 * median points are "x,y" pairs separated by single spaces. Loading flips y so that a file y
 * becomes 900 − y inside the stroke box, and find() looks characters up by whole string. A parse
 * error names the file and the line and leaves no characters behind, and load reports an
 * unreadable file through the same error string.
 */
#include "characters/stroke_data.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

// The fixture holds three characters, 十, 中 and 一, as the first test's counts and lookups show.
const QString Fixture = QStringLiteral(TONAVO_FIXTURES_DIR "/strokes/strokes.txt");

// The middle point along a polyline.
QPointF halfway(const QPolygonF& line)
{
    // pointAtPercent measures along the path's length, so this is the point half the polyline's
    // length in, not its middle vertex.
    QPainterPath path;
    path.addPolygon(line);
    return path.pointAtPercent(0.5);
}

} // namespace

TEST(StrokeData, ReadsTheCharactersIntoTheBoxWithYDown)
{
    QString error;
    const StrokeData data = StrokeData::load(Fixture, &error);
    EXPECT_EQ(error, QString());
    ASSERT_EQ(data.characters().size(), 3u);

    // find returns a pointer into data, or null when the character is absent.
    const CharacterStrokes* ten = data.find(QStringLiteral("十"));
    ASSERT_NE(ten, nullptr);
    ASSERT_EQ(ten->outlines.size(), 2u);
    ASSERT_EQ(ten->medians.size(), 2u);
    // The file's first point of the down stroke is (456, 811): near the top.
    EXPECT_EQ(ten->medians[1].front(), QPointF(456, 900 - 811));
    // Across left to right, then down top to bottom.
    EXPECT_LT(ten->medians[0].front().x(), ten->medians[0].back().x());
    // Y grows downward after the flip, so a top-to-bottom stroke has a smaller first y than last
    // y.
    EXPECT_LT(ten->medians[1].front().y(), ten->medians[1].back().y());

    // Outline and median turned alike: each median runs inside its own outline.
    for (const CharacterStrokes& character : data.characters()) {
        // Indexing medians by the outline index relies on loading refusing lines whose outline and
        // median counts differ.
        for (size_t i = 0; i < character.outlines.size(); ++i) {
            EXPECT_TRUE(character.outlines[i].contains(halfway(character.medians[i])))
                << qPrintable(character.character) << " stroke " << i + 1;
            // The box runs from the origin to StrokeBoxSize on both axes, so every flipped outline
            // must lie inside it.
            EXPECT_TRUE(QRectF(0, 0, StrokeBoxSize, StrokeBoxSize).contains(character.outlines[i].boundingRect()))
                << qPrintable(character.character) << " stroke " << i + 1;
        }
    }
    EXPECT_EQ(data.find(QStringLiteral("中"))->outlines.size(), 4u);
    EXPECT_EQ(data.find(QStringLiteral("一"))->outlines.size(), 1u);
}

TEST(StrokeData, FindsOnlyCharactersItHolds)
{
    const StrokeData data = StrokeData::load(Fixture);
    // An empty string, a two-character string and characters the fixture lacks must all miss, so
    // find matches neither prefixes nor parts of a string.
    for (const char* absent : {"二", "", "中十", "\xF0\xA0\x80\x80"})
        EXPECT_EQ(data.find(QString::fromUtf8(absent)), nullptr) << absent;
}

// Code point order, not code unit order: a character beyond the BMP comes
// after U+F900, though its first UTF-16 unit is smaller.
TEST(StrokeData, OrdersAndFindsCharactersBeyondTheBmpByCodePoint)
{
    // Every line reuses the same one-stroke outline and two-point median, so only the character
    // column differs between lines.
    const QByteArray strokes = "\tM 0 0 L 10 10 Z\t0,0 10,10\n";
    QString error;
    // parse refuses lines out of code point order, so an empty error here shows that 豈 followed by
    // 𠀀 counts as ascending.
    const StrokeData data = StrokeData::parse("中" + strokes + "豈" + strokes + "𠀀" + strokes, "s", &error);
    EXPECT_EQ(error, QString());
    for (const char* character : {"中", "豈", "𠀀"})
        EXPECT_NE(data.find(QString::fromUtf8(character)), nullptr) << character;
}

TEST(StrokeOutline, DrawsEveryCommandFlippedIntoTheBox)
{
    QString error;
    // M, L, Q, C and Z are drawn, both commas and spaces separate numbers, and "L9" needs no space
    // after its command; with the flip, y 900 maps to 0 and y −124 maps to 1024.
    const QPainterPath path = strokeOutline(u"M 0 900 L 1024,900 Q 0 0 10 -124 C 1 2 3 4 5.5 6 Z M 7 8 L9 10", &error);
    EXPECT_EQ(error, QString());
    using E = QPainterPath::ElementType;
    // A quadratic curve is kept as the cubic one it equals: its control
    // points lie two thirds of the way from each end to the quadratic one.
    const std::vector<std::pair<E, QPointF>> expected = {
        {E::MoveToElement, {0, 0}},         {E::LineToElement, {1024, 0}},     {E::CurveToElement, {1024.0 / 3, 600}},
        {E::CurveToDataElement, {10.0 / 3, 1024 - 248.0 / 3}},  {E::CurveToDataElement, {10, 1024}}, {E::CurveToElement, {1, 898}},
        {E::CurveToDataElement, {3, 896}},  {E::CurveToDataElement, {5.5, 894}}, {E::LineToElement, {0, 0}},
        {E::MoveToElement, {7, 892}},       {E::LineToElement, {9, 890}},
    };
    // Z adds a line back to the subpath's start (0,0) and the second M opens a new subpath, giving
    // eleven elements; for the Q, from (1024,0) with control (0,900) and end (10,1024), the first
    // cubic control is (1024 + 2/3·(0 − 1024), 2/3·900) = (1024/3, 600) and the second is (10 −
    // 20/3, 1024 − 248/3).
    ASSERT_EQ(path.elementCount(), int(expected.size()));
    for (int i = 0; i < path.elementCount(); ++i) {
        EXPECT_EQ(path.elementAt(i).type, expected[i].first) << i;
        EXPECT_EQ(QPointF(path.elementAt(i)), expected[i].second) << i;
    }
}

// Every way a line can be broken is refused with the file, the line and why;
// nothing of the file is kept.
TEST(StrokeData, RefusesAMalformedLineNamingIt)
{
    struct Case {
        const char* line;
        const char* why;
    };
    const Case cases[] = {
        {"二\tM 0 0 L 1 1 Z", "the line is not a character, its outlines and its medians"},
        {"二\tM 0 0 L 1 1 Z\t0,0 1,1\textra", "the line is not a character, its outlines and its medians"},
        {"二三\tM 0 0 L 1 1 Z\t0,0 1,1", "\"二三\" is not one character"},
        {"\tM 0 0 L 1 1 Z\t0,0 1,1", "\"\" is not one character"},
        {"二\tM 0 0 A 1 1 0 0 0 5 5 Z\t0,0 1,1", "outline 1: \"A\" is not one of the commands"},
        {"二\tm 0 0 l 1 1 z\t0,0 1,1", "outline 1: \"m\" is not one of the commands"},
        {"二\tL 0 0 L 1 1 Z\t0,0 1,1", "outline 1: the path does not start with M"},
        {"二\tM 0 0 L 1 1 Z|M 0 0 Q 1 1 2\t0,0 1,1|0,0 1,1", "outline 2: Q needs 4 numbers"},
        {"二\tM 0 0 L 1 1 2 2 Z\t0,0 1,1", "outline 1: \"2\" is not one of the commands"},
        {"二\tM 0 0 L 1e3 1 Z\t0,0 1,1", "outline 1: L needs 2 numbers"},
        {"二\tM 0 0 L 99999 1 Z\t0,0 1,1", "outline 1: L needs 2 numbers"},
        {"二\tM 0 0 L nan 1 Z\t0,0 1,1", "outline 1: L needs 2 numbers"},
        {"二\t\t0,0 1,1", "outline 1: the path draws nothing"},
        {"二\tM 0 0 L 1 1 Z\t0,0", "median 1: a median needs two points or more"},
        {"二\tM 0 0 L 1 1 Z\t0,0 1;1", "median 1: the median point \"1;1\" is not \"x,y\""},
        {"二\tM 0 0 L 1 1 Z\t0,0 1,1\r", "median 1: the median point \"1,1\r\" is not \"x,y\""},
        {"二\tM 0 0 L 1 1 Z\t0,0  1,1", "median 1: the median point \"\" is not \"x,y\""},
        {"二\tM 0 0 L 1 1 Z|M 0 0 L 1 1 Z\t0,0 1,1", "2 outlines but 1 medians"},
        {"一\tM 0 0 L 1 1 Z\t0,0 1,1", "\"一\" is out of code point order"},
        {"丁\tM 0 0 L 1 1 Z\t0,0 1,1", "\"丁\" is out of code point order"},
    };
    // 丁 comes first so the last two cases check a smaller character and a repeat of the same one.
    const QByteArray first = "丁\tM 0 0 L 1 1 Z\t0,0 1,1\n";
    for (const Case& c : cases) {
        QString error;
        const StrokeData data = StrokeData::parse(first + c.line + "\n", QStringLiteral("strokes.txt"), &error);
        // An empty result shows that the good first line is dropped along with the broken one.
        EXPECT_TRUE(data.characters().empty()) << c.line;
        EXPECT_TRUE(error.startsWith(QStringLiteral("\"strokes.txt\", line 2: ") + QString::fromUtf8(c.why)))
            << c.line << "\n" << qPrintable(error);
    }
}

TEST(StrokeData, RefusesAFileItCannotReadOrDecode)
{
    QString error;
    // A missing path yields no characters and an error that starts with the quoted path.
    EXPECT_TRUE(StrokeData::load(QStringLiteral("/no/such/strokes.txt"), &error).characters().empty());
    EXPECT_TRUE(error.startsWith(QStringLiteral("\"/no/such/strokes.txt\" cannot be read"))) << qPrintable(error);

    // Bytes that are not UTF-8 refuse the whole file with an error naming the file but no line.
    EXPECT_TRUE(StrokeData::parse("\xD6\xD0\tM 0 0 L 1 1 Z\t0,0 1,1\n", "gbk.txt", &error).characters().empty());
    EXPECT_EQ(error, QStringLiteral("\"gbk.txt\" is not UTF-8 text"));
}

TEST(StrokeData, AnEmptyFileHoldsNoCharacters)
{
    QString error;
    // Empty input is not an error: there are no characters and the error string stays empty.
    EXPECT_TRUE(StrokeData::parse({}, "empty.txt", &error).characters().empty());
    EXPECT_EQ(error, QString());
}
