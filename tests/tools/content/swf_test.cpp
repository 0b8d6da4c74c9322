#include "swf_format.h"
#include "swf_reader.h"
#include "swf_writer.h"
#include "support/qt_printers.h"

#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// 0.15 s of a 440 Hz tone at 22,050 Hz mono, encoded the way the recordings
// are (lame -m m --cbr -b 64 --noreplaygain): an info frame, then 8 frames
// of 576 samples holding the tone's 3,307 between the encoder's gaps.
QByteArray toneMp3()
{
    QFile file(QStringLiteral(TONAVO_FIXTURES_DIR "/swf/tone.mp3"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
constexpr quint32 kToneSamples = 3307;

QPainterPath squareWithHole()
{
    QPainterPath path;
    path.addRect(10, 10, 80, 80);
    path.addEllipse(QPointF(50, 50), 20, 20);
    return path;
}

// A movie with every kind of character and every display list change.
QByteArray everyFeatureMovie()
{
    swf::MovieWriter movie(QSize(200, 150), 12, QColor(255, 255, 240));
    const quint16 shape = movie.defineShape(squareWithHole(), QColor(200, 0, 0), swf::LineStyle{2, Qt::blue});
    QPainterPath line;
    line.moveTo(0, 75);
    line.cubicTo(50, 0, 150, 150, 200, 75);
    const quint16 curve = movie.defineShape(line, std::nullopt, swf::LineStyle{1.5, QColor(0, 0, 0, 128)});
    const quint16 text = movie.defineText(QStringLiteral("中文 Aa"), QFont(QStringLiteral("Noto Sans CJK SC"), 24),
                                          Qt::black, QPointF(10, 140));
    QImage picture(16, 8, QImage::Format_ARGB32);
    picture.fill(QColor(0, 128, 255, 100));
    const quint16 bitmap = movie.defineBitmap(picture);
    const quint16 sound = movie.defineSound(toneMp3());

    movie.startSound(sound);
    movie.place(shape, 1);
    movie.place(bitmap, 2, QTransform(0.7, 0.7, -0.7, 0.7, 100, 20));
    movie.place(curve, 3, {}, 4); // masks depth 4
    movie.place(text, 4);
    movie.showFrame();
    movie.move(1, QTransform::fromTranslate(-5.5, 3.25));
    movie.replace(text, 2, QTransform::fromScale(0.5, 0.5));
    movie.showFrame();
    movie.remove(4);
    movie.showFrame();
    movie.goToAndPlay(1);
    return movie.finish(); // a last frame, never shown, for the loop
}

// The movie with its body inflated ("FWS"), so a test can damage its tags.
QByteArray uncompressed(const QByteArray& movie)
{
    const quint32 length = qFromLittleEndian<quint32>(movie.constData() + 4);
    QByteArray sized(4, '\0');
    qToBigEndian(length - 8, sized.data());
    return "FWS" + movie.mid(3, 5) + qUncompress(sized + movie.mid(8));
}

// Where the first tag of `code` starts in an uncompressed movie.
qsizetype tagAt(const QByteArray& fws, int code)
{
    const int rectBits = uchar(fws[8]) >> 3;
    qsizetype at = 8 + (5 + 4 * rectBits + 7) / 8 + 4;
    while (at + 2 <= fws.size()) {
        const int header = qFromLittleEndian<quint16>(fws.constData() + at);
        qsizetype length = header & 0x3f, bodyAt = at + 2;
        if (length == 0x3f) {
            length = qFromLittleEndian<quint32>(fws.constData() + bodyAt);
            bodyAt += 4;
        }
        if (header >> 6 == code)
            return at;
        at = bodyAt + length;
    }
    return -1;
}

TEST(Swf, AMovieWithEveryFeatureReadsBackAsWrittenAndTheSameTwice)
{
    const QByteArray bytes = everyFeatureMovie();
    EXPECT_EQ(bytes, everyFeatureMovie());
    EXPECT_EQ(bytes.left(4), QByteArray("CWS\x0a"));

    const swf::MovieReading reading = swf::readMovie(bytes);
    ASSERT_TRUE(reading.ok()) << reading.error.toStdString();
    const swf::MovieSummary& movie = reading.movie;
    EXPECT_TRUE(movie.compressed);
    EXPECT_EQ(movie.stage, QSizeF(200, 150));
    EXPECT_EQ(movie.frameRate, 12);
    EXPECT_EQ(movie.frameCount, 4);
    // Shapes: the square, the curve, the text and the bitmap's rectangle.
    const QMap<int, int> expectedCounts{
        {swf::FileAttributes, 1}, {swf::SetBackgroundColor, 1}, {swf::DefineShape3, 4}, {swf::DefineBitsLossless2, 1},
        {swf::DefineSound, 1},    {swf::StartSound, 1},         {swf::PlaceObject2, 6}, {swf::RemoveObject2, 1},
        {swf::ShowFrame, 4},      {swf::DoAction, 1},           {swf::End, 1}};
    EXPECT_EQ(movie.tagCounts, expectedCounts);
    EXPECT_EQ(movie.definedIds, (QList<quint16>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(movie.soundSamples, (QMap<quint16, quint32>{{6, kToneSamples}}));
}

// What a fill-side fault shows: a hole filled in, a shape left empty, an
// overlap cut out. The path is drawn by its own fill rule, the movie's
// shape as the reader renders it, its layers by `rule`; they may differ
// only along the edges.
int pixelsDiffering(const QPainterPath& expected, const QList<QPainterPath>& layers, Qt::FillRule rule)
{
    const auto render = [](const QList<QPainterPath>& paths) {
        QImage image(120, 120, QImage::Format_Grayscale8);
        image.fill(0);
        QPainter painter(&image);
        for (const QPainterPath& path : paths)
            painter.fillPath(path, Qt::white);
        return image;
    };
    QList<QPainterPath> drawn = layers;
    for (QPainterPath& layer : drawn)
        layer.setFillRule(rule);
    const QImage a = render({expected}), b = render(drawn);
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixelColor(x, y) != b.pixelColor(x, y);
    return differing;
}

QPainterPath reversed(const QPainterPath& path)
{
    QPainterPath result = path.toReversed();
    result.setFillRule(path.fillRule());
    return result;
}

TEST(Swf, ShapesFillWhatThePathFillsWhicheverWayItsContoursWind)
{
    QPainterPath sameWay; // both contours clockwise: a hole only by the odd-even rule
    sameWay.addRect(10, 10, 80, 80);
    sameWay.addRect(30, 30, 40, 40);
    QPainterPath nested = squareWithHole(); // and an island in the hole
    nested.addRect(45, 45, 10, 10);
    QPainterPath glyphs;
    glyphs.addText(QPointF(5, 90), QFont(QStringLiteral("Noto Sans CJK SC"), 60), QStringLiteral("回8"));

    QPainterPath sameWayWinding = sameWay;
    sameWayWinding.setFillRule(Qt::WindingFill);
    QPainterPath overlapping; // strokes laid over each other, each winding its own way
    overlapping.setFillRule(Qt::WindingFill);
    overlapping.addRect(10, 40, 100, 20);
    overlapping.addEllipse(QPointF(60, 50), 15, 45);
    overlapping.addPath(reversed(squareWithHole()).translated(40, 10));
    QPainterPath strokes; // a character's strokes: crossing, all the same way round
    strokes.setFillRule(Qt::WindingFill);
    strokes.addRect(10, 50, 100, 15);
    strokes.addRect(50, 10, 15, 100);
    strokes.addEllipse(QPointF(60, 60), 40, 25);
    QPainterPath star; // crossing itself: the middle is a hole by odd-even only
    star.moveTo(60, 5);
    for (int i = 1; i <= 5; ++i)
        star.lineTo(60 + 55 * std::sin(i * 4 * M_PI / 5), 60 - 55 * std::cos(i * 4 * M_PI / 5));
    QPainterPath windingStar = star;
    windingStar.setFillRule(Qt::WindingFill);
    const std::pair<const char*, QPainterPath> cases[] = {
        {"hole, odd-even", squareWithHole()},
        {"hole, reversed", reversed(squareWithHole())},
        {"same winding, odd-even", sameWay},
        {"same winding, winding rule fills all", sameWayWinding},
        {"island in a hole", nested},
        {"glyphs", glyphs},
        {"overlapping, winding rule", overlapping},
        {"strokes", strokes},
        {"star, odd-even", star},
        {"star, winding rule", windingStar},
    };
    for (const auto& [name, path] : cases) {
        SCOPED_TRACE(name);
        swf::MovieWriter writer(QSize(120, 120), 1, Qt::white);
        const quint16 id = writer.defineShape(path, Qt::black);
        const swf::MovieReading reading = swf::readMovie(writer.finish());
        ASSERT_TRUE(reading.ok()) << reading.error.toStdString();
        // Players fill by the edges' sides, which edges that agree make the
        // same area under both rules.
        const QList<QPainterPath> layers = reading.movie.shapeFills.value(id);
        EXPECT_LT(pixelsDiffering(path, layers, Qt::WindingFill), 40);
        EXPECT_LT(pixelsDiffering(path, layers, Qt::OddEvenFill), 40);
    }
}

TEST(Swf, StrokesLaidOverEachOtherKeepTheirCurves)
{
    // Resolving the crossings would flatten the curves into many lines.
    const auto movieSize = [](QPointF secondCentre) {
        QPainterPath strokes;
        strokes.setFillRule(Qt::WindingFill);
        strokes.addEllipse(QPointF(50, 50), 40, 10);
        strokes.addEllipse(secondCentre, 10, 40);
        swf::MovieWriter writer(QSize(200, 100), 1, Qt::white);
        writer.defineShape(strokes, Qt::black);
        return writer.finish().size();
    };
    EXPECT_LT(movieSize({50, 50}), movieSize({150, 50}) + 20);
}

TEST(Swf, DamagedMoviesAreRefusedSayingWhatIsWrong)
{
    const QByteArray good = everyFeatureMovie();
    const QByteArray fws = uncompressed(good);
    ASSERT_TRUE(swf::readMovie(fws).ok()) << swf::readMovie(fws).error.toStdString();

    const auto patched = [&](qsizetype at, QByteArray bytes) { return QByteArray(fws).replace(at, bytes.size(), bytes); };
    const auto withLength = [](QByteArray movie, quint32 length) {
        qToLittleEndian(length, movie.data() + 4);
        return movie;
    };
    const qsizetype place = tagAt(fws, swf::PlaceObject2), show = tagAt(fws, swf::ShowFrame);
    const qsizetype frameCountAt = tagAt(fws, swf::FileAttributes) - 2; // the header's last field

    const std::pair<QByteArray, const char*> cases[] = {
        {good.left(5), "too short for a movie header"},
        {"GIF89a" + good.mid(6), "does not start as a movie"},
        {good.left(40), "cut off"},
        {good.left(good.size() - 3), "cut off"},
        {withLength(good, quint32(fws.size() - 1)), "more than the header's length"},
        {withLength(fws, quint32(fws.size() + 1)), "the movie holds"},
        {withLength(fws.left(fws.size() - 2), quint32(fws.size() - 2)), "without an End tag"},
        {withLength(fws.left(show + 1), quint32(show + 1)), "without an End tag"},
        {patched(fws.size() - 2, QByteArray::fromHex("0400")), "runs 4 bytes past the end"},
        {patched(place + 5, QByteArray::fromHex("6300")), "uses character 99 before it is defined"},
        {patched(place + 5, QByteArray::fromHex("0600")), "character 6, which is of another kind"},
        {patched(frameCountAt, QByteArray::fromHex("0200")), "header says 2 frames, the movie shows 4"},
        {patched(tagAt(fws, swf::RemoveObject2) + 2, QByteArray::fromHex("0900")), "removes depth 9"},
        {patched(tagAt(fws, swf::DoAction) + 2 + 3, QByteArray::fromHex("0400")), "goes to frame 4 (from 0) of a movie of 4"},
        {patched(tagAt(fws, swf::DoAction) + 2 + 1, QByteArray::fromHex("0500")), "ends at byte"},
        {patched(tagAt(fws, swf::DoAction) + 2 + 5, QByteArray::fromHex("00")), "1 bytes after the end of its actions"},
        {patched(tagAt(fws, swf::DefineSound) + 6 + 3 + 2, QByteArray::fromHex("01")), "frames hold 4608"},
    };
    for (const auto& [movie, error] : cases) {
        SCOPED_TRACE(error);
        const swf::MovieReading reading = swf::readMovie(movie);
        EXPECT_FALSE(reading.ok());
        EXPECT_TRUE(reading.error.contains(QString::fromUtf8(error))) << reading.error.toStdString();
    }
}

TEST(Swf, TheWriterRefusesSoundsAMovieCannotCarry)
{
    const QByteArray tone = toneMp3();
    QByteArray stereo = tone, otherRate = tone;
    stereo[3] = char(uchar(stereo[3]) & 0x3f);       // the first frame's channel mode: stereo
    otherRate[2] = char(uchar(otherRate[2]) | 0x04); // 24,000 Hz
    const std::pair<QByteArray, const char*> cases[] = {
        {stereo, "stereo"},
        {otherRate, "24000 Hz"},
        {tone.left(tone.size() - 10), "cut off"},
        {"RIFF" + tone, "not MP3 data at byte 0"},
        {QByteArray(), "no MP3 frames"},
    };
    for (const auto& [mp3, error] : cases) {
        SCOPED_TRACE(error);
        swf::MovieWriter movie(QSize(10, 10), 1, Qt::white);
        try {
            movie.defineSound(mp3);
            ADD_FAILURE() << "accepted";
        } catch (const swf::WriteError& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(error))) << e.what();
        }
    }
}

} // namespace
