#pragma once

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <unistd.h>

// A file that exists but that this process may not read. Root reads past any
// permission, so while a reader is tested the process gives up root for an
// ordinary user's identity (seteuid, undone when the guard ends).
class NoReadPermission {
public:
    // Takes read permission away from path.
    explicit NoReadPermission(const QString& path) : path_(path)
    {
        QFile::setPermissions(path_, QFileDevice::Permissions());
    }
    ~NoReadPermission() { QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner); }
    NoReadPermission(const NoReadPermission&) = delete;
    NoReadPermission& operator=(const NoReadPermission&) = delete;

    // Drops root, if the process is root, until the returned guard ends; the
    // folders above path must let everyone through (see openFolderToAll).
    class Guard {
    public:
        Guard() : dropped_(geteuid() == 0 && seteuid(NobodyId) == 0) {}
        ~Guard()
        {
            if (dropped_ && seteuid(0) != 0)
                std::abort();
        }
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;

    private:
        static constexpr uid_t NobodyId = 65534;
        bool dropped_;
    };

    // True when the file can be seen but not opened for reading: otherwise the
    // test has nothing to show on this machine and should skip.
    bool holds() const
    {
        QFile file(path_);
        return QFileInfo(path_).isFile() && !file.open(QIODevice::ReadOnly);
    }

private:
    QString path_;
};

// Lets every user into a folder (a temporary folder is open to its owner only).
inline void openFolderToAll(const QString& folder)
{
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                      | QFileDevice::ReadOther | QFileDevice::ExeOther | QFileDevice::ReadGroup
                                      | QFileDevice::ExeGroup);
}
