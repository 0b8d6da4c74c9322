/*
 * Drives MoviePlayer widgets on screen and judges them by their pictures, grabbing each widget and
 * counting pixels near a colour, since every movie is the sliding square from the support code
 * drawn in one chosen colour. Waits poll every 50 ms with the event loop running, because the
 * player's files reach the web engine through that loop, and kPatience bounds each wait. Movie
 * files are written into MoviePlayerTest's temporary folder before a player is pointed at them.
 * The tests cover motion, fitting on white, replacing and clearing a movie, broken input, what the
 * page may load, recovery after the renderer is killed, and many players sharing one renderer.
 */
#include "platform/flash/movie_player.h"
#include "support/local_http_server.h"
#include "support/sliding_square.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

#include <signal.h>

namespace {

// Bounds each polling wait in eventually and the wait for a reload after the renderer is killed.
constexpr int kPatience = 60000; // ms; the first movie starts the web engine

bool near(QRgb pixel, QColor colour)
{
    // Colours match when the summed absolute differences of red, green and blue stay under 60, so
    // shades slightly off the colour still count.
    return std::abs(qRed(pixel) - colour.red()) + std::abs(qGreen(pixel) - colour.green()) +
               std::abs(qBlue(pixel) - colour.blue()) < 60;
}

// How much of the picture is near the colour, and where.
int pixelsOf(QColor colour, const QImage& image, QRect* bounds = nullptr)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        // picture converts to Format_RGB32, so each scan line can be read directly as QRgb values.
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (near(line[x], colour)) {
                ++count;
                // Each match is united into bounds as a 1×1 rectangle, which yields the smallest
                // rectangle holding every match. The caller should pass an empty QRect.
                if (bounds != nullptr)
                    *bounds |= QRect(x, y, 1, 1);
            }
    }
    return count;
}

// Looks every 50 ms and leaves the event loop free in between: the player's
// files reach the web engine through it, and looking at the picture all the
// time starves it.
bool eventually(const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is checked before the first wait, so one that already holds returns at once.
    while (!condition()) {
        if (timer.elapsed() > kPatience)
            return false;
        QTest::qWait(50);
    }
    return true;
}

QImage picture(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool allWhite(const QImage& image)
{
    return pixelsOf(Qt::white, image) == image.width() * image.height();
}

bool showsSquare(QWidget& widget, QColor colour)
{
    // More than 1000 matching pixels are required, so a few stray pixels near the colour don't
    // count as the square.
    return pixelsOf(colour, picture(widget)) > 1000;
}

bool waitForSquare(QWidget& widget, QColor colour)
{
    return eventually([&] { return showsSquare(widget, colour); });
}

bool anyDialogShown()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && qobject_cast<QDialog*>(widget) != nullptr)
            return true;
    return false;
}

QWebEngineView* viewOf(MoviePlayer& player)
{
    // Returns null when the player has no view or more than one, so callers can tell that no view
    // was made.
    const auto views = player.findChildren<QWebEngineView*>();
    return views.size() == 1 ? views.front() : nullptr;
}

// The value of a script run in the player's page, once it is there.
QVariant evaluate(MoviePlayer& player, const QString& script)
{
    QVariant result;
    bool done = false;
    // runJavaScript answers later through the callback. evaluate keeps the event loop running
    // through eventually until done is set, so the captured result and done are still alive when
    // the callback runs. If the wait times out, an empty QVariant is returned.
    viewOf(player)->page()->runJavaScript(script, [&](const QVariant& value) {
        result = value;
        done = true;
    });
    EXPECT_TRUE(eventually([&] { return done; }));
    return result;
}

class MoviePlayerTest : public testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes)
    {
        QFile file(folder_.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // A shown player that plays the red square.
    std::unique_ptr<MoviePlayer> playingPlayer()
    {
        auto player = std::make_unique<MoviePlayer>();
        player->resize(400, 300);
        player->show();
        // The movie is written into the fixture's folder, and the player is returned only after
        // red shows, so each test starts from a playing movie.
        player->setMovie(write(QStringLiteral("red.swf"), slidingSquareMovie(Qt::red)));
        EXPECT_TRUE(waitForSquare(*player, Qt::red));
        return player;
    }

    // Removes the folder and every written movie when the fixture is destroyed.
    QTemporaryDir folder_;
};

TEST_F(MoviePlayerTest, PlaysAMovieThatMoves)
{
    auto player = playingPlayer();
    const QImage first = picture(*player);
    QTest::qWait(400);
    // After 400 ms the sliding square must have moved, so the picture has to differ.
    EXPECT_NE(picture(*player), first);
}

TEST_F(MoviePlayerTest, FitsTheMovieKeepingItsShapeOnWhite)
{
    // The writing page's player: taller for its width than the 4:3 stage.
    MoviePlayer player;
    player.resize(352, 328);
    player.show();
    player.setMovie(write(QStringLiteral("red.swf"), slidingSquareMovie(Qt::red)));
    ASSERT_TRUE(waitForSquare(player, Qt::red));
    const QImage image = picture(player);
    QRect square;
    const int red = pixelsOf(Qt::red, image, &square);
    // The 400×300 stage fitted to 352 px wide becomes 352×264, so the 100 px square is 88 px. The
    // 64 px left over must be white, with the square at mid height and every pixel either red or
    // white.
    EXPECT_NEAR(square.width(), 88, 2); // 100 px of a 400 px stage in 352
    EXPECT_NEAR(square.height(), 88, 2);
    EXPECT_NEAR(square.center().y(), 328 / 2, 2);
    EXPECT_EQ(pixelsOf(Qt::white, image) + red, image.width() * image.height());
}

TEST_F(MoviePlayerTest, ANewMovieReplacesTheOldInTheSameView)
{
    auto player = playingPlayer();
    QWebEngineView* view = viewOf(*player);
    const QString blue = write(QStringLiteral("blue.swf"), slidingSquareMovie(Qt::blue));
    player->setMovie(blue);
    EXPECT_TRUE(waitForSquare(*player, Qt::blue));
    EXPECT_FALSE(showsSquare(*player, Qt::red));
    // The new movie must load into the same web view, not a new one.
    EXPECT_EQ(viewOf(*player), view);
    EXPECT_EQ(player->movie(), blue);
}

TEST_F(MoviePlayerTest, NoMovieLeavesItBlankAndStartsNothing)
{
    // An empty path, a missing file and a folder must each leave the player all white after 200
    // ms, with no web view made, while movie() still reports the path it was given.
    for (const QString& path : {QString(), folder_.filePath(QStringLiteral("missing.swf")), folder_.path()}) {
        SCOPED_TRACE(path.toStdString());
        MoviePlayer player;
        player.resize(400, 300);
        player.show();
        player.setMovie(path);
        QTest::qWait(200);
        EXPECT_EQ(player.movie(), path);
        EXPECT_TRUE(player.findChildren<QWebEngineView*>().isEmpty());
        EXPECT_TRUE(allWhite(picture(player)));
    }
}

TEST_F(MoviePlayerTest, NoMovieAfterAMovieClearsTheView)
{
    auto player = playingPlayer();
    for (const QString& path : {folder_.filePath(QStringLiteral("missing.swf")), QString()}) {
        SCOPED_TRACE(path.toStdString());
        // Each round shows red again first, so each kind of empty path is tested against a movie
        // that is playing.
        player->setMovie(write(QStringLiteral("red.swf"), slidingSquareMovie(Qt::red)));
        ASSERT_TRUE(waitForSquare(*player, Qt::red));
        player->setMovie(path);
        EXPECT_TRUE(eventually([&] { return allWhite(picture(*player)); }));
        EXPECT_FALSE(anyDialogShown());
    }
}

TEST_F(MoviePlayerTest, AFileThatIsNoMovieShowsThePlayersErrorArea)
{
    QByteArray noise(20000, 0);
    // The fixed seed 13 gives the same noise on every run; 20000 bytes hold 5000 quint32 values.
    QRandomGenerator(13).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    MoviePlayer player;
    player.resize(400, 300);
    player.show();
    player.setMovie(write(QStringLiteral("noise.swf"), noise));
    // The error area is drawn on a coloured panel; the page alone is white.
    EXPECT_TRUE(eventually([&] { return !allWhite(picture(player)); }));
    EXPECT_FALSE(anyDialogShown());

    // After the error area, a real movie must still play in the same player.
    player.setMovie(write(QStringLiteral("red.swf"), slidingSquareMovie(Qt::red)));
    EXPECT_TRUE(waitForSquare(player, Qt::red));
}

TEST_F(MoviePlayerTest, ThePageReachesNothingButItsOwnFiles)
{
    // A local server that answers "/" with 200 "hi". Its request log shows whether anything
    // reached it.
    LocalHttpServer server(
        std::map<QByteArray, QByteArray>{{"/", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nhi"}});
    auto player = playingPlayer();
    const QString outside = write(QStringLiteral("outside.txt"), "secret");
    // Each URL lies outside what the page may load: the local server, another host, a local file
    // outside the player's own files, paths climbing out through dots or encoded slashes, movie
    // numbers other than the one served, and an unknown host under the page's scheme.
    const QStringList refused = {
        server.url("/"),
        QStringLiteral("https://127.0.0.1/"),
        QUrl::fromLocalFile(outside).toString(),
        QStringLiteral("tonavo://ruffle/..%2F..%2Fetc%2Fpasswd"),
        QStringLiteral("tonavo://ruffle/%2Fetc%2Fpasswd"),
        QStringLiteral("tonavo://movie/0"),
        QStringLiteral("tonavo://movie/999"),
        QStringLiteral("tonavo://elsewhere/ruffle.js"),
    };
    // Each request as the page's own script would make it, with its
    // outcome: the status, or "refused" when it failed to load at all.
    const QString probe = QStringLiteral(R"(
        (function (urls) {
          const outcome = {};
          for (const url of urls) {
            try {
              const request = new XMLHttpRequest();
              request.open("GET", url, false);
              request.send();
              outcome[url] = request.status === 200 ? request.responseText.slice(0, 20) : "refused";
            } catch (error) {
              outcome[url] = "refused";
            }
          }
          return JSON.stringify(outcome);
        })(%1))").arg(QString::fromUtf8(QJsonDocument::fromVariant(refused).toJson(QJsonDocument::Compact)));

    // The URL list is passed as a compact JSON array in place of %1, and the outcomes come back as
    // a JSON string keyed by URL.
    const QJsonObject outcome = QJsonDocument::fromJson(evaluate(*player, probe).toString().toUtf8()).object();
    for (const QString& url : refused)
        EXPECT_EQ(outcome.value(url).toString(), QStringLiteral("refused")) << url.toStdString();
    // No request reached the server, so a refusal means the page never sent the request, not just
    // that the response failed.
    EXPECT_TRUE(server.requests().isEmpty());
    // The player's own files do load, so the refusals above mean something.
    EXPECT_EQ(evaluate(*player, QStringLiteral("(function () { const r = new XMLHttpRequest();"
                                               " r.open('GET', 'tonavo://page/player.js', false); r.send();"
                                               " return r.status; })()")).toInt(),
              200);
}

TEST_F(MoviePlayerTest, AMovieComesBackWhenItsRendererDies)
{
    auto player = playingPlayer();
    QWebEnginePage* page = viewOf(*player)->page();
    const qint64 renderer = page->renderProcessPid();
    ASSERT_GT(renderer, 0);
    QSignalSpy reloaded(page, &QWebEnginePage::loadFinished);
    ::kill(pid_t(renderer), SIGKILL);
    // After SIGKILL, the page must load again, seen as loadFinished, under a new renderer process
    // id.
    ASSERT_TRUE(reloaded.wait(kPatience));
    EXPECT_NE(page->renderProcessPid(), renderer);
    const QImage first = picture(*player);
    // first is grabbed right after the reload, so the movie has to show red and then move on from
    // that picture.
    EXPECT_TRUE(eventually([&] { return showsSquare(*player, Qt::red) && picture(*player) != first; }));
}

TEST_F(MoviePlayerTest, ManyPlayersShareOneRendererAndMayGoWhileLoading)
{
    const QString movie = write(QStringLiteral("red.swf"), slidingSquareMovie(Qt::red));
    QWidget window;
    std::vector<MoviePlayer*> players;
    // Ten players sit in a 5×2 grid of 200×150 cells that fills the 1000×300 window.
    for (int index = 0; index < 10; ++index) {
        auto* player = new MoviePlayer(&window);
        player->setGeometry(index % 5 * 200, index / 5 * 150, 200, 150);
        player->setMovie(movie);
        players.push_back(player);
    }
    window.resize(1000, 300);
    window.show();
    // Three go at once, before their pages have loaded.
    for (int index : {1, 4, 7})
        delete players[std::size_t(index)];
    // Deleting players 1, 4 and 7 before their pages load must not stop the other seven. Each must
    // show red, and all must report the same renderer process id.
    std::set<qint64> renderers;
    for (int index : {0, 2, 3, 5, 6, 8, 9}) {
        MoviePlayer& player = *players[std::size_t(index)];
        EXPECT_TRUE(waitForSquare(player, Qt::red)) << index;
        renderers.insert(viewOf(player)->page()->renderProcessPid());
    }
    EXPECT_EQ(renderers.size(), 1u);
}

} // namespace
