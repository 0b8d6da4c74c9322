#pragma once

#include <QString>

#include <curl/curl.h>

// Redirects a transfer follows; one more fails it.
inline constexpr long MaxRedirects = 3;

// The schemes a redirect may lead to from the address a transfer starts at:
// from http to http or https, from https (or anything else) to https only,
// so a redirect never drops TLS.
const char* redirectProtocols(const QString& url);

// One blocking transfer with the settings every request of the program
// shares: a few redirects followed, never from https to http, HTTP errors
// reported as failures, time-outs always set, no proxy.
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
