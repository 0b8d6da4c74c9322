#include "stages.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <initializer_list>

// The mouth pictures: a side view through the middle of the head, facing
// left, showing lips, teeth, palate, soft palate and tongue for each initial
// and for the simple finals. One table holds what differs between sounds and
// one function draws them all, so every picture shares the same head.

namespace {

constexpr int kWidth = 165;
constexpr int kHeight = 200;

// Colours from the program's palette, plus the colours of the head.
const QColor kPaper(0xfb, 0xf7, 0xef);
const QColor kInk(0x1f, 0x2a, 0x44);
const QColor kJade(0x2f, 0x8f, 0x7f);
const QColor kJadeDeep(0x22, 0x6b, 0x5f);
const QColor kFrame(0xcd, 0xbb, 0x98);
const QColor kSkin(0xf6, 0xd6, 0xc0);
const QColor kSkinShade(0xec, 0xc3, 0xa8);
const QColor kLip(0xe2, 0x9c, 0x93);
const QColor kBone(0xf8, 0xee, 0xe0);
const QColor kTongue(0xe9, 0x8a, 0x96);
const QColor kTongueDeep(0xee, 0xb4, 0xa8);
const QColor kTooth(0xff, 0xff, 0xff);

// Marks drawn over the head.
enum Mark : unsigned {
    kOralFlow = 1,  // air leaves through the lips
    kNasalFlow = 2, // air leaves through the nose
    kPuff = 4,      // a strong puff of air (aspiration)
    kSideFlow = 8,  // air passes along the sides of the tongue
    kFriction = 16, // air hisses through a narrow gap
};

// The upper surface of the tongue, front to back, in picture pixels.
struct Tongue {
    QPointF tip, blade, front, back;
};

// Everything that differs between two sounds.
struct MouthPose {
    const char* name;
    double jaw;      // how far the lower jaw drops
    double lipGap;   // the opening between the lips at the front
    double lipRound; // -1 spread, 0 relaxed, 1 rounded and pushed forward
    bool lipOnTeeth; // the lower lip tucked under the upper teeth
    bool velumDown;  // the soft palate lowered, opening the way to the nose
    Tongue tongue;
    unsigned marks;
    QPointF friction; // where the air hisses, for kFriction
};

// At rest behind closed teeth, for the sounds made with the lips.
constexpr Tongue kRestTongue{{50, 109}, {60, 103}, {78, 96}, {100, 95}};
// The tip on the alveolar ridge.
constexpr Tongue kRidgeTongue{{57, 90.5}, {64, 95}, {80, 97}, {102, 97}};
// The back raised to the soft palate.
constexpr Tongue velarTongue(double backY)
{
    return {{50, 111}, {62, 105}, {82, 92}, {109, backY}};
}
// The tip down behind the lower teeth, the front raised to the hard palate.
constexpr Tongue palatalTongue(double frontY)
{
    return {{52, 110}, {58, 97}, {71, frontY}, {96, 86}};
}
// The tip curled up behind the ridge.
constexpr Tongue curledTongue(double tipY)
{
    return {{64, tipY}, {74, 91}, {88, 95}, {104, 95}};
}
// The tip at the back of the upper teeth.
constexpr Tongue dentalTongue(double tipX)
{
    return {{tipX, 97}, {60, 99}, {80, 97}, {102, 96}};
}

const std::array<MouthPose, 26> kPoses{{
    {"b", 2, 0, 0, false, false, kRestTongue, 0, {}},
    {"p", 2, 0, 0, false, false, kRestTongue, kPuff, {}},
    {"m", 2, 0, 0, false, true, kRestTongue, kNasalFlow, {}},
    {"f", 2, 0, 0, true, false, kRestTongue, kOralFlow | kFriction, {40, 101}},
    {"d", 4, 3, 0, false, false, kRidgeTongue, 0, {}},
    {"t", 4, 3, 0, false, false, kRidgeTongue, kPuff, {}},
    {"n", 4, 3, 0, false, true, kRidgeTongue, kNasalFlow, {}},
    {"l", 4, 4, 0, false, false, kRidgeTongue, kSideFlow, {}},
    {"g", 6, 5, 0, false, false, velarTongue(74), 0, {}},
    {"k", 6, 5, 0, false, false, velarTongue(74), kPuff, {}},
    {"h", 6, 5, 0, false, false, velarTongue(81), kOralFlow | kFriction, {112, 77}},
    {"j", 2, 3, -1, false, false, palatalTongue(78), 0, {}},
    {"q", 2, 3, -1, false, false, palatalTongue(78), kPuff, {}},
    {"x", 2, 3, -1, false, false, palatalTongue(82), kOralFlow | kFriction, {71, 78}},
    {"zh", 4, 4, 0.3, false, false, curledTongue(84), 0, {}},
    {"ch", 4, 4, 0.3, false, false, curledTongue(84), kPuff, {}},
    {"sh", 4, 4, 0.3, false, false, curledTongue(87.5), kOralFlow | kFriction, {64, 84}},
    {"r", 4, 4, 0.3, false, false, curledTongue(91), kOralFlow, {}},
    {"z", 1, 2, -0.5, false, false, dentalTongue(50.5), 0, {}},
    {"c", 1, 2, -0.5, false, false, dentalTongue(50.5), kPuff, {}},
    {"s", 1, 2, -0.5, false, false, dentalTongue(54), kOralFlow | kFriction, {51, 95}},
    {"a", 20, 24, 0, false, false, {{51, 127}, {64, 125}, {84, 122}, {106, 114}}, kOralFlow, {}},
    {"o", 10, 10, 1, false, false, {{51, 119}, {63, 113}, {84, 102}, {104, 89}}, kOralFlow, {}},
    {"e", 9, 12, -0.3, false, false, {{52, 117}, {64, 111}, {84, 100}, {104, 87}}, kOralFlow, {}},
    {"i", 3, 5, -1, false, false, {{52, 110}, {58, 96}, {71, 82}, {96, 86}}, kOralFlow, {}},
    {"u", 4, 4, 1.3, false, false, {{51, 115}, {63, 109}, {86, 94}, {106, 80}}, kOralFlow, {}},
}};

// Appends a smooth curve through the points, starting from the path's
// current position (Catmull-Rom turned into cubic Béziers).
void smoothTo(QPainterPath& path, const QList<QPointF>& points)
{
    QList<QPointF> all{path.currentPosition()};
    all.append(points);
    for (qsizetype i = 0; i + 1 < all.size(); ++i) {
        const QPointF p0 = all[qMax<qsizetype>(i - 1, 0)];
        const QPointF p1 = all[i];
        const QPointF p2 = all[i + 1];
        const QPointF p3 = all[qMin(i + 2, all.size() - 1)];
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
}

QPainterPath smoothOpen(const QList<QPointF>& points)
{
    QPainterPath path(points.first());
    smoothTo(path, points.mid(1));
    return path;
}

QPainterPath smoothClosed(const QList<QPointF>& points)
{
    const qsizetype n = points.size();
    QPainterPath path(points.first());
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF p0 = points[(i + n - 1) % n];
        const QPointF p1 = points[i];
        const QPointF p2 = points[(i + 1) % n];
        const QPointF p3 = points[(i + 2) % n];
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    path.closeSubpath();
    return path;
}

// Where the lips and the lower jaw are for a pose.
struct Lips {
    double forward;     // how far the lips are pushed forward
    double upperBottom; // the lower edge of the upper lip
    double lowerTop;    // the upper edge of the lower lip
    double lowerBack;   // how far the lower lip is drawn in
};

constexpr double kLipLine = 102; // where closed lips meet
constexpr double kUpperToothTip = 102;

Lips lipsOf(const MouthPose& pose)
{
    Lips lips{};
    lips.forward = 4 * pose.lipRound;
    lips.upperBottom = kLipLine - pose.lipGap * 0.3;
    lips.lowerTop = lips.upperBottom + pose.lipGap;
    if (pose.lipOnTeeth) {
        lips.upperBottom = kLipLine - 6;
        lips.lowerTop = kUpperToothTip - 1;
        lips.lowerBack = 7;
    }
    return lips;
}

// The outline of the face and everything behind it, the mouth shut except
// for the gap between the lips.
QPainterPath headShape(const MouthPose& pose, const Lips& lips)
{
    const double f = lips.forward;
    const double pout = qMax(0.0, pose.lipRound) * 2.5; // rounded lips curl outwards
    const double jaw = pose.jaw;
    const double jawBack = jaw * 0.3;
    QPainterPath path(QPointF(62, -12));
    // forehead, nose and upper lip
    smoothTo(path, {{54, 12}, {50, 24}, {37, 40}, {24, 54}, {17, 61}, {19, 67}, {27, 71}, {36, 73},
                    {35.5, 80}, {32 - f, 86}, {29 - f - pout, lips.upperBottom - 6}});
    smoothTo(path, {{31 - f - pout * 0.5, lips.upperBottom - 1}, {35 - f, lips.upperBottom}});
    path.lineTo(45, lips.upperBottom);
    // lower lip, chin and throat
    const double lowerX = 35 - f + lips.lowerBack;
    path.lineTo(45, lips.lowerTop);
    path.lineTo(lowerX, lips.lowerTop);
    const double foldY = qMax(lips.lowerTop + 20, 126 + jaw * 0.9);
    smoothTo(path, {{lowerX - 4 - pout, lips.lowerTop + 3},
                    {lowerX - 4 - pout * 0.6, lips.lowerTop + 9},
                    {lowerX + 2, lips.lowerTop + 16},
                    {40 + jawBack, foldY},
                    {33 + jawBack, 147 + jaw},
                    {37 + jawBack, 163 + jaw},
                    {54 + jawBack, 172 + jaw},
                    {76, 178 + jaw * 0.6},
                    {88, 194},
                    {91, 212}});
    path.lineTo(180, 212);
    path.lineTo(180, -12);
    path.closeSubpath();
    return path;
}

// The palate's lower surface, front to back, behind the upper teeth: the
// alveolar ridge, the dome of the hard palate, the start of the soft palate.
const QList<QPointF> kPalate{{52, 88}, {57, 89.5}, {62, 85}, {68, 77}, {78, 71}, {92, 68.5}, {106, 69}};

// The front of the throat below the tongue.
constexpr double kTongueEnd = 176;

// The air spaces inside the head: nose, throat and mouth.
QPainterPath airways(const MouthPose& pose, const Lips& lips)
{
    const double jaw = pose.jaw;
    const double jawBack = jaw * 0.25;
    const QPainterPath nose = smoothClosed({{28, 75}, {31, 64}, {42, 53}, {62, 47}, {92, 47}, {116, 50}, {128, 55},
                                            {118, 61}, {104, 63}, {80, 64}, {58, 66}, {44, 69}, {37, 76}});
    QPainterPath throat(QPointF(108, 64));
    throat.lineTo(114, 54);
    smoothTo(throat, {{128, 54}, {138, 64}, {141, 82}, {142, 120}, {140, 170}, {138, 212}});
    throat.lineTo(124, 212);
    throat.lineTo(119, kTongueEnd);
    throat.lineTo(112, 150);
    throat.closeSubpath();

    QPainterPath mouth(QPointF(45, lips.upperBottom));
    mouth.lineTo(46, 86);
    mouth.lineTo(kPalate.first());
    smoothTo(mouth, kPalate.mid(1));
    mouth.lineTo(112, 64);
    mouth.lineTo(112, 150);
    smoothTo(mouth, {{92, 150 + jaw * 0.5}, {72, 132 + jaw}, {60 + jawBack, 126 + jaw}, {53 + jawBack, 120 + jaw}});
    mouth.lineTo(45 + jawBack, 116 + jaw);
    mouth.lineTo(45, lips.lowerTop);
    mouth.closeSubpath();

    return nose.united(throat).united(mouth);
}

// The soft palate hanging from the back of the hard palate, as its visible
// edge; filled, the path closes inside the hard palate.
QPainterPath velumEdge(bool down)
{
    if (down)
        return smoothOpen({{103, 63}, {115, 67}, {123, 79}, {125, 91}, {121, 96}, {116, 91}, {111, 79}, {105, 69.5}});
    return smoothOpen({{103, 63}, {118, 61}, {131, 62}, {140, 67}, {138, 74}, {122, 77}, {105, 69.5}});
}

// The tongue's visible edge, from where its underside leaves the floor of
// the mouth, round the tip and over the top, down to the throat.
QPainterPath tongueEdge(const MouthPose& pose)
{
    const double jaw = pose.jaw;
    const Tongue& t = pose.tongue;
    const QPointF underTip = t.tip + QPointF(4, 8);
    const QPointF floor(qMax(66.0, underTip.x() + 6), qMax(underTip.y() + 8, 126 + jaw));
    // the root follows the back: a low back pushes it into the throat
    const double rootX = 119 + qMax(0.0, t.back.y() - 100) * 0.25;
    const QPointF root(rootX, qMax(t.back.y() + 30, 122.0));
    return smoothOpen({floor, underTip, t.tip, t.blade, t.front, t.back, root, {rootX, 160}, {118, kTongueEnd}});
}

// The whole tongue, its lower part sunk into the floor of the mouth.
QPainterPath tongueShape(const MouthPose& pose)
{
    QPainterPath shape = tongueEdge(pose);
    smoothTo(shape, {{96, kTongueEnd - 6}, {80, 150 + pose.jaw}, {70, 136 + pose.jaw}});
    shape.closeSubpath();
    return shape;
}

QPainterPath upperTooth()
{
    return smoothClosed({{45, 81}, {43.5, 92}, {42.5, 101.5}, {44.5, 103}, {48, 98}, {51, 90}, {53, 82}});
}

QPainterPath lowerTooth(double jaw)
{
    const QPainterPath tooth = smoothClosed({{46.5, 98}, {44.5, 105}, {44.5, 118}, {51.5, 119}, {51, 107}, {48.5, 99}});
    return tooth.translated(jaw * 0.25, jaw);
}

void strokeInk(QPainter& painter, const QPainterPath& path, double width = 2)
{
    painter.strokePath(path, QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// A jade arrow along the path, the head at its end.
void drawArrow(QPainter& painter, const QPainterPath& path, bool dashed = false)
{
    QPen pen(kJade, 1.8, dashed ? Qt::DashLine : Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (dashed)
        pen.setDashPattern({2.5, 2});
    painter.strokePath(path, pen);
    const QPointF end = path.pointAtPercent(1);
    const double angle = path.angleAtPercent(1);
    QTransform turn;
    turn.translate(end.x(), end.y());
    turn.rotate(-angle);
    const QPolygonF head = turn.map(QPolygonF({{1.5, 0}, {-5, -3.5}, {-3.5, 0}, {-5, 3.5}}));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kJade);
    painter.drawPolygon(head);
}

void drawMarks(QPainter& painter, const MouthPose& pose, const Lips& lips)
{
    const double mid = (lips.upperBottom + lips.lowerTop) / 2 + (pose.lipOnTeeth ? 2 : 0);
    const double lipFront = 28 - lips.forward - qMax(0.0, pose.lipRound) * 2.5;
    if (pose.marks & kOralFlow)
        drawArrow(painter, smoothOpen({{lipFront + 8, mid}, {lipFront - 4, mid + 1}, {lipFront - 16, mid + 3}}));
    if (pose.marks & kSideFlow)
        drawArrow(painter, smoothOpen({{104, 104}, {80, 104}, {58, 108}, {lipFront - 4, mid + 2}, {lipFront - 16, mid + 4}}),
                  true);
    if (pose.marks & kNasalFlow)
        drawArrow(painter, smoothOpen({{128, 106}, {128, 72}, {112, 55}, {80, 52}, {46, 57}, {30, 68}, {22, 84}}));
    if (pose.marks & kPuff) {
        QPen pen(kJade, 1.6, Qt::SolidLine, Qt::RoundCap);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        for (int i = 0; i < 3; ++i) {
            const double x = lipFront - 6 - i * 5;
            const double r = 4 + i * 2.5;
            painter.drawArc(QRectF(x - r, mid - r, 2 * r, 2 * r), 150 * 16, 60 * 16);
        }
    }
    if (pose.marks & kFriction) {
        // a short zigzag where the air is squeezed
        const QPointF c = pose.friction;
        QPainterPath zigzag(c + QPointF(-6, 0));
        for (int i = 0; i < 6; ++i)
            zigzag.lineTo(c + QPointF(-4 + 2 * i, i % 2 == 0 ? -2 : 2));
        zigzag.lineTo(c + QPointF(8, 0));
        painter.strokePath(zigzag, QPen(kJadeDeep, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
}

QImage drawMouth(const MouthPose& pose)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(kPaper);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const Lips lips = lipsOf(pose);
    const QPainterPath tissue = headShape(pose, lips).subtracted(airways(pose, lips));

    QLinearGradient skin(0, 0, kWidth, kHeight);
    skin.setColorAt(0, kSkin);
    skin.setColorAt(1, kSkinShade);
    painter.fillPath(tissue, skin);
    // lips
    painter.save();
    painter.setClipPath(tissue);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kLip);
    const double f = lips.forward;
    const double pout = qMax(0.0, pose.lipRound) * 2.5;
    painter.drawEllipse(QPointF(35 - f - pout * 0.5, lips.upperBottom - 4), 8, 5.5);
    painter.drawEllipse(QPointF(31 - f - pout * 0.5 + lips.lowerBack, lips.lowerTop + 6), 8, 7);
    // the bone of the hard palate
    painter.setBrush(kBone);
    painter.drawPath(smoothClosed({{55, 73}, {70, 68}, {90, 66}, {102, 65.5}, {102, 67}, {90, 67.8}, {76, 69.8}, {66, 75.5}, {58, 83}}));
    painter.restore();
    strokeInk(painter, tissue);

    const QPainterPath velum = velumEdge(pose.velumDown);
    painter.fillPath(velum, kSkin);
    strokeInk(painter, velum);

    QLinearGradient flesh(0, 100, 0, kTongueEnd);
    flesh.setColorAt(0, kTongue);
    flesh.setColorAt(0.55, kTongue);
    flesh.setColorAt(1, kTongueDeep);
    painter.fillPath(tongueShape(pose), flesh);
    strokeInk(painter, tongueEdge(pose));

    for (const QPainterPath& tooth : {lowerTooth(pose.jaw), upperTooth()}) {
        painter.fillPath(tooth, kTooth);
        strokeInk(painter, tooth, 1.6);
    }

    drawMarks(painter, pose, lips);

    painter.setPen(QPen(kFrame, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0.5, 0.5, kWidth - 1, kHeight - 1));
    painter.end();
    return image;
}

QString picturePath(const char* name)
{
    return QStringLiteral("data/bmp/%1.bmp").arg(QLatin1String(name));
}

void buildMouthPictures(BuildContext& context)
{
    for (const MouthPose& pose : kPoses) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        drawMouth(pose).save(&buffer, "BMP");
        context.writeOutput(picturePath(pose.name), bytes);
    }
    context.report(QStringLiteral("mouths"), QStringLiteral("%1 mouth pictures").arg(kPoses.size()));
}

void validateMouthPictures(const BuildContext& context, Validation& validation)
{
    int readable = 0;
    for (const MouthPose& pose : kPoses) {
        const QImage image(context.outputPath(picturePath(pose.name)));
        const bool ok = image.width() == kWidth && image.height() == kHeight;
        validation.check(ok, QStringLiteral("%1 is not a %2 × %3 picture").arg(picturePath(pose.name)).arg(kWidth).arg(kHeight));
        readable += ok ? 1 : 0;
    }
    validation.count(QStringLiteral("mouth pictures"), readable);
}

} // namespace

BuildStage mouthPicturesStage()
{
    return {QStringLiteral("mouths"), buildMouthPictures, validateMouthPictures};
}
