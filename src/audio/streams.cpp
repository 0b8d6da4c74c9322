/*
 * Resolves the content path and passes the library a file name in the local 8-bit encoding, which
 * lives until the call returns.
 */
#include "audio/streams.h"

#include "platform/paths/path_resolver.h"

HSTREAM openFileStream(const QString& path, DWORD flags)
{
    const QByteArray narrowPath = resolvePath(path).toLocal8Bit();
    return BASS_StreamCreateFile(false, narrowPath.constData(), 0, 0, flags);
}
