// The movie player's figures, one cold web engine per run: the time from
// setting a movie until its first frame is on screen, cold and warm, and the
// resident memory of the whole process tree (this process and every web
// engine process under it, their proportional set sizes summed) with one
// and with ten players showing movies. Run it under a real X display
// (bench/movie_player does).
//   tonavo_movie_bench PROGRAM_FOLDER   (the build's app/, with the player's
//                                       module and code)

#include "platform/flash/movie_player.h"
#include "support/sliding_square.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <vector>

namespace {

// Whether the square (pure red or blue) shows anywhere in the picture.
bool showsColour(QWidget& widget, QRgb colour)
{
    const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); y += 4) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); x += 4)
            if ((line[x] & 0xffffff) == (colour & 0xffffff))
                return true;
    }
    return false;
}

// Looks every 30 ms, leaving the event loop free in between: the files
// reach the web engine through it.
bool waitForColour(QWidget& widget, QRgb colour)
{
    QElapsedTimer timer;
    timer.start();
    while (!showsColour(widget, colour)) {
        if (timer.elapsed() > 60000)
            return false;
        QTest::qWait(30);
    }
    return true;
}

// Milliseconds from setMovie until the square is on screen.
qint64 timeToFirstFrame(MoviePlayer& player, const QString& movie, QRgb colour)
{
    QElapsedTimer timer;
    timer.start();
    player.setMovie(movie);
    const bool shown = waitForColour(player, colour);
    std::printf("%s: %lld ms\n", qPrintable(QFileInfo(movie).fileName()), shown ? static_cast<long long>(timer.elapsed()) : -1LL);
    std::fflush(stdout);
    return shown ? timer.elapsed() : -1;
}

// Proportional set size in kB of a process and all its descendants; each
// process's share goes into `parts` by its kind.
qint64 treeMemory(const QString& pid, QStringList& parts)
{
    qint64 total = 0;
    QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (rollup.open(QIODevice::ReadOnly))
        for (const QByteArray& line : rollup.readAll().split('\n'))
            if (line.startsWith("Pss:"))
                total += line.mid(4).trimmed().split(' ').value(0).toLongLong();
    QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(pid));
    QByteArray kind = "program";
    if (commandLine.open(QIODevice::ReadOnly))
        for (const QByteArray& argument : commandLine.readAll().split('\0'))
            if (argument.startsWith("--type="))
                kind = argument.mid(7);
    parts.append(QStringLiteral("%1 %2").arg(QString::fromLatin1(kind)).arg(total / 1024));
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile children(tasks.filePath(task + QStringLiteral("/children")));
        if (children.open(QIODevice::ReadOnly))
            for (const QByteArray& child : children.readAll().split(' '))
                if (!child.trimmed().isEmpty())
                    total += treeMemory(QString::fromLatin1(child.trimmed()), parts);
    }
    return total;
}

qint64 settledTreeMemoryMb()
{
    QTest::qWait(2000);
    QStringList parts;
    const qint64 total = treeMemory(QString::number(QCoreApplication::applicationPid()), parts) / 1024;
    std::printf("  process tree PSS %lld MB (MB by process: %s)\n", static_cast<long long>(total),
                qPrintable(parts.join(QStringLiteral(", "))));
    return total;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: tonavo_movie_bench PROGRAM_FOLDER\n");
        return 2;
    }
    qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication application(argc, argv);
    setMoviePlayerFolder(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir folder;
    const QString red = folder.filePath(QStringLiteral("red.swf"));
    const QString blue = folder.filePath(QStringLiteral("blue.swf"));
    for (const auto& [path, colour] : {std::pair{red, QColor(Qt::red)}, {blue, QColor(Qt::blue)}}) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(slidingSquareMovie(colour)) < 0)
            return 1;
    }

    // The writing page's player, 352 × 328, in a window of ten of them.
    QWidget window;
    auto* grid = new QGridLayout(&window);
    std::vector<MoviePlayer*> players;
    for (int index = 0; index < 10; ++index) {
        auto* player = new MoviePlayer(&window);
        player->setFixedSize(352, 328);
        grid->addWidget(player, index / 5, index % 5);
        players.push_back(player);
    }
    window.show();
    QTest::qWait(500);
    const qint64 before = settledTreeMemoryMb();

    const qint64 cold = timeToFirstFrame(*players[0], red, qRgb(255, 0, 0));
    const qint64 replaced = timeToFirstFrame(*players[0], blue, qRgb(0, 0, 255));
    const qint64 again = timeToFirstFrame(*players[0], red, qRgb(255, 0, 0));
    const qint64 oneMemory = settledTreeMemoryMb();
    const qint64 newView = timeToFirstFrame(*players[1], blue, qRgb(0, 0, 255));
    for (std::size_t index = 2; index < players.size(); ++index)
        players[index]->setMovie(index % 2 ? red : blue);
    for (std::size_t index = 2; index < players.size(); ++index)
        if (!waitForColour(*players[index], index % 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255)))
            return 1;
    const qint64 tenMemory = settledTreeMemoryMb();

    // One line for bench/movie_player to take the medians of.
    std::printf("figures: cold %lld replaced %lld %lld new %lld none %lld one %lld ten %lld\n",
                static_cast<long long>(cold), static_cast<long long>(replaced), static_cast<long long>(again),
                static_cast<long long>(newView), static_cast<long long>(before), static_cast<long long>(oneMemory),
                static_cast<long long>(tenMemory));
    return cold < 0 || replaced < 0 || again < 0 || newView < 0;
}
