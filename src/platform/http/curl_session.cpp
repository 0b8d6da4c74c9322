#include "platform/http/curl_session.h"

#include <cstring>

namespace {

constexpr long ConnectTimeoutSeconds = 15;
// A transfer slower than this many bytes a second for the whole window is stalled.
constexpr long StallBytesPerSecond = 1;
constexpr long StallWindowSeconds = 30;

void initialiseCurlOnce()
{
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
}

} // namespace

const char* redirectProtocols(const QString& url)
{
    // The scheme as the transfer itself will read it: by curl's own parser.
    CURLU* parsed = curl_url();
    char* scheme = nullptr;
    const bool plainHttp = curl_url_set(parsed, CURLUPART_URL, url.toUtf8().constData(), 0) == CURLUE_OK
                        && curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK
                        && std::strcmp(scheme, "http") == 0;
    curl_free(scheme);
    curl_url_cleanup(parsed);
    return plainHttp ? "http,https" : "https";
}

CurlSession::CurlSession(const QString& url) : url_(url.toUtf8())
{
    initialiseCurlOnce();
    handle_ = curl_easy_init();
    curl_easy_setopt(handle_, CURLOPT_URL, url_.constData());
    curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle_, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(handle_, CURLOPT_REDIR_PROTOCOLS_STR, redirectProtocols(url));
    curl_easy_setopt(handle_, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle_, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle_, CURLOPT_CONNECTTIMEOUT, ConnectTimeoutSeconds);
    curl_easy_setopt(handle_, CURLOPT_LOW_SPEED_LIMIT, StallBytesPerSecond);
    curl_easy_setopt(handle_, CURLOPT_LOW_SPEED_TIME, StallWindowSeconds);
    curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, "http,https");
}

CurlSession::~CurlSession()
{
    curl_easy_cleanup(handle_);
}
