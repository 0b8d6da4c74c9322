#include "platform/files/atomic_file.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file a path names, through any symbolic links, so that a link stays a
// link and its target is what gets replaced.
QByteArray resolvedTarget(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return QFile::encodeName(canonical.isEmpty() ? path : canonical);
}

QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

QByteArray temporaryNameFor(const QByteArray& target)
{
    const qsizetype slash = target.lastIndexOf('/');
    return target.left(slash + 1) + '.' + target.mid(slash + 1) + '.'
         + QByteArray::number(QRandomGenerator::global()->generate(), 36);
}

// Makes the rename itself durable. A folder that cannot be synced still has
// the new file; nothing is lost by going on.
void syncFolder(const QByteArray& folder)
{
    const int descriptor = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    (void)fsync(descriptor);
    ::close(descriptor);
}

} // namespace

AtomicFile::AtomicFile(const QString& path) : target_(resolvedTarget(path)) {}

AtomicFile::~AtomicFile()
{
    discard();
}

bool AtomicFile::open()
{
    struct stat existing {};
    if (stat(target_.constData(), &existing) == 0) {
        if (!S_ISREG(existing.st_mode))
            return fail(S_ISDIR(existing.st_mode) ? EISDIR : EINVAL);
        if (!(existing.st_mode & S_IWUSR))
            return fail(EACCES);
        if (access(target_.constData(), W_OK) != 0)
            return fail(errno);
        replacesFile_ = true;
        mode_ = existing.st_mode & 07777;
        owner_ = existing.st_uid;
        group_ = existing.st_gid;
    }
    for (int attempt = 0; attempt < 16; ++attempt) {
        temporary_ = temporaryNameFor(target_);
        descriptor_ = ::open(temporary_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor_ >= 0)
            return keepTargetsPermissions();
        if (errno != EEXIST)
            break;
    }
    const int error = errno;
    temporary_.clear();
    return fail(error);
}

bool AtomicFile::keepTargetsPermissions()
{
    if (!replacesFile_)
        return true;
    // Only root may give a file away; anyone else's replacement becomes
    // theirs, as with any editor that saves by rename.
    if (owner_ != geteuid() || group_ != getegid())
        (void)fchown(descriptor_, owner_, group_);
    // After the owner: a change of owner clears the set-id bits.
    return fchmod(descriptor_, mode_) == 0 || fail(errno);
}

bool AtomicFile::write(const char* data, qsizetype size)
{
    if (error_ != 0 || descriptor_ < 0)
        return fail(EBADF);
    while (size > 0) {
        const ssize_t written = ::write(descriptor_, data, size_t(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return fail(written < 0 ? errno : ENOSPC);
        data += written;
        size -= written;
    }
    return true;
}

bool AtomicFile::commit()
{
    if (!finishWriting() || !replaceTarget()) {
        discard();
        return false;
    }
    temporary_.clear();
    syncFolder(folderOf(target_));
    return true;
}

// The bytes reach the disk and the file is closed; close() is the last place
// a delayed write error shows up.
bool AtomicFile::finishWriting()
{
    if (error_ != 0 || descriptor_ < 0)
        return fail(EBADF);
    if (fsync(descriptor_) != 0)
        return fail(errno);
    const int closed = ::close(descriptor_);
    descriptor_ = -1;
    return closed == 0 || fail(errno);
}

bool AtomicFile::replaceTarget()
{
    return rename(temporary_.constData(), target_.constData()) == 0 || fail(errno);
}

QString AtomicFile::errorString() const
{
    return qt_error_string(error_);
}

bool AtomicFile::fail(int error)
{
    if (error_ == 0)
        error_ = error;
    return false;
}

void AtomicFile::discard()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
    descriptor_ = -1;
    if (!temporary_.isEmpty())
        unlink(temporary_.constData());
    temporary_.clear();
}
