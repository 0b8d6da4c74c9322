#include "platform/flash/movie_player.h"
#include "platform/fonts/font_substitutions.h"

#include <QApplication>
#include <gtest/gtest.h>

// The main of the suites that show movies: like the program, on a real
// display, with the movie player's module and code from the build's program
// folder.
int main(int argc, char** argv)
{
    qputenv("SDL_AUDIODRIVER", "dummy");
    qputenv("LC_ALL", "C.UTF-8");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tonavo"));
    installFontSubstitutions();
    setMoviePlayerFolder(QStringLiteral(TONAVO_PLAYER_FOLDER));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
