#include "platform/flash/movie_player.h"
#include "sliding_square.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineView>

#include <gtest/gtest.h>

namespace {

constexpr int kPatience = 30000; // ms; the first movie starts the web engine

// How much of the picture is the square's red.
int redPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            count += colour.red() > 200 && colour.green() < 60 && colour.blue() < 60;
        }
    return count;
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

    QImage picture(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    bool waitForRed(QWidget& widget)
    {
        return QTest::qWaitFor([&] { return redPixels(picture(widget)) > 100; }, kPatience);
    }

    QTemporaryDir folder_;
};

TEST_F(MoviePlayerTest, PlaysAMovieThatMoves)
{
    MoviePlayer player;
    player.resize(400, 300);
    player.show();
    player.setMovie(write(QStringLiteral("square.swf"), slidingSquareMovie()));
    ASSERT_TRUE(waitForRed(player));
    const QImage first = picture(player);
    QTest::qWait(400);
    const QImage later = picture(player);
    first.save("/tmp/first.png");
    later.save("/tmp/later.png");
    EXPECT_NE(first, later);
}

} // namespace
