#include "platform/flash/movie_engine.h"
#include "platform/fonts/font_substitutions.h"

#include <QApplication>
#include <gtest/gtest.h>

// The main of the suites that show movies: the web engine is prepared
// before the application exists, and the player code is the build's copy.
int main(int argc, char** argv)
{
    qputenv("SDL_AUDIODRIVER", "dummy");
    qputenv("LC_ALL", "C.UTF-8");
    prepareMoviePlayers();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tonavo"));
    installFontSubstitutions();
    setMoviePlayerCodeFolder(QStringLiteral(TONAVO_PLAYER_CODE_FOLDER));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
