/*
 * Builds stroke-order movies from character stroke outlines and an optional MP3 recording, then
 * reads them back with swf::readMovie to check them. The tests check running time against the
 * stroke count and the sound and action tags. They also check the size limit, that identical input
 * gives identical bytes, and how each stroke's masks grow. The shapes helper lines up the shape
 * fills in definition order, so a test can pick out the grid, the faint character and each
 * stroke's ink and masks by index.
 */
#include "stroke_movies.h"
#include "swf_format.h"
#include "swf_reader.h"
#include "support/qt_printers.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

const CharacterStrokes& fixture(const char* character)
{
    // The stroke data is loaded once, on the first call, and shared by every later call.
    static const StrokeData data = StrokeData::load(QStringLiteral(TONAVO_FIXTURES_DIR "/strokes/strokes.txt"));
    return *data.find(QString::fromUtf8(character));
}

QByteArray fixtureMp3()
{
    QFile file(QStringLiteral(TONAVO_FIXTURES_DIR "/swf/tone.mp3"));
    // If the file cannot be opened, this returns an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

constexpr int DoAction = 12;

// The filled areas of a movie's shapes in the order they were defined: the
// grid's border and midlines (lines only, so empty), the faint character,
// then each stroke's ink followed by its growing masks.
QList<QPainterPath> shapes(const swf::MovieSummary& movie)
{
    QList<QPainterPath> fills;
    // Sounds are skipped so that indexes count shapes only. Each shape's layers are merged under
    // the winding rule, and a shape with no fills stays as an empty path so the positions still
    // match definition order.
    for (quint16 id : movie.definedIds) {
        if (movie.soundSamples.contains(id))
            continue;
        QPainterPath fill;
        fill.setFillRule(Qt::WindingFill);
        for (const QPainterPath& layer : movie.shapeFills.value(id))
            fill.addPath(layer);
        fills.append(fill);
    }
    return fills;
}

} // namespace

TEST(StrokeOrderMovie, WritesEachStrokeInTimeWithTheRecordingOnce)
{
    for (const char* character : {"十", "中"}) {
        const CharacterStrokes& strokes = fixture(character);
        const QByteArray movie = strokeOrderMovie({strokes}, fixtureMp3());
        const swf::MovieReading reading = swf::readMovie(movie);
        ASSERT_TRUE(reading.ok()) << qPrintable(reading.error);
        const swf::MovieSummary& summary = reading.movie;
        EXPECT_EQ(summary.stage, QSizeF(352, 328));

        // About half a second a stroke, short pauses, about two seconds held.
        const double seconds = summary.frameCount / summary.frameRate;
        const double n = double(strokes.outlines.size());
        // For 十, with n = 2, the time must fall between 0.45·2 + 0.1·1 + 1.8 = 2.8 s and 0.6·2 +
        // 0.3·1 + 2.5 = 4.0 s.
        EXPECT_GE(seconds, 0.45 * n + 0.1 * (n - 1) + 1.8) << character;
        EXPECT_LE(seconds, 0.6 * n + 0.3 * (n - 1) + 2.5) << character;
        EXPECT_EQ(summary.frameCount, strokeOrderFrameCount({strokes}));

        EXPECT_EQ(summary.tagCounts.value(swf::DefineSound), 1) << character;
        EXPECT_EQ(summary.tagCounts.value(swf::StartSound), 1) << character;
        EXPECT_EQ(summary.tagCounts.value(DoAction), 1) << character << ": the loop skips the first frame";
        EXPECT_LT(movie.size(), 8 * 1024) << character;
        // Building the movie again from the same input must give the same bytes.
        EXPECT_EQ(strokeOrderMovie({strokes}, fixtureMp3()), movie) << character;
    }
}

// 十: the first stroke grows left to right, the second top to bottom; each
// mask holds the one before it.
TEST(StrokeOrderMovie, GrowsEachStrokeInItsWritingDirection)
{
    const swf::MovieSummary movie = swf::readMovie(strokeOrderMovie({fixture("十")}, {})).movie;
    const QList<QPainterPath> fills = shapes(movie);
    const int masks = strokeMovie::GrowFrames;
    // There are three leading shapes, then, for each of the two strokes, one ink shape followed by
    // GrowFrames masks.
    ASSERT_EQ(fills.size(), 3 + 2 * (1 + masks));
    for (int stroke = 0; stroke < 2; ++stroke) {
        const QPainterPath ink = fills[3 + stroke * (1 + masks)];
        QRectF before;
        for (int m = 1; m <= masks; ++m) {
            const QRectF grown = fills[3 + stroke * (1 + masks) + m].boundingRect();
            if (m > 1) {
                // Shrinking the earlier mask by one unit on each side allows for edge rounding.
                // Each mask must also reach more than a unit further right on the first stroke, or
                // further down on the second.
                EXPECT_TRUE(grown.contains(before.adjusted(1, 1, -1, -1))) << stroke << " " << m;
                if (stroke == 0)
                    EXPECT_GT(grown.right(), before.right() + 1) << m;
                else
                    EXPECT_GT(grown.bottom(), before.bottom() + 1) << m;
            }
            before = grown;
        }
        // The last mask covers the stroke's median from end to end.
        const QRectF inkBounds = ink.boundingRect();
        // The two-unit margin allows for the final mask ending a little short of the ink's centre.
        EXPECT_TRUE(before.adjusted(-2, -2, 2, 2).contains(inkBounds.center())) << stroke;
    }
}

TEST(StrokeOrderMovie, WritesAWordSideBySideInOneGridEach)
{
    const std::vector<CharacterStrokes> word = {fixture("中"), fixture("十")};
    const swf::MovieReading reading = swf::readMovie(strokeOrderMovie(word, fixtureMp3()));
    ASSERT_TRUE(reading.ok()) << qPrintable(reading.error);
    EXPECT_EQ(reading.movie.frameCount, strokeOrderFrameCount(word));
    // Adding 十 must make the movie longer than 中 alone by more than its two strokes' growing
    // frames.
    EXPECT_GT(reading.movie.frameCount, strokeOrderFrameCount({fixture("中")}) + 2 * strokeMovie::GrowFrames);
    // Shape 2 is the faint characters. Reaching more than 100 units either side of 176, the middle
    // of the 352-wide stage, shows that both characters are laid out across it.
    const QRectF faint = shapes(reading.movie)[2].boundingRect();
    EXPECT_LT(faint.left(), 176 - 100);
    EXPECT_GT(faint.right(), 176 + 100);
    // The whole word plays its recording once, not once for each character.
    EXPECT_EQ(reading.movie.tagCounts.value(swf::StartSound), 1);
}
