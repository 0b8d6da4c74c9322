/*
 * Shows the splash picture in a frameless, always-on-top dialog centred on the primary screen, and
 * closes it on a click on the window or picture, or when its one-second timer has ticked past
 * five. The tick count lives in one process-wide counter that every Splash shares rather than in
 * the object. After closing, the counter is reset to 1, so a later run of the timer closes after
 * five ticks instead of six.
 */
#include "app/splash.h"

#include "platform/widgets/mouse_events.h"
#include "platform/widgets/picture.h"
#include "widgets/named_bitmaps.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <cmath>

namespace {

constexpr int PictureWidth = 640;
constexpr int PictureHeight = 478;
// The centring rule's size, which is not the picture's.
constexpr int PlacementWidth = 648;
constexpr int PlacementHeight = 468;
constexpr int TimerIntervalMs = 1000;
constexpr int TicksBeforeClosing = 5;

// Uses the default rounding mode, which sends halves to the even neighbour: a 1365-wide screen
// gives (1365 − 648) / 2 = 358.5, placed at 358.
int roundHalfToEven(double value)
{
    return int(std::nearbyint(value));
}

} // namespace

int& SplashTicks()
{
    static int ticks = 0;
    return ticks;
}

QPoint splashOrigin(QSize screen)
{
    return {roundHalfToEven((screen.width() - PlacementWidth) / 2.0),
            roundHalfToEven((screen.height() - PlacementHeight) / 2.0)};
}

Splash::Splash(QWidget* parent)
    : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      TntImage1(new Picture(QStringLiteral("TntImage1"), this, true))
{
    setObjectName(QStringLiteral("splash"));
    setFixedSize(PictureWidth, PictureHeight);
    TntImage1->setGeometry(rect());
    TntImage1->setPicture(NamedBitmap(QStringLiteral("splash")));

    connect(MouseEvents::of(this), &MouseEvents::clicked, this, &Splash::FormClick);
    connect(MouseEvents::of(TntImage1), &MouseEvents::clicked, this, &Splash::FormClick);
    connect(&Timer1, &QTimer::timeout, this, &Splash::Timer1Timer);
    Timer1.start(TimerIntervalMs);
}

void Splash::placeOnScreen()
{
    move(splashOrigin(QGuiApplication::primaryScreen()->size()));
}

void Splash::showAndPaintNow()
{
    show();
    // Wait for the window system to map the window, then paint it at once:
    // the main window's creation that follows processes no messages.
    const QDeadlineTimer deadline(1000);
    // Waits at most one second, in 20 ms slices, for the window to be exposed. User input is left
    // queued so that a click cannot close the splash during the wait.
    while (!(windowHandle() && windowHandle()->isExposed()) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    repaint();
}

void Splash::Timer1Timer()
{
    // Starting from 0, ticks 1 to 6 pass and the sixth closes the splash, about six seconds after
    // construction.
    if (++SplashTicks() > TicksBeforeClosing) {
        Timer1.stop();
        SplashTicks() = 1;
        close();
    }
}

void Splash::FormClick()
{
    close();
}
