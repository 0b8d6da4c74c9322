#include "content/download.h"
#include "support/full_filesystem.h"
#include "support/local_http_server.h"
#include "support/qt_printers.h"
#include "support/temp_app_dir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray ok(const QByteArray& body)
{
    return "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: "
         + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

// Every byte value, and enough of them to need many writes.
QByteArray binaryBody()
{
    QByteArray body;
    for (int i = 0; i < 300 * 1024; ++i)
        body.append(char((i * 7 + i / 256) & 0xFF));
    return body;
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<cannot read>");
}

const QByteArray OldContent = "the copy from last time";

std::map<QByteArray, QByteArray> serverAnswers()
{
    return {
        {"/files/lesson1.txt", ok("lesson one\r\n")},
        {"/files/audio.bin", ok(binaryBody())},
        {"/files/empty.txt", ok(QByteArray())},
        {"/files/hundred.bin", ok(QByteArray(100, 'h'))},
        {"/moved", "HTTP/1.1 302 Found\r\nLocation: /files/lesson1.txt\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"},
        {"/moved-to-missing", "HTTP/1.1 301 Moved Permanently\r\nLocation: /gone\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"},
        {"/error", "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 5\r\nConnection: close\r\n\r\noops!"},
        // Promises more than it sends, then closes.
        {"/cut", "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\nConnection: close\r\n\r\n" + QByteArray(5000, 'p')},
        // Closes before finishing the status line.
        {"/garbled", "HTTP/1.1 2"},
    };
}

} // namespace

TEST(DownloadToFile, WritesTheBodyIntoTheFile)
{
    LocalHttpServer server(serverAnswers());
    TempAppDir app;
    QDir().mkpath(app.path() + QStringLiteral("Data/Audio"));

    const QString text = app.path() + QStringLiteral("lesson1.txt");
    ASSERT_TRUE(DownloadToFile(server.url("/files/lesson1.txt"), text));
    EXPECT_EQ(contentsOf(text), QByteArray("lesson one\r\n"));

    // The path in its written form: backslashes, other letter case.
    ASSERT_TRUE(DownloadToFile(server.url("/files/audio.bin"), app.path() + QStringLiteral("data\\audio\\a.bin")));
    EXPECT_EQ(contentsOf(app.path() + QStringLiteral("Data/Audio/a.bin")), binaryBody());

    const QString empty = app.path() + QStringLiteral("empty.txt");
    ASSERT_TRUE(DownloadToFile(server.url("/files/empty.txt"), empty));
    EXPECT_TRUE(QFileInfo(empty).isFile());
    EXPECT_EQ(QFileInfo(empty).size(), 0);
}

TEST(DownloadToFile, ReplacesAnExistingFileAndFollowsRedirects)
{
    LocalHttpServer server(serverAnswers());
    TempAppDir app;
    const QString target = app.write(QStringLiteral("lesson1.txt"), OldContent);
    ASSERT_TRUE(DownloadToFile(server.url("/moved"), target));
    EXPECT_EQ(contentsOf(target), QByteArray("lesson one\r\n"));
    EXPECT_EQ(server.requests(), (QList<QByteArray>{"/moved", "/files/lesson1.txt"}));
    EXPECT_EQ(QDir(app.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("lesson1.txt")});
}

TEST(DownloadToFile, FailureAnswersFalseAndLeavesTheFileAsItWas)
{
    LocalHttpServer server(serverAnswers());
    // A port that is bound but not listening refuses every connection.
    const int refusing = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(refusing, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(getsockname(refusing, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const QString refusedUrl = QStringLiteral("http://127.0.0.1:%1/files/lesson1.txt").arg(ntohs(address.sin_port));

    const std::pair<const char*, QString> failures[] = {
        {"not found", server.url("/files/missing.txt")},
        {"server error", server.url("/error")},
        {"redirect to a missing file", server.url("/moved-to-missing")},
        {"cut off", server.url("/cut")},
        {"garbled answer", server.url("/garbled")},
        {"refused", refusedUrl},
        {"not a web address", QStringLiteral("file:///etc/hostname")},
    };
    for (const auto& [what, url] : failures) {
        TempAppDir app;
        const QString existing = app.write(QStringLiteral("lesson.txt"), OldContent);
        EXPECT_FALSE(DownloadToFile(url, existing)) << what;
        EXPECT_EQ(contentsOf(existing), OldContent) << what;

        const QString fresh = app.path() + QStringLiteral("new.txt");
        EXPECT_FALSE(DownloadToFile(url, fresh)) << what;
        EXPECT_EQ(QDir(app.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("lesson.txt")})
            << what << ": nothing else is left in the folder";
    }
    close(refusing);
}

TEST(DownloadToFile, TargetThatCannotBeWrittenAnswersFalse)
{
    LocalHttpServer server(serverAnswers());
    TempAppDir app;
    EXPECT_FALSE(DownloadToFile(server.url("/files/lesson1.txt"), app.path() + QStringLiteral("no\\such\\folder\\a.txt")));
    EXPECT_FALSE(QFileInfo::exists(app.path() + QStringLiteral("no")));

    // A folder in the target's place.
    QDir().mkpath(app.path() + QStringLiteral("lesson1.txt"));
    EXPECT_FALSE(DownloadToFile(server.url("/files/lesson1.txt"), app.path() + QStringLiteral("lesson1.txt")));
    EXPECT_TRUE(QFileInfo(app.path() + QStringLiteral("lesson1.txt")).isDir());

    // A file in the place of the target's folder.
    const QString notAFolder = app.write(QStringLiteral("plain"), OldContent);
    EXPECT_FALSE(DownloadToFile(server.url("/files/lesson1.txt"), notAFolder + QStringLiteral("/a.txt")));
    EXPECT_EQ(contentsOf(notAFolder), OldContent);
}

// The disk fills at the first byte, or part way through a larger transfer.
TEST(DownloadToFile, FullDiskAnswersFalseAndLeavesTheOldFile)
{
    LocalHttpServer server(serverAnswers());
    const QByteArray oldFile = "[Ver]\r\nnew=4.51\r\n";
    const std::pair<const char*, off_t> cases[] = {{"/files/hundred.bin", 0}, {"/files/audio.bin", 4096}};
    for (const auto& [file, room] : cases) {
        FullFilesystem disk;
        if (!disk.mounted())
            GTEST_SKIP() << disk.whyNot();
        const QString existing = disk.write(QStringLiteral("update.ini"), oldFile);
        ASSERT_TRUE(disk.fill(room));
        EXPECT_FALSE(DownloadToFile(server.url(file), existing)) << file;
        EXPECT_EQ(contentsOf(existing), oldFile) << file;
        EXPECT_FALSE(DownloadToFile(server.url(file), disk.path() + QStringLiteral("new.ini"))) << file;
        EXPECT_EQ(disk.files(), QStringList{QStringLiteral("update.ini")}) << file << ": nothing else is left";
    }
}

TEST(DownloadToFile, ReplacementKeepsPermissionsAndAReadOnlyFileIsKept)
{
    LocalHttpServer server(serverAnswers());
    const std::pair<mode_t, bool> cases[] = {{0640, true}, {0444, false}};
    for (const auto& [mode, replaced] : cases) {
        TempAppDir app;
        const QString target = app.write(QStringLiteral("lesson1.txt"), OldContent);
        ASSERT_EQ(chmod(QFile::encodeName(target).constData(), mode), 0);
        EXPECT_EQ(DownloadToFile(server.url("/files/lesson1.txt"), target), replaced) << std::oct << mode;
        EXPECT_EQ(contentsOf(target), replaced ? QByteArray("lesson one\r\n") : OldContent) << std::oct << mode;
        struct stat status {};
        ASSERT_EQ(stat(QFile::encodeName(target).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, mode);
    }
}
