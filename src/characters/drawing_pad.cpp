/*
 * Keeps the learner's drawing in two forms: an ink bitmap that antialiased segments are painted
 * into, and a list of strokes as point polygons. A press opens a stroke, each move while the pen
 * is down paints a segment from the last pen position and appends the point, and the release adds
 * the final point if it differs. Painting layers white paper, the optional guide, the ink and the
 * per-stroke marks, while picture() keeps only ink on white. Marks pair with strokes by index and
 * are dropped when a new stroke starts or the pad is cleared.
 */
#include "characters/drawing_pad.h"

#include "platform/fonts/font_substitutions.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int DefaultPenWidth = 5;
// Faint red, as the copybooks print a character to trace.
const QColor GuideColour(246, 196, 196);
const QColor RightColour(30, 150, 60);
const QColor WrongColour(215, 40, 40);
// Marks are drawn at this alpha over the ink so the stroke beneath still shows; the number disc
// goes back to full opacity.
constexpr int MarkAlpha = 150;
constexpr int MarkWidth = 7;
constexpr int NumberDiameter = 18;

QPen inkPen(const QColor& colour, int width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

} // namespace

DrawingPad::DrawingPad(QWidget* parent)
    : QWidget(parent), ink_(Size, QImage::Format_ARGB32_Premultiplied), pen_(inkPen(Qt::black, DefaultPenWidth))
{
    setObjectName(QStringLiteral("image_sx"));
    setFixedSize(Size);
    setCursor(Qt::CrossCursor);
    // paintEvent fills the whole rect white first, so Qt need not erase the background beforehand.
    setAttribute(Qt::WA_OpaquePaintEvent);
    ink_.fill(Qt::transparent);
}

void DrawingPad::setPenWidth(int width)
{
    pen_.setWidth(width);
}

void DrawingPad::setPenColour(const QColor& colour)
{
    pen_.setColor(colour);
}

void DrawingPad::resetPen()
{
    pen_ = inkPen(Qt::black, DefaultPenWidth);
}

void DrawingPad::clear()
{
    ink_.fill(Qt::transparent);
    strokes_.clear();
    // Cleared from the keyboard with the button held, the stroke goes on
    // from where the pen is.
    if (penDown_)
        strokes_.push_back(QPolygonF{QPointF(penPosition_)});
    marks_.clear();
    update();
}

QImage DrawingPad::picture() const
{
    QImage picture(Size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // Composed without the guide or the marks, which exist only in paintEvent.
    QPainter(&picture).drawImage(0, 0, ink_);
    return picture;
}

void DrawingPad::setGuide(const QPainterPath& guide)
{
    guide_ = guide;
    update();
}

void DrawingPad::setMarks(const QList<bool>& rightStrokes)
{
    marks_ = rightStrokes;
    update();
}

// A second button pressed while one is held starts a new stroke there.
void DrawingPad::mousePressEvent(QMouseEvent* event)
{
    penPosition_ = event->position().toPoint();
    penDown_ = true;
    marks_.clear();
    // Every stroke starts with one point, so lineTo and mouseReleaseEvent can always append to
    // strokes_.back().
    strokes_.push_back(QPolygonF{QPointF(penPosition_)});
    update();
}

void DrawingPad::mouseMoveEvent(QMouseEvent* event)
{
    if (penDown_)
        lineTo(event->position().toPoint());
}

void DrawingPad::mouseReleaseEvent(QMouseEvent* event)
{
    if (!penDown_)
        return;
    penDown_ = false;
    const QPointF released(event->position().toPoint());
    // A release at the last moved-to point adds no duplicate, so a press and release at one spot
    // leave a single-point stroke.
    if (strokes_.back().constLast() != released)
        strokes_.back().append(released);
}

void DrawingPad::lineTo(QPoint point)
{
    QPainter painter(&ink_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen_);
    painter.drawLine(penPosition_, point);
    // Round caps and antialiasing reach past the line by about half the width; with width 5 the
    // repaint box grows by 5 / 2 + 2 = 4 pixels on each side.
    const int reach = pen_.width() / 2 + 2;
    update(QRect(penPosition_, point).normalized().adjusted(-reach, -reach, reach, reach));
    penPosition_ = point;
    strokes_.back().append(QPointF(point));
}

void DrawingPad::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!guide_.isEmpty()) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(guide_, GuideColour);
    }
    painter.drawImage(0, 0, ink_);
    paintMarks(painter);
}

void DrawingPad::paintMarks(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    QFont numberFont = designFont(QStringLiteral("Arial"), 12, true);
    painter.setFont(numberFont);
    // Marks are drawn only up to the shorter of the two lists, so extra marks or extra strokes are
    // ignored.
    for (qsizetype n = 0; n < marks_.size() && n < qsizetype(strokes_.size()); ++n) {
        QColor colour = marks_[n] ? RightColour : WrongColour;
        colour.setAlpha(MarkAlpha);
        painter.setPen(inkPen(colour, MarkWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(strokes_[n]);

        // The number in a disc at the stroke's start, where writing began.
        colour.setAlpha(255);
        const QPointF start = strokes_[n].constFirst();
        const QRectF disc(start.x() - NumberDiameter / 2.0, start.y() - NumberDiameter / 2.0, NumberDiameter,
                          NumberDiameter);
        painter.setPen(QPen(Qt::white, 1.5));
        painter.setBrush(colour);
        painter.drawEllipse(disc);
        painter.setPen(Qt::white);
        painter.drawText(disc, Qt::AlignCenter, QString::number(n + 1));
    }
}
