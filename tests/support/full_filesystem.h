#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

// A small file system of its own (tmpfs) for one test, to be filled to the
// last byte. Mounting needs root, which the test runs have; where it is not
// allowed the test skips with the reason. Unmounted when the object ends,
// whichever way the test leaves.
class FullFilesystem {
public:
    FullFilesystem()
    {
        if (mount("tmpfs", QFile::encodeName(folder_.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                  "size=64k,mode=0755")
            == 0)
            mounted_ = true;
        else
            whyNot_ = QStringLiteral("cannot mount a tmpfs: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
    ~FullFilesystem()
    {
        if (mounted_)
            umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
    }
    FullFilesystem(const FullFilesystem&) = delete;
    FullFilesystem& operator=(const FullFilesystem&) = delete;

    bool mounted() const { return mounted_; }
    std::string whyNot() const { return whyNot_.toStdString(); }
    QString path() const { return folder_.path() + QLatin1Char('/'); }

    // A file placed before the disk fills up.
    QString write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path() + name);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return file.fileName();
    }

    // Takes every byte but the given number of bytes (whole pages) back;
    // answers whether the disk refused a byte at the full point.
    bool fill(off_t leave = 0) const
    {
        const int filler = ::open(QFile::encodeName(path() + QStringLiteral("filler")).constData(),
                                  O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const QByteArray block(4096, 'f');
        while (::write(filler, block.constData(), size_t(block.size())) > 0) {
        }
        while (::write(filler, "f", 1) > 0) {
        }
        const bool full = errno == ENOSPC;
        if (leave > 0)
            (void)!ftruncate(filler, lseek(filler, 0, SEEK_END) - leave);
        ::close(filler);
        return full;
    }

    // The names in the folder besides the filler: what a failed write left.
    QStringList files() const
    {
        QStringList names = QDir(path()).entryList(QDir::Files | QDir::Hidden);
        names.removeOne(QStringLiteral("filler"));
        return names;
    }

private:
    QTemporaryDir folder_;
    bool mounted_ = false;
    QString whyNot_;
};
