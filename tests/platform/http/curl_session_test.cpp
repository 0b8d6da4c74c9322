/*
 * Checks CurlSession's redirect rules against real servers: a plain local HTTP server from the
 * test support, and an openssl s_server child process for https. fetch makes a session with the
 * program's settings, gathers the body through collect, lets a test add options such as trusting
 * the test certificate, and runs the transfer once. The https test is skipped when no openssl tool
 * is on the path. redirectProtocols is also checked by itself against a table of addresses.
 */
#include "platform/http/curl_session.h"
#include "support/local_http_server.h"
#include "support/qt_printers.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

QByteArray redirectTo(const QString& location)
{
    // A 302 with an empty body whose Location may be a path or a whole address; Content-Length 0
    // lets the client end the answer without reading further.
    return "HTTP/1.1 302 Found\r\nLocation: " + location.toUtf8() + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

// Content-Length 7 is the length of "arrived", so the body and the count must change together.
const QByteArray Arrived = "HTTP/1.1 200 OK\r\nContent-Length: 7\r\nConnection: close\r\n\r\narrived";

struct Transfer {
    CURLcode result = CURLE_OK;
    QByteArray body;
};

// libcurl write callback: a chunk holds size × count bytes, and returning that full count tells
// curl all were taken; a smaller return would end the transfer with a write error.
size_t collect(char* data, size_t size, size_t count, void* body)
{
    static_cast<QByteArray*>(body)->append(data, qsizetype(size * count));
    return size * count;
}

// A transfer with the program's session settings; `prepare` adds what the
// test's own server needs.
Transfer fetch(const QString& url, const std::function<void(CURL*)>& prepare = {})
{
    // The session and its handle live only for this call, so every option, including those from
    // prepare, is set here before the transfer runs.
    CurlSession session(url);
    Transfer transfer;
    curl_easy_setopt(session.handle(), CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(session.handle(), CURLOPT_WRITEDATA, &transfer.body);
    if (prepare)
        prepare(session.handle());
    transfer.result = curl_easy_perform(session.handle());
    return transfer;
}

// The openssl tool's test server on 127.0.0.1 with a throwaway certificate:
// it answers a request for /name with the bytes of the file `name` of its
// folder, which hold a whole HTTP answer.
class LocalHttpsServer {
public:
    LocalHttpsServer()
    {
        const QString key = folder_.filePath(QStringLiteral("key.pem"));
        const QString certificate = folder_.filePath(QStringLiteral("certificate.pem"));
        // execute waits for openssl to end and gives its exit code; -nodes leaves the key
        // unencrypted so s_server can load it without a passphrase.
        const int made = QProcess::execute(
            QStringLiteral("openssl"),
            {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-subj", "/CN=localhost",
             "-days", "1", "-keyout", key, "-out", certificate});
        if (made != 0)
            ADD_FAILURE() << "openssl cannot make a certificate";
        server_.setWorkingDirectory(folder_.path());
        server_.setProcessChannelMode(QProcess::MergedChannels);
        // Port 0 lets the system choose a free port, and merged channels let the ACCEPT line be
        // read whichever stream it is written on.
        server_.start(QStringLiteral("openssl"),
                      {"s_server", "-HTTP", "-accept", "127.0.0.1:0", "-cert", certificate, "-key", key});
        // It says where it listens: "ACCEPT 127.0.0.1:<port>".
        while (port_.isEmpty() && server_.waitForReadyRead(10000)) {
            while (server_.canReadLine()) {
                const QByteArray line = server_.readLine().trimmed();
                if (line.startsWith("ACCEPT "))
                    port_ = QString::fromLatin1(line.mid(line.lastIndexOf(':') + 1));
            }
        }
        // Each wait above lasts up to ten seconds, so the loop ends with port_ empty if no output
        // comes in that time before a port is read.
        if (port_.isEmpty())
            ADD_FAILURE() << "openssl s_server does not listen";
    }

    // s_server keeps serving until stopped, so it is killed and waited for before the members, the
    // temporary folder among them, are destroyed.
    ~LocalHttpsServer()
    {
        server_.kill();
        server_.waitForFinished();
    }

    // Writes into the server's working folder, where -HTTP mode finds the file named by the
    // request path; the name has no leading slash, as url expects.
    void answer(const char* name, const QByteArray& response) const
    {
        QFile file(folder_.filePath(QLatin1String(name)));
        if (!file.open(QIODevice::WriteOnly) || file.write(response) != response.size())
            ADD_FAILURE() << "cannot write " << name;
    }

    QString url(const char* name) const { return QStringLiteral("https://127.0.0.1:%1/%2").arg(port_, QLatin1String(name)); }

private:
    QTemporaryDir folder_;
    QProcess server_;
    QString port_;
};

// The test server's certificate is its own, not one to check.
void trustAnyCertificate(CURL* handle)
{
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 0L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 0L);
}

} // namespace

// /hop2 needs three redirects to reach /end and succeeds; /hop1 needs four, and the request log
// shows that the fourth Location, /end, is never fetched.
TEST(CurlSession, FollowsThreeRedirectsAndFailsOnTheFourth)
{
    LocalHttpServer server({
        {"/hop1", redirectTo(QStringLiteral("/hop2"))},
        {"/hop2", redirectTo(QStringLiteral("/hop3"))},
        {"/hop3", redirectTo(QStringLiteral("/hop4"))},
        {"/hop4", redirectTo(QStringLiteral("/end"))},
        {"/end", Arrived},
    });
    const Transfer three = fetch(server.url("/hop2"));
    EXPECT_EQ(three.result, CURLE_OK);
    EXPECT_EQ(three.body, QByteArray("arrived"));

    const Transfer four = fetch(server.url("/hop1"));
    EXPECT_EQ(four.result, CURLE_TOO_MANY_REDIRECTS);
    EXPECT_EQ(server.requests(),
              (QList<QByteArray>{"/hop2", "/hop3", "/hop4", "/end", "/hop1", "/hop2", "/hop3", "/hop4"}));
}

// "down" leads from https to plain http and must fail before the plain server sees any request;
// "across" stays on https and "up" goes from http to https, and both arrive.
TEST(CurlSession, ARedirectNeverLeadsFromHttpsDownToHttp)
{
    if (QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty())
        GTEST_SKIP() << "no openssl tool for a local https server";
    LocalHttpsServer secure;
    LocalHttpServer plain({
        {"/lesson", Arrived},
        {"/up", redirectTo(secure.url("lesson"))},
    });
    secure.answer("lesson", Arrived);
    secure.answer("across", redirectTo(secure.url("lesson")));
    secure.answer("down", redirectTo(plain.url("/lesson")));

    const Transfer down = fetch(secure.url("down"), trustAnyCertificate);
    EXPECT_EQ(down.result, CURLE_UNSUPPORTED_PROTOCOL);
    EXPECT_TRUE(down.body.isEmpty());
    EXPECT_TRUE(plain.requests().isEmpty());

    const Transfer across = fetch(secure.url("across"), trustAnyCertificate);
    EXPECT_EQ(across.result, CURLE_OK);
    EXPECT_EQ(across.body, QByteArray("arrived"));

    const Transfer up = fetch(plain.url("/up"), trustAnyCertificate);
    EXPECT_EQ(up.result, CURLE_OK);
    EXPECT_EQ(up.body, QByteArray("arrived"));
}

// The scheme is read as curl reads it; whatever is not plain http keeps to https.
TEST(CurlSession, RedirectsFromPlainHttpAloneMayUseHttp)
{
    // Each address is paired with the protocol list redirectProtocols should return for it; only
    // an http scheme, in any letter case, allows http again.
    const std::pair<const char*, const char*> cases[] = {
        {"http://example.org/a", "http,https"},
        {"HTTP://example.org/a", "http,https"},
        {"https://example.org/a", "https"},
        {"HtTpS://example.org/a", "https"},
        {"file:///etc/hostname", "https"},
        {"ftp://example.org/a", "https"},
        {"not an address", "https"},
        {"", "https"},
    };
    for (const auto& [url, protocols] : cases)
        EXPECT_STREQ(redirectProtocols(QString::fromLatin1(url)), protocols) << url;
}
