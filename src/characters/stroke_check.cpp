#include "characters/stroke_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// A stroke's place is judged by the mean distance between matching points
// of the two strokes resampled evenly along their length, as a share of the
// model character's size. Its shape is judged the same way once both are
// moved onto each other and brought to one size, as a share of the model
// stroke's length (or of a quarter of the character, for dots): place alone
// lets a stroke turned across, or a corner drawn straight, pass.
constexpr int SampleCount = 32;
constexpr double RightDistance = 0.11; // a sloppy but right stroke
constexpr double MatchDistance = 0.40; // still taken for an attempt at that stroke
constexpr double RightShape = 0.09;
constexpr double ShapeLength = 0.25;
constexpr double MaxShapeScale = 1.5;
// A pointer is only so precise on the pad: this many pixels of the drawing,
// magnified with it, are forgiven on top, so a small drawing is not failed
// for its pixels.
constexpr double PointerSlack = 1.5;
// Ties between strokes of similar place and shape go to writing order.
constexpr double OrderBias = 0.01;
// Strokes shorter than this (dots) have no direction worth judging.
constexpr double DirectionLength = 0.08;
// A reversed stroke must be this much closer the other way round.
constexpr double DirectionMargin = 0.02;
// A box side shorter than this share of the long side is flat.
constexpr double FlatRatio = 0.25;
constexpr double MaxScaleUp = 8;
constexpr double MaxStretch = 2; // one axis against the other
// Above this many drawn or model strokes, no stroke is left out of the
// bounds: the check stays quick however much is drawn.
constexpr int MaxLeaveOneOut = 40;

using Samples = std::array<QPointF, SampleCount>;

struct Bounds {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool empty = true;

    void add(QPointF p)
    {
        if (empty) {
            left = right = p.x();
            top = bottom = p.y();
            empty = false;
            return;
        }
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    double width() const { return right - left; }
    double height() const { return bottom - top; }
    double size() const { return std::max(width(), height()); }
    QPointF centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
};

struct Transform {
    double sx = 1, sy = 1, dx = 0, dy = 0;
    QPointF map(QPointF p) const { return {p.x() * sx + dx, p.y() * sy + dy}; }
};

// Drawn and model strokes, cleaned and resampled.
struct Stroke {
    Samples samples{};
    double length = 0;
    bool usable = false; // had at least one finite point
};

QPolygonF finitePoints(const QPolygonF& stroke)
{
    QPolygonF points;
    for (QPointF p : stroke)
        if (std::isfinite(p.x()) && std::isfinite(p.y()))
            points << p;
    return points;
}

double distance(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

double polylineLength(const QPolygonF& points)
{
    double length = 0;
    for (qsizetype i = 1; i < points.size(); ++i)
        length += distance(points[i - 1], points[i]);
    return length;
}

// SampleCount points evenly spaced along the polyline, ends included.
Samples resample(const QPolygonF& points, double length)
{
    Samples samples;
    if (points.size() < 2 || length <= 0) {
        samples.fill(points.isEmpty() ? QPointF() : points.first());
        return samples;
    }
    qsizetype segment = 1;
    double walked = 0; // length up to the start of `segment`
    for (int k = 0; k < SampleCount; ++k) {
        const double target = length * k / (SampleCount - 1);
        double step = distance(points[segment - 1], points[segment]);
        while (walked + step < target && segment + 1 < points.size()) {
            walked += step;
            ++segment;
            step = distance(points[segment - 1], points[segment]);
        }
        const double t = step > 0 ? std::clamp((target - walked) / step, 0.0, 1.0) : 0.0;
        samples[k] = points[segment - 1] + (points[segment] - points[segment - 1]) * t;
    }
    return samples;
}

Stroke strokeOf(const QPolygonF& raw)
{
    const QPolygonF points = finitePoints(raw);
    Stroke stroke;
    stroke.usable = !points.isEmpty();
    stroke.length = polylineLength(points);
    stroke.samples = resample(points, stroke.length);
    return stroke;
}

std::vector<Stroke> strokesOf(const std::vector<QPolygonF>& raw)
{
    std::vector<Stroke> strokes;
    strokes.reserve(raw.size());
    for (const QPolygonF& polygon : raw)
        strokes.push_back(strokeOf(polygon));
    return strokes;
}

Bounds boundsOf(const std::vector<Stroke>& strokes, int leftOut = -1)
{
    Bounds bounds;
    for (size_t i = 0; i < strokes.size(); ++i)
        if (strokes[i].usable && static_cast<int>(i) != leftOut)
            for (QPointF p : strokes[i].samples)
                bounds.add(p);
    return bounds;
}

bool flatWidth(const Bounds& b)
{
    return b.width() <= FlatRatio * b.size();
}

bool flatHeight(const Bounds& b)
{
    return b.height() <= FlatRatio * b.size();
}

// Scales by `overall`, or along an axis that is not flat by that axis's
// own scale; the two axes differ by at most MaxStretch, and nothing is
// magnified more than MaxScaleUp.
Transform scaled(double overall, double x, bool flatX, double y, bool flatY)
{
    overall = std::min(overall, MaxScaleUp);
    const double low = overall / std::sqrt(MaxStretch), high = overall * std::sqrt(MaxStretch);
    Transform t;
    t.sx = flatX ? overall : std::clamp(x, low, high);
    t.sy = flatY ? overall : std::clamp(y, low, high);
    return t;
}

// Maps `from` onto `to`, centre on centre.
Transform boundsFit(const Bounds& from, const Bounds& to)
{
    const double overall = from.size() > 0 ? to.size() / from.size() : MaxScaleUp;
    Transform t = scaled(overall, to.width() / from.width(), flatWidth(from) || flatWidth(to),
                         to.height() / from.height(), flatHeight(from) || flatHeight(to));
    t.dx = to.centre().x() - from.centre().x() * t.sx;
    t.dy = to.centre().y() - from.centre().y() * t.sy;
    return t;
}

// Least squares fit of scale and offset per axis from drawn to model
// points; none when the points say nothing about scale.
std::optional<Transform> refit(const std::vector<std::pair<QPointF, QPointF>>& pairs)
{
    if (pairs.empty())
        return std::nullopt;
    QPointF meanFrom, meanTo;
    for (const auto& [from, to] : pairs) {
        meanFrom += from;
        meanTo += to;
    }
    meanFrom /= static_cast<double>(pairs.size());
    meanTo /= static_cast<double>(pairs.size());
    double varX = 0, varY = 0, covX = 0, covY = 0, varToX = 0, varToY = 0;
    for (const auto& [from, to] : pairs) {
        const QPointF f = from - meanFrom, m = to - meanTo;
        varX += f.x() * f.x();
        varY += f.y() * f.y();
        varToX += m.x() * m.x();
        varToY += m.y() * m.y();
        covX += f.x() * m.x();
        covY += f.y() * m.y();
    }
    if (varX + varY <= 0)
        return std::nullopt;
    const double overall = (covX + covY) / (varX + varY);
    if (!(overall > 0))
        return std::nullopt;
    const auto flat = [](double axis, double other) { return axis < FlatRatio * FlatRatio * std::max(axis, other); };
    Transform t = scaled(overall,
                         varX > 0 ? covX / varX : 0, flat(varX, varY) || flat(varToX, varToY),
                         varY > 0 ? covY / varY : 0, flat(varY, varX) || flat(varToY, varToX));
    t.dx = meanTo.x() - meanFrom.x() * t.sx;
    t.dy = meanTo.y() - meanFrom.y() * t.sy;
    return t;
}

const QPointF& sampleAt(const Samples& samples, int k, bool reversed)
{
    return samples[reversed ? SampleCount - 1 - k : k];
}

double meanDistance(const Samples& a, const Samples& b, bool reversed)
{
    double sum = 0;
    for (int k = 0; k < SampleCount; ++k)
        sum += distance(a[k], sampleAt(b, k, reversed));
    return sum / SampleCount;
}

QPointF centroid(const Samples& samples)
{
    QPointF sum;
    for (QPointF p : samples)
        sum += p;
    return sum / SampleCount;
}

double meanRadius(const Samples& samples, QPointF centre)
{
    double sum = 0;
    for (QPointF p : samples)
        sum += distance(p, centre);
    return sum / SampleCount;
}

// The mean distance once `a` is moved onto `b` about their centroids and
// brought towards its size, as far as strokes of one character differ.
double shapeDistance(const Samples& a, const Samples& b, bool reversed)
{
    const QPointF centreA = centroid(a), centreB = centroid(b);
    const double radiusA = meanRadius(a, centreA), radiusB = meanRadius(b, centreB);
    const double scale = radiusA > 0 ? std::clamp(radiusB / radiusA, 1 / MaxShapeScale, MaxShapeScale) : 1;
    double sum = 0;
    for (int k = 0; k < SampleCount; ++k)
        sum += distance(centreB + (a[k] - centreA) * scale, sampleAt(b, k, reversed));
    return sum / SampleCount;
}

// Minimum cost assignment of every row to its own column, with no more
// rows than columns (Hungarian method with potentials); returns the column
// of each row.
std::vector<int> assign(const std::vector<std::vector<double>>& cost, int columns)
{
    const int rows = static_cast<int>(cost.size());
    const double infinity = std::numeric_limits<double>::infinity();
    std::vector<double> u(rows + 1), v(columns + 1);
    std::vector<int> rowOf(columns + 1), way(columns + 1);
    for (int row = 1; row <= rows; ++row) {
        rowOf[0] = row;
        int column0 = 0;
        std::vector<double> minimum(columns + 1, infinity);
        std::vector<bool> used(columns + 1, false);
        do {
            used[column0] = true;
            const int row0 = rowOf[column0];
            double delta = infinity;
            int column1 = 0;
            for (int column = 1; column <= columns; ++column) {
                if (used[column])
                    continue;
                const double reduced = cost[row0 - 1][column - 1] - u[row0] - v[column];
                if (reduced < minimum[column]) {
                    minimum[column] = reduced;
                    way[column] = column0;
                }
                if (minimum[column] < delta) {
                    delta = minimum[column];
                    column1 = column;
                }
            }
            for (int column = 0; column <= columns; ++column) {
                if (used[column]) {
                    u[rowOf[column]] += delta;
                    v[column] -= delta;
                } else {
                    minimum[column] -= delta;
                }
            }
            column0 = column1;
        } while (rowOf[column0] != 0);
        do {
            const int column1 = way[column0];
            rowOf[column0] = rowOf[column1];
            column0 = column1;
        } while (column0 != 0);
    }
    std::vector<int> columnOf(rows);
    for (int column = 1; column <= columns; ++column)
        if (rowOf[column] != 0)
            columnOf[rowOf[column] - 1] = column - 1;
    return columnOf;
}

// The drawn strokes (by index) whose model strokes are not in writing
// order: those off the longest run that is. Of two swapped strokes, the
// one drawn too early is named.
std::vector<bool> outOfOrder(const std::vector<int>& modelOf)
{
    const int n = static_cast<int>(modelOf.size());
    std::vector<int> run(n, 0), previous(n, -1);
    int best = -1;
    for (int i = 0; i < n; ++i) {
        if (modelOf[i] < 0)
            continue;
        run[i] = 1;
        for (int k = 0; k < i; ++k)
            if (modelOf[k] >= 0 && modelOf[k] < modelOf[i] && run[k] + 1 >= run[i]) {
                run[i] = run[k] + 1;
                previous[i] = k;
            }
        if (best < 0 || run[i] >= run[best])
            best = i;
    }
    std::vector<bool> out(n);
    for (int i = 0; i < n; ++i)
        out[i] = modelOf[i] >= 0;
    for (int i = best; i >= 0; i = previous[i])
        out[i] = false;
    return out;
}

// One reading of the drawing under one transform.
struct Reading {
    WritingCheck check;
    double cost = 0;
    std::vector<std::pair<QPointF, QPointF>> matchedPoints; // raw drawn, model

    bool betterThan(const Reading& other) const
    {
        const int right = check.rightCount(), otherRight = other.check.rightCount();
        return right != otherRight ? right > otherRight : cost < other.cost;
    }
};

class Checker {
public:
    Checker(const std::vector<QPolygonF>& drawn, const std::vector<QPolygonF>& model)
        : drawn_(strokesOf(drawn)), model_(strokesOf(model)), modelBounds_(boundsOf(model_))
    {
        size_ = modelBounds_.size() > 0 ? modelBounds_.size() : 1;
    }

    WritingCheck best() const
    {
        std::optional<Reading> best;
        const auto consider = [&](const Transform& t) {
            Reading reading = readingAndRefit(t);
            if (!best || reading.betterThan(*best))
                best = std::move(reading);
        };
        consider(Transform{});
        const auto fit = [&](const Bounds& from, const Bounds& to) {
            if (!from.empty && !to.empty)
                consider(boundsFit(from, to));
        };
        const Bounds drawnBounds = boundsOf(drawn_);
        fit(drawnBounds, modelBounds_);
        if (drawn_.size() > MaxLeaveOneOut || model_.size() > MaxLeaveOneOut)
            return best->check;
        // A stray stroke widens the drawing's bounds; a missing one narrows
        // them against the model's.
        for (int leftOut : usableStrokes(drawn_))
            fit(boundsOf(drawn_, leftOut), modelBounds_);
        for (int leftOut : usableStrokes(model_))
            fit(drawnBounds, boundsOf(model_, leftOut));
        return best->check;
    }

private:
    static std::vector<int> usableStrokes(const std::vector<Stroke>& strokes)
    {
        std::vector<int> indexes;
        for (int i = 0; i < static_cast<int>(strokes.size()); ++i)
            if (strokes[i].usable)
                indexes.push_back(i);
        return indexes;
    }

    // The refit is taken only when it makes more strokes right: with few
    // strokes it can bend the drawing onto the wrong ones just as well.
    Reading readingAndRefit(const Transform& t) const
    {
        Reading reading = read(t);
        if (const auto refitted = refit(reading.matchedPoints)) {
            Reading second = read(*refitted);
            if (second.check.rightCount() > reading.check.rightCount())
                return second;
        }
        return reading;
    }

    Reading read(const Transform& t) const
    {
        const int n = static_cast<int>(drawn_.size()), m = static_cast<int>(model_.size());
        std::vector<Samples> mapped(n);
        for (int i = 0; i < n; ++i)
            for (int k = 0; k < SampleCount; ++k)
                mapped[i][k] = t.map(drawn_[i].samples[k]);

        // Each model stroke takes a drawn stroke or one of its own columns
        // for "not drawn". Leaving a pair unmatched costs MatchDistance for
        // each of the two, so a match is worth its distance less twice that.
        const double never = 1e6;
        std::vector<std::vector<double>> cost(m, std::vector<double>(n + m, 0.0));
        std::vector<std::vector<double>> forward(n, std::vector<double>(m)), backward(n, std::vector<double>(m));
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < m; ++j) {
                const bool usable = drawn_[i].usable && model_[j].usable;
                forward[i][j] = usable ? meanDistance(mapped[i], model_[j].samples, false) / size_ : never;
                backward[i][j] = usable ? meanDistance(mapped[i], model_[j].samples, true) / size_ : never;
                const double d = std::min(forward[i][j], backward[i][j]);
                cost[j][i] = d <= MatchDistance ? d - 2 * MatchDistance + (i == j ? 0 : OrderBias) : never;
            }
        std::vector<int> modelOf(n, -1);
        const std::vector<int> columnOf = assign(cost, n + m);
        for (int j = 0; j < m; ++j)
            if (columnOf[j] < n && cost[j][columnOf[j]] < never)
                modelOf[columnOf[j]] = j;

        Reading reading;
        reading.check.modelStrokeCount = m;
        std::vector<bool> modelDrawn(m, false);
        for (int i = 0; i < n; ++i) {
            const int j = modelOf[i];
            if (j < 0) {
                reading.check.drawn.push_back({-1, StrokeFault::Extra});
                reading.cost += MatchDistance;
                continue;
            }
            modelDrawn[j] = true;
            const bool reversed = backward[i][j] < forward[i][j];
            reading.cost += std::min(forward[i][j], backward[i][j]);
            const Distances distances{forward[i][j], backward[i][j], shapeDistance(mapped[i], model_[j].samples, reversed)};
            reading.check.drawn.push_back({j, faultOf(i, j, t, distances)});
            for (int k = 0; k < SampleCount; ++k)
                reading.matchedPoints.emplace_back(drawn_[i].samples[k], sampleAt(model_[j].samples, k, reversed));
        }
        const std::vector<bool> out = outOfOrder(modelOf);
        for (int i = 0; i < n; ++i)
            if (out[i] && reading.check.drawn[i].fault == StrokeFault::None)
                reading.check.drawn[i].fault = StrokeFault::WrongOrder;
        for (int j = 0; j < m; ++j)
            if (!modelDrawn[j]) {
                reading.check.missing.push_back(j);
                reading.cost += MatchDistance;
            }
        return reading;
    }

    // Place as a share of the character (both ways round), shape in model units.
    struct Distances {
        double forward, backward, shape;
    };

    StrokeFault faultOf(int i, int j, const Transform& t, const Distances& d) const
    {
        const double magnification = std::max(t.sx, t.sy);
        const double slack = PointerSlack * magnification;
        const double shapeScale = std::max(model_[j].length, ShapeLength * size_);
        if (std::min(d.forward, d.backward) > RightDistance + slack / size_ || d.shape > RightShape * shapeScale + slack)
            return StrokeFault::WrongShape;
        const double drawnLength = drawn_[i].length * magnification;
        const bool directed = std::min(drawnLength, model_[j].length) / size_ >= DirectionLength;
        if (directed && d.backward + DirectionMargin < d.forward)
            return StrokeFault::WrongDirection;
        return StrokeFault::None;
    }

    std::vector<Stroke> drawn_;
    std::vector<Stroke> model_;
    Bounds modelBounds_;
    double size_ = 1;
};

} // namespace

int WritingCheck::rightCount() const
{
    return static_cast<int>(std::count_if(drawn.begin(), drawn.end(),
                                          [](const DrawnStrokeResult& r) { return r.fault == StrokeFault::None; }));
}

bool WritingCheck::allRight() const
{
    return missing.empty() && rightCount() == static_cast<int>(drawn.size());
}

WritingFault WritingCheck::firstFault() const
{
    for (size_t i = 0; i < drawn.size(); ++i)
        if (drawn[i].fault != StrokeFault::None)
            return {drawn[i].fault, static_cast<int>(i) + 1};
    if (!missing.empty())
        return {StrokeFault::Missing, missing.front() + 1};
    return {};
}

WritingCheck checkWriting(const std::vector<QPolygonF>& drawn, const std::vector<QPolygonF>& model)
{
    return Checker(drawn, model).best();
}
