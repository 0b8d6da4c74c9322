#include "support/local_http_server.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

LocalHttpServer::LocalHttpServer(std::map<QByteArray, QByteArray> responses) : responses_(std::move(responses))
{
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(listener_, 8) != 0
        || getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        ADD_FAILURE() << "cannot listen on 127.0.0.1";
    port_ = ntohs(address.sin_port);
    if (pipe(stop_) != 0)
        ADD_FAILURE() << "cannot create a pipe";
    thread_ = std::thread([this] { serve(); });
}

LocalHttpServer::~LocalHttpServer()
{
    (void)!write(stop_[1], "x", 1);
    thread_.join();
    close(listener_);
    close(stop_[0]);
    close(stop_[1]);
}

QString LocalHttpServer::url(const char* path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(QString::fromLatin1(path));
}

QList<QByteArray> LocalHttpServer::requests() const
{
    std::lock_guard lock(mutex_);
    return requests_;
}

void LocalHttpServer::serve()
{
    for (;;) {
        pollfd watched[2] = {{listener_, POLLIN, 0}, {stop_[0], POLLIN, 0}};
        if (poll(watched, 2, -1) < 0 || (watched[1].revents & POLLIN))
            return;
        const int connection = accept(listener_, nullptr, nullptr);
        if (connection >= 0) {
            answer(connection);
            close(connection);
        }
    }
}

void LocalHttpServer::answer(int connection)
{
    QByteArray request;
    char buffer[4096];
    while (!request.contains("\r\n\r\n")) {
        const ssize_t got = read(connection, buffer, sizeof buffer);
        if (got <= 0)
            return;
        request.append(buffer, got);
    }
    const QByteArray path = request.split(' ').value(1);
    {
        std::lock_guard lock(mutex_);
        requests_.append(path);
    }
    const auto found = responses_.find(path);
    const QByteArray response = found != responses_.end()
                                    ? found->second
                                    : QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found");
    for (qsizetype sent = 0; sent < response.size();) {
        const ssize_t wrote = send(connection, response.constData() + sent, size_t(response.size() - sent), MSG_NOSIGNAL);
        if (wrote <= 0)
            return;
        sent += wrote;
    }
    shutdown(connection, SHUT_WR);
    // Let the client read everything before the socket closes.
    while (read(connection, buffer, sizeof buffer) > 0) {
    }
}
