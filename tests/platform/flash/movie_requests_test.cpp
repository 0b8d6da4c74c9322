/*
 * Checks servedFile, which turns a URL under the player's own scheme into the path of the file to
 * send and its content type, given the player-code folder and a table of movie ids to paths. SetUp
 * builds a temporary tree of empty files: player code, a subfolder, a hidden file, a file outside
 * the code folder, a movie, and a link leading out. The parameterised test requires each URL to
 * resolve either to its one expected file or to an empty path. A second test checks the content
 * type chosen for each kind of file.
 */
#include "platform/flash/movie_requests.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Request {
    const char* url;
    const char* servedAs; // the file's name in the fixture, or "" when refused
};

class MovieRequestsTest : public testing::TestWithParam<Request> {
protected:
    void SetUp() override
    {
        // mkpath makes both code and code/sub; the files are left empty because only their paths
        // are checked.
        ASSERT_TRUE(QDir(root_.path()).mkpath(QStringLiteral("code/sub")));
        for (const char* name : {"code/ruffle.js", "code/core.wasm", "code/sub/inner.js", "code/.hidden.js",
                                 "outside.js", "movie.swf"}) {
            QFile file(root_.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        // A link inside the folder that leads out of it.
        QFile::link(root_.filePath(QStringLiteral("outside.js")), root_.filePath(QStringLiteral("code/link.js")));
    }

    QString code() const { return root_.filePath(QStringLiteral("code")); }
    // Only id 7 is given, so movie/8 and the leading-zero movie/07 must be refused.
    QHash<quint64, QString> movies() const { return {{7, root_.filePath(QStringLiteral("movie.swf"))}}; }

    QTemporaryDir root_;
};

TEST_P(MovieRequestsTest, ServesOnlyThePageThePlayerCodeAndTheGivenMovie)
{
    // A refused request must leave the path empty. A served one must end with the expected name,
    // so the page files have to come from the ":/movie-player" resources.
    const ServedFile served = servedFile(QUrl(QString::fromLatin1(GetParam().url)), code(), movies());
    const QString expected = QString::fromLatin1(GetParam().servedAs);
    if (expected.isEmpty())
        EXPECT_EQ(served.path, QString());
    else
        EXPECT_TRUE(served.path.endsWith(expected)) << served.path.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Requests, MovieRequestsTest,
    testing::Values(Request{"tonavo://page/player.html", ":/movie-player/player.html"},
                    Request{"tonavo://page/player.js", ":/movie-player/player.js"},
                    Request{"tonavo://ruffle/ruffle.js", "code/ruffle.js"},
                    Request{"tonavo://ruffle/core.wasm", "code/core.wasm"},
                    Request{"tonavo://movie/7", "movie.swf"},
                    // Nothing else of any kind.
                    Request{"tonavo://page/other.html", ""}, Request{"tonavo://page/", ""},
                    Request{"tonavo://ruffle/missing.js", ""}, Request{"tonavo://ruffle/sub/inner.js", ""},
                    Request{"tonavo://ruffle/sub%2Finner.js", ""}, Request{"tonavo://ruffle/../outside.js", ""},
                    Request{"tonavo://ruffle/..%2Foutside.js", ""}, Request{"tonavo://ruffle/.hidden.js", ""},
                    Request{"tonavo://ruffle/link.js", ""}, Request{"tonavo://ruffle/ruffle.js?x=1", ""},
                    Request{"tonavo://ruffle/ruffle.js#x", ""}, Request{"tonavo://user@ruffle/ruffle.js", ""},
                    Request{"tonavo://movie/8", ""}, Request{"tonavo://movie/07", ""},
                    Request{"tonavo://movie/7/x", ""}, Request{"tonavo://other/ruffle.js", ""},
                    Request{"file:///etc/passwd", ""}, Request{"https://example.com/ruffle.js", ""}));

TEST_F(MovieRequestsTest, LabelsEachFileForWhatThePageDoesWithIt)
{
    // typeOf takes its own movie table, so a movie id can point at a file with any name.
    const auto typeOf = [&](const char* url, const QHash<quint64, QString>& given) {
        return servedFile(QUrl(QString::fromLatin1(url)), code(), given).contentType;
    };
    EXPECT_EQ(typeOf("tonavo://page/player.html", {}), "text/html");
    EXPECT_EQ(typeOf("tonavo://ruffle/ruffle.js", {}), "text/javascript");
    // Compiled from a stream only when labelled so.
    EXPECT_EQ(typeOf("tonavo://ruffle/core.wasm", {}), "application/wasm");
    // A movie is labelled a movie whatever its file is called.
    EXPECT_EQ(typeOf("tonavo://movie/1", {{1, root_.filePath(QStringLiteral("outside.js"))}}),
              "application/x-shockwave-flash");
}

} // namespace
