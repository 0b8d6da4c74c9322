#pragma once

#include <QString>

#include <curl/curl.h>

// One blocking transfer with the settings every request of the program
// shares: redirects followed, HTTP errors reported as failures, time-outs
// always set, no proxy.
class CurlSession {
public:
    explicit CurlSession(const QString& url);
    ~CurlSession();
    CurlSession(const CurlSession&) = delete;
    CurlSession& operator=(const CurlSession&) = delete;

    CURL* handle() const { return handle_; }

private:
    CURL* handle_;
    QByteArray url_;
};
