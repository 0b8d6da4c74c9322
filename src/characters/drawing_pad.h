#pragma once

#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPen>
#include <QPoint>
#include <QPolygonF>
#include <QWidget>

#include <vector>

// The writing page's pad: a white bitmap the learner draws on with the
// mouse. Each press starts a stroke at the pressed point, every move while
// a button is held draws a line to the reported point (also outside the
// pad: the pad keeps the mouse until the release), and the release ends the
// stroke. Over the ink, never in it, the pad can show a faint guide under
// the strokes and, after a check, each stroke's mark.
class DrawingPad : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize Size{336, 321};

    explicit DrawingPad(QWidget* parent);

    const QPen& pen() const { return pen_; }
    void setPenWidth(int width);
    void setPenColour(const QColor& colour);
    // Black and 5 wide, as at every entry to the page.
    void resetPen();

    bool penDown() const { return penDown_; }

    // White again, the strokes and marks gone; the pen stays.
    void clear();

    // The learner's ink on white, as saved.
    QImage picture() const;

    // The strokes drawn since the last clear, each from its press through
    // its moves to its release, in pad coordinates.
    const std::vector<QPolygonF>& strokes() const { return strokes_; }

    // A faint outline drawn under the ink; an empty path shows none.
    void setGuide(const QPainterPath& guide);
    const QPainterPath& guide() const { return guide_; }

    // Marks the drawn strokes right or wrong, one entry per stroke in drawing
    // order, numbered from 1; an empty list removes the marks.
    void setMarks(const QList<bool>& rightStrokes);
    const QList<bool>& marks() const { return marks_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void lineTo(QPoint point);
    void paintMarks(QPainter& painter) const;

    QImage ink_; // transparent where the paper shows
    QPen pen_;
    QPoint penPosition_;
    bool penDown_ = false;
    std::vector<QPolygonF> strokes_;
    QPainterPath guide_;
    QList<bool> marks_;
};
