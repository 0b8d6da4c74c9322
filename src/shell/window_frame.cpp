/*
 * Builds the main window's painted frame from nine named pictures and re-places them on each size
 * change. The constructor fixes every piece's size and lowers it beneath the window's controls.
 * layOut then pins the corner pieces to the window's edges and stretches the middle pieces between
 * them. layOut reads the widths and heights set at construction, so those must stay as built.
 */
#include "shell/window_frame.h"

#include "platform/widgets/picture.h"
#include "widgets/pictures.h"

namespace {

// lower() puts the piece beneath the siblings that exist now; controls created later stack above
// it, as later Qt children do.
Picture* createPiece(const QString& name, QWidget* window, QRect designed)
{
    Picture* piece = createPicture(name, name, window, designed);
    piece->lower();
    return piece;
}

} // namespace

WindowFrame::WindowFrame(QWidget* window) : QObject(window)
{
    Imgd11 = createPiece(QStringLiteral("Imgd11"), window, {0, 0, TitleLeftWidth, TitleHeight});
    Imgd13 = createPiece(QStringLiteral("Imgd13"), window, {TitleLeftWidth, 0, 10, TitleHeight});
    // The right-hand and bottom pieces start at the origin; only their sizes count until layOut
    // moves them.
    Imgd12 = createPiece(QStringLiteral("Imgd12"), window, {0, 0, RightEdgeWidth, TitleHeight});
    Img402 = createPiece(QStringLiteral("Img402"), window, {0, TitleHeight, RightEdgeWidth, 10});
    Img201 = createPiece(QStringLiteral("Img201"), window, {0, TitleHeight, LeftColumnWidth, LeftColumnTopHeight});
    Img401 = createPiece(QStringLiteral("Img401"), window, {0, 0, LeftColumnWidth, 10});
    Img21 = createPiece(QStringLiteral("Img21"), window, {0, 0, TitleLeftWidth, BottomBarHeight});
    Img203 = createPiece(QStringLiteral("Img203"), window, {TitleLeftWidth, 0, 10, BottomBarHeight});
    Img22 = createPiece(QStringLiteral("Img22"), window, {0, 0, RightEdgeWidth, BottomBarHeight});
}

void WindowFrame::layOut(QSize size)
{
    const int w = size.width();
    const int h = size.height();
    Img21->move(0, h - Img21->height());
    Imgd12->move(w - Imgd12->width(), 0);
    Img22->move(Imgd12->x(), Img21->y());
    // For a window 1000 wide the title middle is 1000 − 769 − 30 = 201 pixels, starting at x 769;
    // the bottom bar's middle gets the same span.
    const int middle = w - Imgd11->width() - Imgd12->width();
    Imgd13->setGeometry(Imgd11->width(), 0, middle, Imgd13->height());
    Img203->setGeometry(Imgd11->width(), Img21->y(), middle, Img203->height());
    // The left column's lower strip starts below the title and column top (55 + 456 = 511) and
    // ends at the bottom bar; in a window 700 high it is 700 − 511 − 58 = 131 pixels.
    Img401->setGeometry(0, Imgd11->height() + Img201->height(), Img401->width(),
                        h - Imgd11->height() - Img201->height() - Img21->height());
    Img402->setGeometry(Imgd12->x(), Imgd12->height(), Img402->width(), h - Imgd12->height() - Img22->height());
}
