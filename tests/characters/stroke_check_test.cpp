#include "characters/stroke_check.h"

#include <gtest/gtest.h>

#include <QLineF>
#include <QStringList>

#include <cmath>
#include <map>

using namespace Qt::StringLiterals;

namespace {

using Strokes = std::vector<QPolygonF>;

// Stroke medians of a few characters in their 1024 box, y down, as the
// stroke data gives them.
const Strokes& medians(const QString& character)
{
    static const std::map<QString, Strokes> all = {
        {u"一"_s, {{{121, 507}, {193, 528}, {417, 498}, {827, 466}, {920, 499}}}},
        {u"十"_s, {{{109, 458}, {177, 478}, {373, 444}, {819, 395}, {869, 401}, {932, 424}},
                  {{456, 89}, {484, 97}, {522, 133}, {512, 307}, {507, 933}}}},
        {u"中"_s, {{{194, 302}, {229, 328}, {236, 347}, {295, 577}},
                  {{262, 309}, {281, 321}, {471, 289}, {719, 259}, {741, 262}, {777, 304}, {732, 440}, {702, 454}},
                  {{316, 550}, {330, 535}, {689, 491}, {749, 495}, {768, 502}},
                  {{449, 77}, {476, 83}, {513, 119}, {505, 244}, {499, 910}}}},
        {u"人"_s, {{{483, 164}, {508, 198}, {511, 222}, {473, 348}, {408, 484}, {328, 597}, {271, 656}, {144, 761}, {72, 805}},
                  {{474, 423}, {477, 441}, {490, 461}, {571, 567}, {691, 700}, {753, 755}, {798, 781}, {986, 810}}}},
        {u"木"_s, {{{228, 366}, {280, 378}, {695, 316}, {728, 316}, {766, 326}},
                  {{453, 75}, {506, 129}, {498, 682}, {486, 929}},
                  {{474, 381}, {459, 396}, {447, 440}, {404, 511}, {332, 603}, {244, 694}, {179, 746}, {130, 776}},
                  {{528, 387}, {549, 430}, {641, 556}, {749, 680}, {789, 700}, {951, 741}}}},
        {u"口"_s, {{{229, 316}, {272, 352}, {287, 383}, {330, 697}, {348, 748}},
                  {{304, 331}, {333, 348}, {488, 326}, {663, 292}, {700, 293}, {720, 302}, {759, 341}, {758, 348}, {694, 605}, {661, 627}},
                  {{369, 715}, {394, 697}, {651, 662}, {710, 664}, {744, 676}}}},
    };
    return all.at(character);
}

constexpr double PadWidth = 336, PadHeight = 321;

// The medians mapped into the pad the way the page draws its trace outline.
Strokes onPad(const Strokes& strokes)
{
    const double scale = PadHeight / 1024;
    Strokes mapped;
    for (const QPolygonF& stroke : strokes) {
        QPolygonF points;
        for (QPointF p : stroke)
            points << QPointF(p.x() * scale + (PadWidth - 1024 * scale) / 2, p.y() * scale);
        mapped.push_back(points);
    }
    return mapped;
}

Strokes model(const QString& character)
{
    return onPad(medians(character));
}

// Where a learner's hand put the character: the share of the pad it fills,
// stretched along each axis, around a centre on the pad.
struct Hand {
    double size = 0.85;
    double stretchX = 1, stretchY = 1;
    QPointF centre{PadWidth / 2, PadHeight / 2};
};

// Numbers in [-1, 1) from a fixed seed, the same on every machine.
class Wobble {
public:
    explicit Wobble(unsigned seed) : state_(seed) {}
    double next()
    {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<double>(state_ >> 8) / (1u << 23) - 1;
    }

private:
    unsigned state_;
};

QPointF centreOf(const QPolygonF& stroke)
{
    QPointF sum;
    for (QPointF p : stroke)
        sum += p;
    return sum / static_cast<double>(stroke.size());
}

// `model` as a learner draws it with a pointer: placed by `hand`, every
// stroke a little shifted, turned and wobbling, its ends short or long,
// sampled every 3 pixels in whole pixels.
Strokes drawnBy(const Strokes& model, const Hand& hand = {}, unsigned seed = 1)
{
    Wobble wobble(seed);
    const QPointF padCentre(PadWidth / 2, PadHeight / 2);
    const double size = PadHeight * hand.size;
    Strokes drawn;
    for (const QPolygonF& stroke : model) {
        const QPointF centre = centreOf(stroke);
        const double turn = wobble.next() * 5 * M_PI / 180;
        const QPointF shift = QPointF(wobble.next(), wobble.next()) * 0.03 * size;
        const auto place = [&](QPointF p) {
            const QPointF d = p - centre;
            const QPointF turned = centre + QPointF(d.x() * std::cos(turn) - d.y() * std::sin(turn),
                                                    d.x() * std::sin(turn) + d.y() * std::cos(turn));
            const QPointF fromPad = turned - padCentre;
            return hand.centre + QPointF(fromPad.x() * hand.stretchX, fromPad.y() * hand.stretchY) * hand.size + shift;
        };
        const double phase = wobble.next() * 3, startAt = wobble.next() * 0.04, endAt = 1 + wobble.next() * 0.04;
        QPolygonF points;
        double length = 0;
        for (qsizetype i = 1; i < stroke.size(); ++i)
            length += QLineF(place(stroke[i - 1]), place(stroke[i])).length();
        double walked = 0;
        for (qsizetype i = 1; i < stroke.size(); ++i) {
            const QLineF segment(place(stroke[i - 1]), place(stroke[i]));
            const int steps = std::max(1, static_cast<int>(segment.length() / 3));
            const QPointF normal = segment.length() > 0 ? QPointF(-segment.dy(), segment.dx()) / segment.length() : QPointF();
            for (int k = i == 1 ? 0 : 1; k <= steps; ++k) {
                const double along = (walked + segment.length() * k / steps) / length;
                if (along < startAt || along > endAt)
                    continue;
                const QPointF p = segment.pointAt(static_cast<double>(k) / steps)
                    + normal * 0.015 * size * std::sin(along * 4 + phase);
                points << QPointF(std::round(p.x()), std::round(p.y()));
            }
            walked += segment.length();
        }
        drawn.push_back(points);
    }
    return drawn;
}

// Stroke numbers count from 1, as the learner sees them.
Strokes reversed(Strokes strokes, int number)
{
    QPolygonF& stroke = strokes[number - 1];
    std::reverse(stroke.begin(), stroke.end());
    return strokes;
}

Strokes swapped(Strokes strokes, int first, int second)
{
    std::swap(strokes[first - 1], strokes[second - 1]);
    return strokes;
}

Strokes without(Strokes strokes, int number)
{
    strokes.erase(strokes.begin() + number - 1);
    return strokes;
}

Strokes plus(Strokes strokes, const QPolygonF& stroke)
{
    strokes.push_back(stroke);
    return strokes;
}

// A bent stroke drawn as the straight line between its ends.
Strokes straightened(Strokes strokes, int number)
{
    QPolygonF& stroke = strokes[number - 1];
    stroke = QPolygonF{stroke.first(), (stroke.first() + stroke.last()) / 2, stroke.last()};
    return strokes;
}

// A bent stroke drawn as two, split at its corner: the point farthest from
// the line between its ends.
Strokes splitAtCorner(Strokes strokes, int number)
{
    const QPolygonF stroke = strokes[number - 1];
    const QLineF chord(stroke.first(), stroke.last());
    const auto offChord = [&](QPointF p) {
        return std::abs((p.x() - chord.x1()) * chord.dy() - (p.y() - chord.y1()) * chord.dx());
    };
    const auto corner = std::max_element(stroke.begin(), stroke.end(),
                                         [&](QPointF a, QPointF b) { return offChord(a) < offChord(b); });
    strokes[number - 1] = QPolygonF(stroke.begin(), corner + 1);
    strokes.insert(strokes.begin() + number, QPolygonF(corner, stroke.end()));
    return strokes;
}

// A stroke mirrored left to right about its own middle.
Strokes mirrored(Strokes strokes, int number)
{
    QPolygonF& stroke = strokes[number - 1];
    const double middle = centreOf(stroke).x();
    for (QPointF& p : stroke)
        p.setX(2 * middle - p.x());
    return strokes;
}

// A stroke turned a quarter round its own middle.
Strokes turned(Strokes strokes, int number)
{
    QPolygonF& stroke = strokes[number - 1];
    const QPointF middle = centreOf(stroke);
    for (QPointF& p : stroke)
        p = middle + QPointF(middle.y() - p.y(), p.x() - middle.x());
    return strokes;
}

// Only the middle third of a stroke.
Strokes shortened(Strokes strokes, int number)
{
    QPolygonF& stroke = strokes[number - 1];
    stroke = stroke.mid(stroke.size() / 3, stroke.size() / 3);
    return strokes;
}

// A stroke drawn on past its end, by `share` of its length.
Strokes overshot(Strokes strokes, int number, double share)
{
    QPolygonF& stroke = strokes[number - 1];
    const QPointF end = stroke.last(), step = end - stroke[stroke.size() - 2];
    const int steps = static_cast<int>(share * QLineF(stroke.first(), end).length() / QLineF({}, step).length());
    for (int k = 1; k <= steps; ++k)
        stroke << end + step * k;
    return strokes;
}

// Back and forth across most of the pad.
QPolygonF scribble()
{
    QPolygonF points;
    for (int i = 0; i <= 12; ++i)
        points << QPointF(40 + i * 20, i % 2 == 0 ? 40 : 280);
    return points;
}

// The verdict in a few words: per drawn stroke the number of the model
// stroke it matched and its fault, then the missing model strokes.
QString verdictOf(const WritingCheck& check)
{
    static const std::map<StrokeFault, QString> names = {
        {StrokeFault::None, {}}, {StrokeFault::WrongDirection, u":direction"_s}, {StrokeFault::WrongShape, u":shape"_s},
        {StrokeFault::WrongOrder, u":order"_s}, {StrokeFault::Extra, u"extra"_s}};
    QStringList words;
    for (const DrawnStrokeResult& result : check.drawn)
        words << (result.modelStroke >= 0 ? QString::number(result.modelStroke + 1) : QString()) + names.at(result.fault);
    for (int missing : check.missing)
        words << u"missing:"_s + QString::number(missing + 1);
    return words.join(u' ');
}

struct WritingCase {
    const char* name;
    QString character;
    Strokes drawn;
    const char* verdict; // or verdicts equally right, split by "|"
};

std::vector<WritingCase> writingCases()
{
    const Strokes shi = drawnBy(model(u"十"_s)), zhong = drawnBy(model(u"中"_s)), mu = drawnBy(model(u"木"_s));
    const Strokes ren = drawnBy(model(u"人"_s));
    return {
        {"one, sloppy", u"一"_s, drawnBy(model(u"一"_s), {}, 2), "1"},
        {"ten, sloppy", u"十"_s, shi, "1 2"},
        {"middle, sloppy", u"中"_s, zhong, "1 2 3 4"},
        {"person, sloppy", u"人"_s, ren, "1 2"},
        {"mouth, sloppy", u"口"_s, drawnBy(model(u"口"_s), {}, 3), "1 2 3"},
        {"middle, small in the top left corner", u"中"_s, drawnBy(model(u"中"_s), {0.3, 1, 1, {60, 55}}, 4), "1 2 3 4"},
        {"middle, tiny", u"中"_s, drawnBy(model(u"中"_s), {0.15, 1, 1, {250, 240}}, 5), "1 2 3 4"},
        {"tree, larger than the pad", u"木"_s, drawnBy(model(u"木"_s), {1.5}, 6), "1 2 3 4"},
        {"tree, wide and low, off centre", u"木"_s, drawnBy(model(u"木"_s), {0.6, 1.3, 0.8, {200, 200}}, 7), "1 2 3 4"},
        {"one, short and to the right", u"一"_s, drawnBy(model(u"一"_s), {0.4, 1, 1, {250, 100}}, 8), "1"},
        {"ten, second stroke from below", u"十"_s, reversed(shi, 2), "1 2:direction"},
        {"person, first stroke from below", u"人"_s, reversed(ren, 1), "1:direction 2"},
        {"middle, its bend drawn backwards", u"中"_s, reversed(zhong, 2), "1 2:direction 3 4"},
        {"ten, upright first", u"十"_s, swapped(shi, 1, 2), "2:order 1"},
        {"tree, falling strokes swapped", u"木"_s, swapped(mu, 3, 4), "1 2 4:order 3"},
        {"middle, upright first", u"中"_s, swapped(swapped(swapped(zhong, 3, 4), 2, 3), 1, 2), "4:order 1 2 3"},
        {"middle without its upright", u"中"_s, without(zhong, 4), "1 2 3 missing:4"},
        {"middle without its first", u"中"_s, without(zhong, 1), "2 3 4 missing:1"},
        {"tree without its crossbar", u"木"_s, without(mu, 1), "2 3 4 missing:1"},
        {"ten and a stray line", u"十"_s, plus(shi, QPolygonF{{20, 300}, {60, 310}}), "1 2 extra"},
        {"mouth, its corner drawn straight", u"口"_s, straightened(drawnBy(model(u"口"_s), {}, 3), 2), "1 2:shape 3"},
        {"mouth, its corner in two strokes", u"口"_s, splitAtCorner(drawnBy(model(u"口"_s), {}, 3), 2),
         "1 2:shape extra 3|1 extra 2:shape 3"},
        {"tree, its right-falling stroke falling left", u"木"_s, mirrored(mu, 4), "1 2 3 4:shape"},
        // The long upright stretches the drawing's bounds: the other strokes
        // come right only once the drawing is refitted to them.
        {"middle, its upright drawn on far too long", u"中"_s, overshot(zhong, 4, 0.4), "1 2 3 4"},
        {"middle, first a third as long", u"中"_s, shortened(zhong, 1), "1:shape 2 3 4"},
        {"middle, first turned", u"中"_s, turned(zhong, 1), "1:shape 2 3 4"},
        {"ten, small, and a stray line far off", u"十"_s, plus(drawnBy(model(u"十"_s), {0.4, 1, 1, {80, 80}}), QPolygonF{{250, 280}, {300, 300}}), "1 2 extra"},
        {"one drawn upright", u"一"_s, {QPolygonF{{168, 40}, {170, 160}, {168, 280}}}, "1:shape"},
        {"ten, scribbled", u"十"_s, {scribble()}, "1:shape missing:2"},
        {"ten and a scribble", u"十"_s, plus(shi, scribble()), "1 2 extra"},
        {"nothing drawn", u"中"_s, {}, "missing:1 missing:2 missing:3 missing:4"},
        {"one, a dot", u"一"_s, {QPolygonF{{170, 160}}}, "1:shape"},
        {"ten, a dot", u"十"_s, {QPolygonF{{170, 160}, {171, 161}}}, "1:shape missing:2"},
    };
}

} // namespace

TEST(StrokeCheck, JudgesRecordedDrawings)
{
    for (const WritingCase& c : writingCases()) {
        const QString verdict = verdictOf(checkWriting(c.drawn, model(c.character)));
        EXPECT_TRUE(QString::fromUtf8(c.verdict).split(u'|').contains(verdict)) << c.name << ": " << verdict.toStdString();
    }
}

TEST(StrokeCheck, NamesTheFirstFaultForTheVerdict)
{
    const Strokes zhong = drawnBy(model(u"中"_s));
    const struct {
        Strokes drawn;
        StrokeFault fault;
        int stroke;
        int right;
    } cases[] = {
        {zhong, StrokeFault::None, 0, 4},
        // Drawn strokes by their place in drawing order …
        {reversed(zhong, 3), StrokeFault::WrongDirection, 3, 3},
        {swapped(zhong, 3, 4), StrokeFault::WrongOrder, 3, 3},
        {plus(zhong, scribble()), StrokeFault::Extra, 5, 4},
        // … before missing model strokes by their place in writing order.
        {reversed(without(zhong, 2), 3), StrokeFault::WrongDirection, 3, 2},
        {without(zhong, 2), StrokeFault::Missing, 2, 3},
        {{}, StrokeFault::Missing, 1, 0},
    };
    for (const auto& c : cases) {
        const WritingCheck check = checkWriting(c.drawn, model(u"中"_s));
        const WritingFault first = check.firstFault();
        EXPECT_EQ(first.fault, c.fault) << verdictOf(check).toStdString();
        EXPECT_EQ(first.stroke, c.stroke) << verdictOf(check).toStdString();
        EXPECT_EQ(check.rightCount(), c.right) << verdictOf(check).toStdString();
        EXPECT_EQ(check.allRight(), c.fault == StrokeFault::None);
        EXPECT_EQ(check.modelStrokeCount, 4);
    }
}

TEST(StrokeCheck, SurvivesEmptyAndBrokenStrokes)
{
    const double nan = std::nan("");
    const Strokes shi = drawnBy(model(u"十"_s));
    // A stroke without points or with only broken ones matches nothing;
    // broken points inside a stroke are passed over.
    QPolygonF withBrokenPoint = shi[1];
    withBrokenPoint.insert(3, QPointF(nan, 5));
    EXPECT_EQ(verdictOf(checkWriting({shi[0], QPolygonF(), withBrokenPoint, QPolygonF{{nan, nan}}}, model(u"十"_s))),
              u"1 extra 2 extra"_s);
    // Nothing to check against: every drawn stroke is extra.
    const WritingCheck againstNothing = checkWriting(shi, {});
    EXPECT_EQ(verdictOf(againstNothing), u"extra extra"_s);
    EXPECT_EQ(againstNothing.modelStrokeCount, 0);
    // A model stroke without points cannot be drawn.
    EXPECT_EQ(verdictOf(checkWriting(shi, {model(u"十"_s)[0], QPolygonF(), model(u"十"_s)[1]})), u"1 3 missing:2"_s);
}
