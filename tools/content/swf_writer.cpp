#include "swf_writer.h"
#include "swf_format.h"

#include <QLineF>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

namespace swf {
namespace {

constexpr int kVersion = 10;
constexpr double kTwips = 20;

// Bits most significant first, bytes little-endian: how the format packs
// its records.
class BitWriter {
public:
    void bits(quint32 value, int count)
    {
        for (int i = count - 1; i >= 0; --i) {
            m_current = quint8(m_current << 1 | ((value >> i) & 1));
            if (++m_used == 8)
                flush();
        }
    }
    void signedBits(qint32 value, int count) { bits(quint32(value), count); }
    void align()
    {
        if (m_used > 0)
            bits(0, 8 - m_used);
    }
    void u8(int value)
    {
        align();
        m_bytes.append(char(value));
    }
    void u16(int value)
    {
        u8(value & 0xff);
        u8(value >> 8 & 0xff);
    }
    void u32(quint32 value)
    {
        u16(int(value & 0xffff));
        u16(int(value >> 16));
    }
    void bytes(const QByteArray& data)
    {
        align();
        m_bytes.append(data);
    }
    QByteArray take()
    {
        align();
        return std::exchange(m_bytes, {});
    }

private:
    void flush()
    {
        m_bytes.append(char(m_current));
        m_current = 0;
        m_used = 0;
    }
    QByteArray m_bytes;
    quint8 m_current = 0;
    int m_used = 0;
};

// Bits a signed field needs for every value.
int signedBitsFor(std::initializer_list<qint64> values)
{
    int bits = 1;
    for (qint64 value : values) {
        const qint64 magnitude = value < 0 ? ~value : value;
        int needed = 1;
        while (magnitude >> (needed - 1))
            ++needed;
        bits = std::max(bits, needed);
    }
    return bits;
}

qint32 twips(double pixels)
{
    const double value = std::round(pixels * kTwips);
    // Edges, moves and rectangles all hold far less than this.
    if (!(std::abs(value) < (1 << 26)))
        throw WriteError(QStringLiteral("A coordinate of %1 pixels is out of range for a movie.").arg(pixels));
    return qint32(value);
}

// A rectangle by its edges: a 100-pixel stage runs from 0 to 2000 twips.
struct TwipRect {
    qint32 xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};

void writeRect(BitWriter& out, const TwipRect& r)
{
    const int bits = signedBitsFor({r.xMin, r.xMax, r.yMin, r.yMax});
    out.bits(quint32(bits), 5);
    for (qint32 v : {r.xMin, r.xMax, r.yMin, r.yMax})
        out.signedBits(v, bits);
    out.align();
}

// A rectangle in twips from one in pixels, rounded outwards.
TwipRect twipRect(const QRectF& pixels)
{
    const auto down = [](double v) { return twips(std::floor(v * kTwips) / kTwips); };
    const auto up = [](double v) { return twips(std::ceil(v * kTwips) / kTwips); };
    return {down(pixels.left()), up(pixels.right()), down(pixels.top()), up(pixels.bottom())};
}

void writeRgba(BitWriter& out, QColor colour)
{
    const QRgb rgba = colour.rgba();
    out.u8(qRed(rgba));
    out.u8(qGreen(rgba));
    out.u8(qBlue(rgba));
    out.u8(qAlpha(rgba));
}

// A 16.16 fixed-point number, in the 31 bits a matrix field can have.
qint32 fixed16(double value)
{
    if (!(std::abs(value) < 16384))
        throw WriteError(QStringLiteral("A scale or skew of %1 is out of range for a movie.").arg(value));
    return qint32(std::lround(value * 65536));
}

// A matrix's optional pair of 16.16 fields: a flag, left off when both
// hold their neutral value, then both in the bits the larger needs.
void writeFixedPair(BitWriter& out, double first, double second, double neutral)
{
    const bool present = first != neutral || second != neutral;
    out.bits(present, 1);
    if (!present)
        return;
    const qint32 a = fixed16(first), b = fixed16(second);
    const int bits = signedBitsFor({a, b});
    out.bits(quint32(bits), 5);
    out.signedBits(a, bits);
    out.signedBits(b, bits);
}

void writeMatrix(BitWriter& out, const QTransform& t)
{
    writeFixedPair(out, t.m11(), t.m22(), 1); // scale
    writeFixedPair(out, t.m12(), t.m21(), 0); // rotation and skew
    const qint32 tx = twips(t.dx()), ty = twips(t.dy());
    const int bits = tx == 0 && ty == 0 ? 0 : signedBitsFor({tx, ty});
    out.bits(quint32(bits), 5);
    out.signedBits(tx, bits);
    out.signedBits(ty, bits);
    out.align();
}

QByteArray zlibCompressed(const QByteArray& data)
{
    uLongf size = compressBound(uLong(data.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.constData()),
                  uLong(data.size()), Z_BEST_COMPRESSION)
        != Z_OK)
        throw WriteError(QStringLiteral("The movie could not be compressed."));
    out.truncate(qsizetype(size));
    return out;
}

// ---- Shapes -------------------------------------------------------------

// One edge in twips, as the records hold it: a curve's control point from
// the pen, then its end from the control point; a line's end from the pen.
struct Edge {
    QPoint control; // curves only
    QPoint anchor;
    bool curved = false;
};

struct Contour {
    QPoint start;
    std::vector<Edge> edges;
    bool fillLeft = false;
    bool fillRight = false;
};

// Whether two edges of the path cross or touch, other than neighbours
// meeting at their shared point. Crossing contours (strokes laid over each
// other, a figure eight) have edges filled on one side in part and on both
// in part, which one fill side an edge cannot say.
bool edgesCross(const QPainterPath& path)
{
    struct Segment {
        QLineF line;
        int contour;
        int index;
        int count; // segments in its contour
    };
    std::vector<Segment> segments;
    const QList<QPolygonF> polygons = path.toSubpathPolygons();
    for (int c = 0; c < polygons.size(); ++c) {
        QPolygonF polygon = polygons[c];
        if (!polygon.isClosed())
            polygon.append(polygon.first());
        for (int i = 0; i + 1 < polygon.size(); ++i)
            segments.push_back({QLineF(polygon[i], polygon[i + 1]), c, i, int(polygon.size()) - 1});
    }
    const auto left = [](const Segment& s) { return std::min(s.line.x1(), s.line.x2()); };
    const auto right = [](const Segment& s) { return std::max(s.line.x1(), s.line.x2()); };
    std::sort(segments.begin(), segments.end(), [&](const Segment& a, const Segment& b) { return left(a) < left(b); });
    for (size_t i = 0; i < segments.size(); ++i) {
        const Segment& a = segments[i];
        for (size_t j = i + 1; j < segments.size() && left(segments[j]) <= right(a); ++j) {
            const Segment& b = segments[j];
            const int gap = std::abs(a.index - b.index);
            if (a.contour == b.contour && (gap == 1 || gap == a.count - 1))
                continue;
            if (a.line.intersects(b.line, nullptr) == QLineF::BoundedIntersection)
                return true;
        }
    }
    return false;
}

// The same area with no crossing edges. Qt resolves crossings on straight
// edges, flattening curves at a tolerance in the path's units, so this
// works at eight times the scale.
QPainterPath withoutCrossings(const QPainterPath& path)
{
    const QTransform up = QTransform::fromScale(8, 8);
    return up.inverted().map(up.map(path).simplified());
}

// A point on the curve or line halfway, and the direction there.
struct Probe {
    QPointF point;
    QPointF direction;
};

struct QuadraticPiece {
    QPointF control;
    QPointF end;
    Probe probe; // on the cubic itself, not on its approximation
};

// Quadratic pieces of a cubic, each within `tolerance` pixels of it.
QList<QuadraticPiece> quadraticsOf(QPointF p0, QPointF p1, QPointF p2, QPointF p3, double tolerance)
{
    // The error of one quadratic is bounded by √3/36·|p3 − 3p2 + 3p1 − p0|
    // and falls with the cube of the number of pieces.
    const double error = std::sqrt(3.0) / 36 * QLineF(QPointF(), p3 - 3 * p2 + 3 * p1 - p0).length();
    const int pieces = std::clamp(int(std::ceil(std::cbrt(error / tolerance))), 1, 64);
    const auto at = [&](double t) {
        const double u = 1 - t;
        return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
    };
    const auto tangent = [&](double t) {
        const double u = 1 - t;
        return 3 * u * u * (p1 - p0) + 6 * u * t * (p2 - p1) + 3 * t * t * (p3 - p2);
    };
    QList<QuadraticPiece> result;
    for (int i = 0; i < pieces; ++i) {
        const double t0 = double(i) / pieces, t1 = double(i + 1) / pieces, h = t1 - t0;
        // The piece as a cubic of its own, then its best single quadratic.
        const QPointF a = at(t0), d = at(t1);
        const QPointF b = a + tangent(t0) * h / 3, c = d - tangent(t1) * h / 3;
        result.append({(3 * (b + c) - (a + d)) / 4, d, {at((t0 + t1) / 2), tangent((t0 + t1) / 2)}});
    }
    return result;
}

// The path's contours with their edges in twips. Filled contours are
// closed, and their fill sides come from the path's own fill rule, probed
// beside the middle of their longer edges.
class ContourBuilder {
public:
    explicit ContourBuilder(bool filled) : m_filled(filled) {}

    std::vector<Contour> build(const QPainterPath& path)
    {
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            switch (e.type) {
            case QPainterPath::MoveToElement:
                finishContour(path);
                startContour(e);
                break;
            case QPainterPath::LineToElement:
                lineTo(e);
                break;
            case QPainterPath::CurveToElement:
                cubicTo(m_pen, e, path.elementAt(i + 1), path.elementAt(i + 2));
                i += 2;
                break;
            case QPainterPath::CurveToDataElement:
                break;
            }
        }
        finishContour(path);
        return std::move(m_contours);
    }

private:
    void startContour(QPointF at)
    {
        m_current = Contour{QPoint(twips(at.x()), twips(at.y())), {}};
        m_pen = at;
        m_twipPen = m_current.start;
        m_probes.clear();
    }

    void lineTo(QPointF to)
    {
        const QPoint target(twips(to.x()), twips(to.y()));
        if (target != m_twipPen) {
            m_current.edges.push_back({{}, target - m_twipPen, false});
            m_probes.push_back({(m_pen + to) / 2, to - m_pen});
        }
        m_pen = to;
        m_twipPen = target;
    }

    void quadTo(const QuadraticPiece& piece)
    {
        const QPoint c(twips(piece.control.x()), twips(piece.control.y()));
        const QPoint target(twips(piece.end.x()), twips(piece.end.y()));
        // A control point on an end is a straight edge.
        if (c == m_twipPen || c == target) {
            lineTo(piece.end);
            return;
        }
        m_current.edges.push_back({c - m_twipPen, target - c, true});
        m_probes.push_back(piece.probe);
        m_pen = piece.end;
        m_twipPen = target;
    }

    void cubicTo(QPointF from, QPointF c1, QPointF c2, QPointF to)
    {
        for (const QuadraticPiece& piece : quadraticsOf(from, c1, c2, to, 0.02))
            quadTo(piece);
    }

    void finishContour(const QPainterPath& path)
    {
        if (m_current.edges.empty())
            return;
        if (m_filled) {
            if (m_twipPen != m_current.start)
                lineTo(QPointF(m_current.start) / kTwips);
            decideFillSides(path);
        }
        m_contours.push_back(std::move(m_current));
        m_current = {};
    }

    // A vote of the probes beside the longest edges: a point just beside a
    // contour can land on another contour's edge, a few cannot all do so.
    void decideFillSides(const QPainterPath& path)
    {
        const auto longer = [](const Probe& a, const Probe& b) {
            return QPointF::dotProduct(a.direction, a.direction) > QPointF::dotProduct(b.direction, b.direction);
        };
        const auto voters = m_probes.begin() + std::min<qsizetype>(5, qsizetype(m_probes.size()));
        std::partial_sort(m_probes.begin(), voters, m_probes.end(), longer);
        int left = 0, right = 0, votes = 0;
        for (auto probe = m_probes.begin(); probe != voters; ++probe) {
            const double length = std::hypot(probe->direction.x(), probe->direction.y());
            if (length == 0)
                continue;
            // The right-hand side with y down.
            const QPointF normal = QPointF(-probe->direction.y(), probe->direction.x()) / length * 0.01;
            left += path.contains(probe->point - normal);
            right += path.contains(probe->point + normal);
            ++votes;
        }
        m_current.fillLeft = 2 * left > votes;
        m_current.fillRight = 2 * right > votes;
    }

    bool m_filled;
    std::vector<Contour> m_contours;
    Contour m_current;
    QPointF m_pen;
    QPoint m_twipPen;
    std::vector<Probe> m_probes;
};

void writeEdge(BitWriter& out, const Edge& edge)
{
    out.bits(1, 1); // an edge
    if (edge.curved) {
        const int bits = std::max(2, signedBitsFor({edge.control.x(), edge.control.y(), edge.anchor.x(),
                                                    edge.anchor.y()}));
        out.bits(0, 1);
        out.bits(quint32(bits - 2), 4);
        for (int v : {edge.control.x(), edge.control.y(), edge.anchor.x(), edge.anchor.y()})
            out.signedBits(v, bits);
        return;
    }
    const int bits = std::max(2, signedBitsFor({edge.anchor.x(), edge.anchor.y()}));
    out.bits(1, 1);
    out.bits(quint32(bits - 2), 4);
    out.bits(1, 1); // a general line, both deltas
    out.signedBits(edge.anchor.x(), bits);
    out.signedBits(edge.anchor.y(), bits);
}

// Edge deltas the records can carry (17 bits); longer edges are split.
std::vector<Edge> splitLong(const Edge& edge)
{
    constexpr int kMax = (1 << 16) - 1;
    const int longest = std::max({std::abs(edge.control.x()), std::abs(edge.control.y()), std::abs(edge.anchor.x()),
                                  std::abs(edge.anchor.y())});
    if (longest <= kMax)
        return {edge};
    if (!edge.curved) {
        const int pieces = longest / kMax + 1;
        std::vector<Edge> result;
        QPoint done;
        for (int i = 1; i <= pieces; ++i) {
            const QPoint to = edge.anchor * i / pieces;
            result.push_back({{}, to - done, false});
            done = to;
        }
        return result;
    }
    // A quadratic halved at its middle: control points at the midpoints.
    const QPoint c1 = edge.control / 2;
    const QPoint end = edge.control + edge.anchor;
    const QPoint c2 = (edge.control + end) / 2;
    const QPoint mid = (c1 + c2) / 2;
    std::vector<Edge> result = splitLong({c1, mid - c1, true});
    const std::vector<Edge> second = splitLong({c2 - mid, end - c2, true});
    result.insert(result.end(), second.begin(), second.end());
    return result;
}

// Groups of contours drawn one over another; within a group the edges
// agree on their fill sides.
using Layers = std::vector<std::vector<Contour>>;

// The styles come first for the shape and again before each later layer.
void writeShapeRecords(BitWriter& out, const Layers& layers, const std::function<void(BitWriter&)>& styles,
                       int fillBits, int lineBits)
{
    for (size_t layer = 0; layer < layers.size(); ++layer) {
        if (layer > 0) {
            out.bits(0, 1);    // a style change
            out.bits(0x10, 5); // new styles, nothing else
        }
        styles(out);
        out.bits(quint32(fillBits), 4);
        out.bits(quint32(lineBits), 4);
        for (const Contour& contour : layers[layer]) {
            out.bits(0, 1); // a style change
            out.bits(0, 1); // no new styles
            out.bits(lineBits > 0, 1);
            out.bits(fillBits > 0, 1);
            out.bits(fillBits > 0, 1);
            out.bits(1, 1); // a move
            const int moveBits = signedBitsFor({contour.start.x(), contour.start.y()});
            out.bits(quint32(moveBits), 5);
            out.signedBits(contour.start.x(), moveBits);
            out.signedBits(contour.start.y(), moveBits);
            if (fillBits > 0) {
                out.bits(contour.fillLeft, fillBits);
                out.bits(contour.fillRight, fillBits);
            }
            if (lineBits > 0)
                out.bits(1, lineBits);
            for (const Edge& edge : contour.edges)
                for (const Edge& piece : splitLong(edge))
                    writeEdge(out, piece);
        }
    }
    out.bits(0, 6); // the end of the shape
    out.align();
}

QByteArray shapeBody(quint16 id, const QRectF& bounds, const Layers& layers,
                     const std::function<void(BitWriter&)>& fillStyles, bool hasFill, std::optional<LineStyle> line)
{
    BitWriter out;
    out.u16(id);
    writeRect(out, twipRect(bounds));
    const auto styles = [&](BitWriter& styleOut) {
        fillStyles(styleOut);
        styleOut.u8(line ? 1 : 0);
        if (line) {
            styleOut.u16(std::clamp(twips(line->width), 0, 0xffff));
            writeRgba(styleOut, line->colour);
        }
    };
    writeShapeRecords(out, layers, styles, hasFill ? 1 : 0, line ? 1 : 0);
    return out.take();
}

// The path's contours, each a path of its own with the path's fill rule.
QList<QPainterPath> subpaths(const QPainterPath& path)
{
    QList<QPainterPath> result;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            result.append(QPainterPath(e));
            result.last().setFillRule(path.fillRule());
        } else if (e.isLineTo()) {
            result.last().lineTo(e);
        } else if (e.isCurveTo()) {
            result.last().cubicTo(e, path.elementAt(i + 1), path.elementAt(i + 2));
            i += 2;
        }
    }
    return result;
}

// Twice the contour's signed area, positive when it runs clockwise on
// screen.
double signedArea(const QPainterPath& contour)
{
    const QPolygonF polygon = contour.toFillPolygon();
    double area = 0;
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QPointF a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        area += a.x() * b.y() - b.x() * a.y();
    }
    return area;
}

// Whether the winding rule fills the union of the contours: each a simple
// loop, all running the same way round (strokes of a character laid over
// each other).
bool fillsUnion(const QPainterPath& path, const QList<QPainterPath>& contours)
{
    if (path.fillRule() != Qt::WindingFill)
        return false;
    int clockwise = 0, anticlockwise = 0;
    for (const QPainterPath& contour : contours) {
        if (edgesCross(contour))
            return false;
        const double area = signedArea(contour);
        clockwise += area > 0;
        anticlockwise += area < 0;
    }
    return clockwise == contours.size() || anticlockwise == contours.size();
}

// The filled contours in layers whose edges can say their fill sides.
// Contours that cross are put in layers of their own when the path fills
// their union, which keeps their curves; otherwise the crossings are
// resolved at the cost of flattening the curves.
Layers fillLayers(const QPainterPath& path)
{
    if (!edgesCross(path))
        return {ContourBuilder(true).build(path)};
    const QList<QPainterPath> contours = subpaths(path);
    if (!fillsUnion(path, contours))
        return {ContourBuilder(true).build(withoutCrossings(path))};
    std::vector<QPainterPath> layerPaths;
    for (const QPainterPath& contour : contours) {
        const auto fits = [&](const QPainterPath& layer) {
            QPainterPath joined = layer;
            joined.addPath(contour);
            return !edgesCross(joined);
        };
        const auto layer = std::find_if(layerPaths.begin(), layerPaths.end(), fits);
        if (layer == layerPaths.end())
            layerPaths.push_back(contour);
        else
            layer->addPath(contour);
    }
    Layers layers;
    for (const QPainterPath& layer : layerPaths)
        layers.push_back(ContourBuilder(true).build(layer));
    return layers;
}

// ---- Sounds -------------------------------------------------------------

// An encoder's gap: silence it put before the sound and after it.
struct EncoderGap {
    int delay = 0;   // samples, the decoder's own 529 included
    int padding = 0; // samples
};

// What an encoder's info frame ("Xing" or "Info" right after the side
// information) says, when the frame is one: it carries no sound, and
// LAME's extension to it gives the gap, so that the movie can say which
// samples are the sound.
std::optional<EncoderGap> infoFrameGap(const QByteArray& frame, const Mp3Frame& header)
{
    const bool crc = !(uchar(frame[1]) & 1);
    const int sideInfo = header.samples == 1152 ? (header.mono ? 17 : 32) : (header.mono ? 9 : 17);
    const qsizetype info = 4 + (crc ? 2 : 0) + sideInfo;
    const QByteArray tag = frame.mid(info, 4);
    if (tag != "Xing" && tag != "Info")
        return std::nullopt;
    const int flags = frame.size() >= info + 8 ? uchar(frame[info + 7]) : 0;
    // Frames, bytes, a seek table and a quality, each there when flagged.
    const qsizetype lame = info + 8 + (flags & 1 ? 4 : 0) + (flags & 2 ? 4 : 0) + (flags & 4 ? 100 : 0)
                         + (flags & 8 ? 4 : 0);
    if (frame.mid(lame, 4) != "LAME" || frame.size() < lame + 24)
        return EncoderGap{};
    const auto byte = [&](qsizetype i) { return int(uchar(frame[lame + 21 + i])); };
    constexpr int kDecoderDelay = 529;
    return EncoderGap{(byte(0) << 4 | byte(1) >> 4) + kDecoderDelay, ((byte(1) & 0x0f) << 8 | byte(2)) - kDecoderDelay};
}

struct Mp3Data {
    QByteArray frames;
    quint32 decoded = 0; // what the frames decode to
    EncoderGap gap;
};

Mp3Data soundFrames(const QByteArray& mp3)
{
    qsizetype at = 0;
    // An ID3v2 tag: "ID3", version, flags, a 28-bit synchsafe size.
    if (mp3.size() >= 10 && mp3.startsWith("ID3")) {
        const auto b = [&](int i) { return qsizetype(uchar(mp3[i]) & 0x7f); };
        at = 10 + (b(6) << 21 | b(7) << 14 | b(8) << 7 | b(9));
    }
    Mp3Data result;
    bool first = true;
    while (at < mp3.size()) {
        const auto* data = reinterpret_cast<const uchar*>(mp3.constData()) + at;
        const std::optional<Mp3Frame> frame = mp3Frame(data, mp3.size() - at);
        if (!frame) {
            if (mp3.mid(at, 3) == "TAG")
                break; // an ID3v1 tag ends the data
            throw WriteError(QStringLiteral("The sound is not MP3 data at byte %1.").arg(at));
        }
        if (frame->rate != 22050 || !frame->mono)
            throw WriteError(QStringLiteral("The sound must be 22,050 Hz mono MP3; it is %1 Hz %2.")
                                 .arg(frame->rate)
                                 .arg(frame->mono ? QStringLiteral("mono") : QStringLiteral("stereo")));
        if (at + frame->size > mp3.size())
            throw WriteError(QStringLiteral("The sound's last frame is cut off at byte %1.").arg(at));
        const QByteArray bytes = mp3.mid(at, frame->size);
        const std::optional<EncoderGap> gap = first ? infoFrameGap(bytes, *frame) : std::nullopt;
        if (gap) {
            result.gap = *gap;
        } else {
            result.frames.append(bytes);
            result.decoded += quint32(frame->samples);
        }
        first = false;
        at += frame->size;
    }
    if (result.decoded == 0)
        throw WriteError(QStringLiteral("The sound holds no MP3 frames."));
    // A gap the frames cannot hold is not this sound's.
    const qint64 sound = qint64(result.decoded) - result.gap.delay - result.gap.padding;
    if (result.gap.delay < 0 || result.gap.padding < 0 || sound <= 0 || result.gap.delay > 0xffff)
        result.gap = {};
    return result;
}

} // namespace

MovieWriter::MovieWriter(QSize stagePixels, double framesPerSecond, QColor background)
    : m_stage(stagePixels), m_rate(framesPerSecond)
{
    if (stagePixels.isEmpty() || !(framesPerSecond > 0 && framesPerSecond < 256))
        throw WriteError(QStringLiteral("A movie needs a stage and a frame rate below 256."));
    BitWriter attributes;
    attributes.u32(0); // no network, no scripts, no metadata
    addTag(FileAttributes, attributes.take());
    BitWriter colour;
    colour.u8(background.red());
    colour.u8(background.green());
    colour.u8(background.blue());
    addTag(SetBackgroundColor, colour.take());
}

quint16 MovieWriter::nextId()
{
    if (m_lastId == 0xffff)
        throw WriteError(QStringLiteral("A movie holds at most 65,535 characters."));
    return ++m_lastId;
}

void MovieWriter::addTag(int code, const QByteArray& body)
{
    BitWriter out;
    // Short headers hold lengths below 63; longer bodies get a 32-bit one.
    if (body.size() < 0x3f) {
        out.u16(code << 6 | int(body.size()));
    } else {
        out.u16(code << 6 | 0x3f);
        out.u32(quint32(body.size()));
    }
    out.bytes(body);
    m_body.append(out.take());
    if (code != ShowFrame && code != FileAttributes && code != SetBackgroundColor)
        m_pendingFrame = true;
}

quint16 MovieWriter::defineShape(const QPainterPath& path, std::optional<QColor> fill, std::optional<LineStyle> line)
{
    const quint16 id = nextId();
    const Layers layers = fill ? fillLayers(path) : Layers{ContourBuilder(false).build(path)};
    const double halfLine = line ? line->width / 2 : 0;
    const QRectF bounds = path.controlPointRect().adjusted(-halfLine, -halfLine, halfLine, halfLine);
    const auto fillStyles = [&](BitWriter& out) {
        out.u8(fill ? 1 : 0);
        if (fill) {
            out.u8(0x00); // solid
            writeRgba(out, *fill);
        }
    };
    addTag(DefineShape3, shapeBody(id, bounds, layers, fillStyles, fill.has_value(), line));
    return id;
}

quint16 MovieWriter::defineText(const QString& text, const QFont& font, QColor fill, QPointF baselineOrigin)
{
    QPainterPath path;
    path.addText(baselineOrigin, font, text);
    return defineShape(path, fill);
}

quint16 MovieWriter::defineBitmap(const QImage& image)
{
    if (image.isNull() || image.width() > 0xffff || image.height() > 0xffff)
        throw WriteError(QStringLiteral("A bitmap must have a size below 65,536 pixels a side."));
    const quint16 bitmapId = nextId();
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray argb;
    argb.reserve(qsizetype(pixels.width()) * pixels.height() * 4);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            for (int value : {qAlpha(line[x]), qRed(line[x]), qGreen(line[x]), qBlue(line[x])})
                argb.append(char(value));
    }
    BitWriter bitmap;
    bitmap.u16(bitmapId);
    bitmap.u8(5); // 32-bit premultiplied ARGB
    bitmap.u16(pixels.width());
    bitmap.u16(pixels.height());
    bitmap.bytes(zlibCompressed(argb));
    addTag(DefineBitsLossless2, bitmap.take());

    const quint16 id = nextId();
    QPainterPath rectangle;
    rectangle.addRect(QRectF(QPointF(), QSizeF(pixels.size())));
    const Layers layers{ContourBuilder(true).build(rectangle)};
    const auto fillStyles = [&](BitWriter& out) {
        out.u8(1);
        out.u8(0x41); // a clipped bitmap
        out.u16(bitmapId);
        writeMatrix(out, QTransform::fromScale(kTwips, kTwips)); // bitmap pixels to twips
    };
    addTag(DefineShape3, shapeBody(id, rectangle.boundingRect(), layers, fillStyles, true, std::nullopt));
    return id;
}

quint16 MovieWriter::defineSound(const QByteArray& mp3)
{
    const Mp3Data data = soundFrames(mp3);
    const quint16 id = nextId();
    BitWriter out;
    out.u16(id);
    out.bits(2, 4); // MP3
    out.bits(2, 2); // 22 kHz
    out.bits(1, 1); // 16-bit
    out.bits(0, 1); // mono
    // The sound's own samples, after the encoder's delay is skipped.
    out.u32(data.decoded - quint32(data.gap.delay + data.gap.padding));
    out.u16(data.gap.delay);
    out.bytes(data.frames);
    addTag(DefineSound, out.take());
    return id;
}

void MovieWriter::placeObject(bool move, std::optional<quint16> id, int depth,
                              const std::optional<QTransform>& transform, int clipDepth)
{
    if (depth < 1 || depth > 0xffff || clipDepth < 0 || clipDepth > 0xffff)
        throw WriteError(QStringLiteral("Depths run from 1 to 65,535."));
    BitWriter out;
    out.bits(0, 1); // no clip actions
    out.bits(clipDepth > 0, 1);
    out.bits(0, 1); // no name
    out.bits(0, 1); // no ratio
    out.bits(0, 1); // no colour transform
    out.bits(transform.has_value(), 1);
    out.bits(id.has_value(), 1);
    out.bits(move, 1);
    out.u16(depth);
    if (id)
        out.u16(*id);
    if (transform)
        writeMatrix(out, *transform);
    if (clipDepth > 0)
        out.u16(clipDepth);
    addTag(PlaceObject2, out.take());
}

void MovieWriter::place(quint16 id, int depth, const QTransform& transform, int clipDepth)
{
    placeObject(false, id, depth, transform, clipDepth);
}

void MovieWriter::replace(quint16 id, int depth, const QTransform& transform)
{
    placeObject(true, id, depth, transform, 0);
}

void MovieWriter::move(int depth, const QTransform& transform)
{
    placeObject(true, std::nullopt, depth, transform, 0);
}

void MovieWriter::remove(int depth)
{
    if (depth < 1 || depth > 0xffff)
        throw WriteError(QStringLiteral("Depths run from 1 to 65,535."));
    BitWriter out;
    out.u16(depth);
    addTag(RemoveObject2, out.take());
}

void MovieWriter::startSound(quint16 soundId)
{
    BitWriter out;
    out.u16(soundId);
    out.u8(0); // no envelope, loops or in and out points
    addTag(StartSound, out.take());
}

void MovieWriter::goToAndPlay(int frameIndex)
{
    if (frameIndex < 0 || frameIndex > 0xffff)
        throw WriteError(QStringLiteral("Frames run from 0 to 65,535."));
    BitWriter out;
    out.u8(0x81); // go to frame
    out.u16(2);
    out.u16(frameIndex);
    out.u8(0x06); // play
    out.u8(0x00); // the end of the actions
    addTag(DoAction, out.take());
}

void MovieWriter::showFrame()
{
    addTag(ShowFrame, {});
    m_pendingFrame = false;
    ++m_frames;
}

QByteArray MovieWriter::finish()
{
    if (m_pendingFrame || m_frames == 0)
        showFrame();
    if (m_frames > 0xffff)
        throw WriteError(QStringLiteral("A movie holds at most 65,535 frames."));
    BitWriter header;
    writeRect(header, twipRect(QRectF(QPointF(), QSizeF(m_stage))));
    header.u16(int(std::lround(m_rate * 256)));
    header.u16(m_frames);
    QByteArray body = header.take() + m_body;
    BitWriter end;
    end.u16(End << 6);
    body += end.take();

    BitWriter out;
    out.bytes("CWS");
    out.u8(kVersion);
    out.u32(quint32(8 + body.size()));
    return out.take() + zlibCompressed(body);
}

} // namespace swf
