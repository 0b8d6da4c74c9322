#include "support/sliding_square.h"

#include "swf_writer.h"

#include <QPainterPath>

QByteArray slidingSquareMovie(QColor colour)
{
    constexpr int kFrames = 24;
    constexpr int kHalf = kFrames / 2;
    swf::MovieWriter movie(QSize(400, 300), 12, Qt::white);
    QPainterPath square;
    square.addRect(0, 0, 100, 100);
    const quint16 id = movie.defineShape(square, colour);
    for (int frame = 0; frame < kFrames; ++frame) {
        const int step = frame <= kHalf ? frame : kFrames - frame;
        const QTransform at = QTransform::fromTranslate(300.0 * step / kHalf, 100);
        if (frame == 0)
            movie.place(id, 1, at);
        else
            movie.move(1, at);
        movie.showFrame();
    }
    return movie.finish();
}
