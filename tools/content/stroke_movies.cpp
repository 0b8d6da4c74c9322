#include "stroke_movies.h"

#include "swf_format.h"
#include "swf_writer.h"

#include "platform/errors/app_error.h"

#include <QPainterPathStroker>
#include <QtEndian>

#include <algorithm>
#include <cmath>

using namespace strokeMovie;

namespace {

const QColor Background = Qt::white;
const QColor GridColour(208, 48, 48);
const QColor FaintColour(221, 221, 221);
const QColor InkColour(24, 24, 24);

constexpr double Margin = 8;     // stage pixels around the grids
constexpr double Gap = 8;        // between two grids
constexpr double Inset = 0.05;   // of a grid's side, between it and the character's box
constexpr double DashLength = 6; // the midlines' dashes and gaps
constexpr double DashGap = 4;
// Wider than any stroke, so the growing part covers the stroke's whole
// width; its square ends reach past the median's ends to the stroke's tips.
constexpr double MaskWidth = 150; // box units

constexpr int BorderDepth = 1;
constexpr int MidlineDepth = 2;
constexpr int FaintDepth = 3;
// Stroke i has its mask at FirstStrokeDepth + 2i and its ink just above.
constexpr int FirstStrokeDepth = 10;

// The grid squares, side by side and centred, one a character.
std::vector<QRectF> gridCells(int count, QSize stage)
{
    const double side = std::min(stage.height() - 2 * Margin, (stage.width() - 2 * Margin - (count - 1) * Gap) / count);
    const double width = count * side + (count - 1) * Gap;
    const double left = (stage.width() - width) / 2;
    const double top = (stage.height() - side) / 2;
    std::vector<QRectF> cells;
    for (int i = 0; i < count; ++i)
        cells.emplace_back(left + i * (side + Gap), top, side, side);
    return cells;
}

// From the character's box into its grid square.
QTransform boxToCell(const QRectF& cell)
{
    const double scale = cell.width() * (1 - 2 * Inset) / StrokeBoxSize;
    return QTransform::fromScale(scale, scale) * QTransform::fromTranslate(cell.left() + cell.width() * Inset,
                                                                           cell.top() + cell.height() * Inset);
}

void addDashes(QPainterPath& path, QPointF from, QPointF to)
{
    const double length = QLineF(from, to).length();
    for (double at = 0; at < length; at += DashLength + DashGap) {
        path.moveTo(from + (to - from) * (at / length));
        path.lineTo(from + (to - from) * (std::min(at + DashLength, length) / length));
    }
}

QPainterPath gridBorders(const std::vector<QRectF>& cells)
{
    QPainterPath borders;
    for (const QRectF& cell : cells)
        borders.addRect(cell);
    return borders;
}

QPainterPath gridMidlines(const std::vector<QRectF>& cells)
{
    QPainterPath dashes;
    for (const QRectF& cell : cells) {
        addDashes(dashes, {cell.left(), cell.center().y()}, {cell.right(), cell.center().y()});
        addDashes(dashes, {cell.center().x(), cell.top()}, {cell.center().x(), cell.bottom()});
    }
    return dashes;
}

// One stroke placed in its grid.
struct Stroke {
    QPainterPath outline;
    QPolygonF median;
    double maskWidth = 0;
};

std::vector<Stroke> strokesInCells(const std::vector<CharacterStrokes>& characters, const std::vector<QRectF>& cells)
{
    std::vector<Stroke> strokes;
    for (size_t c = 0; c < characters.size(); ++c) {
        const QTransform toCell = boxToCell(cells[c]);
        for (size_t i = 0; i < characters[c].outlines.size(); ++i)
            strokes.push_back({toCell.map(characters[c].outlines[i]), toCell.map(characters[c].medians[i]),
                               MaskWidth * toCell.m11()});
    }
    return strokes;
}

// The first `fraction` of a polyline's length.
QPolygonF leadingPart(const QPolygonF& line, double fraction)
{
    double total = 0;
    for (qsizetype i = 1; i < line.size(); ++i)
        total += QLineF(line[i - 1], line[i]).length();
    double left = total * fraction;
    QPolygonF part{line.front()};
    for (qsizetype i = 1; i < line.size() && left > 0; ++i) {
        const QLineF segment(line[i - 1], line[i]);
        const double taken = std::min(left, segment.length());
        part.append(segment.pointAt(segment.length() > 0 ? taken / segment.length() : 1));
        left -= taken;
    }
    if (part.size() == 1)
        part.append(line.front()); // a dot, which the square cap still shows
    return part;
}

// The area of the stroke written so far: a wide band along the median's
// first part, as one outline without overlaps.
QPainterPath growingMask(const Stroke& stroke, double fraction)
{
    QPainterPathStroker stroker;
    stroker.setWidth(stroke.maskWidth);
    stroker.setCapStyle(Qt::SquareCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    QPainterPath line;
    line.addPolygon(leadingPart(stroke.median, fraction));
    return stroker.createStroke(line).simplified();
}

QPainterPath wholeOf(const std::vector<Stroke>& strokes)
{
    QPainterPath whole;
    whole.setFillRule(Qt::WindingFill);
    for (const Stroke& stroke : strokes)
        whole.addPath(stroke.outline);
    return whole;
}

// The movie's last frame goes on at its second: the first frame, which
// starts the recording, plays once. The writer has no actions, so the one
// action (go to frame 2 and play) is put into the finished movie's last
// frame, before its ShowFrame.
QByteArray playingOnFromSecondFrame(const QByteArray& movie)
{
    const quint32 length = qFromLittleEndian<quint32>(movie.constData() + 4);
    QByteArray sized(4, '\0');
    qToBigEndian<quint32>(length - 8, sized.data());
    QByteArray body = qUncompress(sized + movie.mid(8));

    const int rectBits = uchar(body[0]) >> 3;
    qsizetype at = (5 + 4 * rectBits + 7) / 8 + 4; // past the stage, frame rate and count
    qsizetype lastShowFrame = -1;
    while (at + 2 <= body.size()) {
        const quint16 header = qFromLittleEndian<quint16>(body.constData() + at);
        qsizetype size = header & 0x3F;
        qsizetype headerSize = 2;
        if (size == 0x3F) {
            size = qFromLittleEndian<quint32>(body.constData() + at + 2);
            headerSize = 6;
        }
        if (header >> 6 == swf::ShowFrame)
            lastShowFrame = at;
        at += headerSize + size;
    }
    // DoAction: ActionGotoFrame 1 (frames count from 0), ActionPlay, end.
    static const QByteArray doAction = QByteArray::fromHex("0703" "81020001" "00" "06" "00");
    body.insert(lastShowFrame, doAction);

    QByteArray compressed = qCompress(body, 9).mid(4);
    QByteArray header = movie.left(8);
    qToLittleEndian<quint32>(quint32(8 + body.size()), header.data() + 4);
    return header + compressed;
}

class MovieBuilder {
public:
    MovieBuilder(const std::vector<CharacterStrokes>& characters, QSize stage)
        : m_movie(stage, FramesPerSecond, Background), m_cells(gridCells(int(characters.size()), stage)),
          m_strokes(strokesInCells(characters, m_cells))
    {
    }

    QByteArray build(const QByteArray& mp3)
    {
        m_movie.place(m_movie.defineShape(gridBorders(m_cells), std::nullopt, swf::LineStyle{2, GridColour}), BorderDepth);
        m_movie.place(m_movie.defineShape(gridMidlines(m_cells), std::nullopt, swf::LineStyle{1, GridColour}),
                      MidlineDepth);
        m_movie.place(m_movie.defineShape(wholeOf(m_strokes), FaintColour), FaintDepth);
        if (!mp3.isEmpty())
            m_movie.startSound(m_movie.defineSound(mp3));
        showFrames(LeadFrames);
        for (size_t i = 0; i < m_strokes.size(); ++i) {
            grow(int(i));
            showFrames(i + 1 < m_strokes.size() ? PauseFrames : HoldFrames);
        }
        for (size_t i = 0; i < m_strokes.size(); ++i)
            m_movie.remove(inkDepth(int(i)));
        m_movie.showFrame();
        return playingOnFromSecondFrame(m_movie.finish());
    }

private:
    static int maskDepth(int stroke) { return FirstStrokeDepth + 2 * stroke; }
    static int inkDepth(int stroke) { return maskDepth(stroke) + 1; }

    void showFrames(int count)
    {
        for (int i = 0; i < count; ++i)
            m_movie.showFrame();
    }

    // The stroke's ink under a mask that grows frame by frame; at the end
    // the mask goes and the whole stroke shows.
    void grow(int stroke)
    {
        const Stroke& s = m_strokes[size_t(stroke)];
        m_movie.place(m_movie.defineShape(s.outline, InkColour), inkDepth(stroke));
        for (int frame = 1; frame <= GrowFrames; ++frame) {
            if (frame > 1)
                m_movie.remove(maskDepth(stroke));
            const quint16 mask = m_movie.defineShape(growingMask(s, double(frame) / GrowFrames), InkColour);
            m_movie.place(mask, maskDepth(stroke), {}, inkDepth(stroke));
            m_movie.showFrame();
        }
        m_movie.remove(maskDepth(stroke));
    }

    swf::MovieWriter m_movie;
    std::vector<QRectF> m_cells;
    std::vector<Stroke> m_strokes;
};

} // namespace

QByteArray strokeOrderMovie(const std::vector<CharacterStrokes>& characters, const QByteArray& mp3, QSize stage)
{
    const bool hasStrokes = std::any_of(characters.begin(), characters.end(),
                                        [](const CharacterStrokes& c) { return !c.outlines.empty(); });
    if (!hasStrokes)
        throw AppError(QStringLiteral("A stroke-order movie needs a character with strokes."));
    return MovieBuilder(characters, stage).build(mp3);
}

int strokeOrderFrameCount(const std::vector<CharacterStrokes>& characters)
{
    int strokes = 0;
    for (const CharacterStrokes& c : characters)
        strokes += int(c.outlines.size());
    return LeadFrames + strokes * GrowFrames + (strokes - 1) * PauseFrames + HoldFrames + 1;
}
