#include "platform/http/url_download.h"

#include "platform/http/curl_session.h"

#include <QSaveFile>

namespace {

size_t writeToFile(char* data, size_t size, size_t count, void* target)
{
    auto* file = static_cast<QSaveFile*>(target);
    const qint64 length = qint64(size * count);
    return file->write(data, length) == length ? size * count : 0;
}

} // namespace

bool urlDownloadToFile(const QString& url, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;

    CurlSession session(url);
    curl_easy_setopt(session.handle(), CURLOPT_WRITEFUNCTION, writeToFile);
    curl_easy_setopt(session.handle(), CURLOPT_WRITEDATA, &file);
    if (curl_easy_perform(session.handle()) != CURLE_OK) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
