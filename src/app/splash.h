#pragma once

#include <QDialog>
#include <QPoint>
#include <QSize>
#include <QTimer>

class Picture;

// Ticks counted by every splash window's timer, for the whole process.
int& SplashTicks();

// Where the splash goes on a screen of the given size: the screen's centre
// for a 648 × 468 window, halves rounded to even.
QPoint splashOrigin(QSize screen);

// The splash picture; also serves as the About box. Closes on a click or by
// its timer; closing hides it.
class Splash : public QDialog {
    Q_OBJECT
public:
    explicit Splash(QWidget* parent = nullptr);

    // Places the window by the splash rule on the primary screen.
    void placeOnScreen();
    // Shows the window and paints it before anything else runs.
    void showAndPaintNow();

private:
    void Timer1Timer();
    void FormClick();

    Picture* TntImage1;
    QTimer Timer1;
};
