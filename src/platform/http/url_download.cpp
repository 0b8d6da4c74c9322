#include "platform/http/url_download.h"

#include "platform/files/atomic_file.h"
#include "platform/http/curl_session.h"

namespace {

// Answering less than was given stops the transfer: a full disk ends it at
// the first byte that did not land.
size_t writeToFile(char* data, size_t size, size_t count, void* target)
{
    auto* file = static_cast<AtomicFile*>(target);
    return file->write(data, qsizetype(size * count)) ? size * count : 0;
}

} // namespace

bool urlDownloadToFile(const QString& url, const QString& path)
{
    AtomicFile file(path);
    if (!file.open())
        return false;

    CurlSession session(url);
    curl_easy_setopt(session.handle(), CURLOPT_WRITEFUNCTION, writeToFile);
    curl_easy_setopt(session.handle(), CURLOPT_WRITEDATA, &file);
    return curl_easy_perform(session.handle()) == CURLE_OK && file.commit();
}
