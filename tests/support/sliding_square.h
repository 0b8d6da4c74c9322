#pragma once

#include <QByteArray>
#include <QColor>

// A small movie written by our SWF writer: a 400 × 300 stage on white and a
// square of the colour that slides from the left edge to the right and
// back, 24 frames at 12 per second, looping.
QByteArray slidingSquareMovie(QColor colour = Qt::red);
