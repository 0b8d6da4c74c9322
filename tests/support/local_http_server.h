#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <map>
#include <mutex>
#include <thread>

// A small HTTP server on 127.0.0.1 that answers each request path with fixed
// raw bytes (status line, headers and body as given) and then closes the
// connection. It serves from its own thread while the test blocks in a
// download.
class LocalHttpServer {
public:
    explicit LocalHttpServer(std::map<QByteArray, QByteArray> responses);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    QString url(const char* path) const;

    // Request paths in the order they came.
    QList<QByteArray> requests() const;

private:
    void serve();
    void answer(int connection);

    std::map<QByteArray, QByteArray> responses_;
    int listener_ = -1;
    int stop_[2] = {-1, -1};
    quint16 port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    QList<QByteArray> requests_;
};
