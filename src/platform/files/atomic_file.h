#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// A file replaced whole or not at all. The new bytes go into a temporary file
// beside the target, which reaches the disk (fsync) before it is renamed over
// the target: a full disk, a failed write or a crash leaves the old file as
// it was. The replacement keeps the old file's permissions and owner, which a
// rename would otherwise lose.
class AtomicFile {
public:
    explicit AtomicFile(const QString& path);
    // Drops the temporary file unless it was committed.
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Creates the temporary file. A target whose owner took away its own
    // write permission is refused even for root, as it is for everyone else.
    bool open();
    // All of the bytes or a failure; after a failure commit() fails too.
    bool write(const char* data, qsizetype size);
    bool write(const QByteArray& bytes) { return write(bytes.constData(), bytes.size()); }
    // Syncs the new bytes to the disk and puts the file in the target's place.
    bool commit();

    // The system's words for the first failure.
    QString errorString() const;

private:
    bool fail(int error);
    bool keepTargetsPermissions();
    bool finishWriting();
    bool replaceTarget();
    void discard();

    QByteArray target_;
    QByteArray temporary_;
    int descriptor_ = -1;
    int error_ = 0;
    bool replacesFile_ = false;
    mode_t mode_ = 0;
    uid_t owner_ = 0;
    gid_t group_ = 0;
};
