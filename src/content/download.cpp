#include "content/download.h"

#include "platform/http/url_download.h"
#include "platform/paths/path_resolver.h"

bool DownloadToFile(const QString& address, const QString& path)
{
    return urlDownloadToFile(address, resolvePath(path));
}
