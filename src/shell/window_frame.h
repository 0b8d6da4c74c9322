#pragma once

#include <QObject>
#include <QSize>

class Picture;
class QWidget;

// The main window's painted frame: title bar, right edge, left column and
// bottom bar, each a picture with fixed ends and stretched middles, laid
// out again whenever the window's size changes.
class WindowFrame : public QObject {
    Q_OBJECT
public:
    // Heights and widths of the frame's parts.
    static constexpr int TitleHeight = 55;
    static constexpr int TitleLeftWidth = 769;
    static constexpr int RightEdgeWidth = 30;
    static constexpr int LeftColumnWidth = 207;
    static constexpr int LeftColumnTopHeight = 456;
    static constexpr int BottomBarHeight = 58;

    // Builds the pictures underneath every other control of the window.
    explicit WindowFrame(QWidget* window);

    void layOut(QSize size);

    Picture* Imgd11;
    Picture* Imgd13;
    Picture* Imgd12;
    Picture* Img402;
    Picture* Img201;
    Picture* Img401;
    Picture* Img21;
    Picture* Img203;
    Picture* Img22;
};
