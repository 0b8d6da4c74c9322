#include "app/program.h"

#include "app/main_window.h"
#include "app/splash.h"
#include "platform/fonts/font_substitutions.h"
#include "widgets/named_bitmaps.h"

#include <QApplication>

int runProgram(int argc, char** argv)
{
    QApplication application(argc, argv);
    // The program ends through the quit question, not when the splash,
    // its last visible window for a moment, closes.
    QApplication::setQuitOnLastWindowClosed(false);
    installFontSubstitutions();

    auto* splash = new Splash;
    splash->placeOnScreen();
    splash->showAndPaintNow();

    // No display name: Qt would append it to every window title, and message
    // boxes carry exactly the caption they are given.
    QApplication::setApplicationName(QStringLiteral("Tonavo"));
    QApplication::setWindowIcon(NamedBitmap(QStringLiteral("icon")));

    int result = 0;
    {
        MainWindow mainWindow(splash);
        mainWindow.FormCreate();
        mainWindow.showOnScreen();
        result = QApplication::exec();
    }
    delete splash;
    return result;
}
