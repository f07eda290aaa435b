#include "platform/lock_file_instance.h"

#include <QDir>
#include <QFile>

#include "platform/instance_lock_name.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kelo::platform {

LockFileInstance::LockFileInstance(const QString& lockPath) : lock_(lockPath) {
    // Staleness only by a dead owner: a long-running first instance must keep
    // its claim however old the file is.
    lock_.setStaleLockTime(0);
}

bool LockFileInstance::AnotherInstanceRuns() {
    if (lock_.fileName().isEmpty()) return false;  // no usable place: run alone
    if (lock_.isLocked()) return false;
    if (lock_.tryLock(0)) return false;
    return lock_.error() == QLockFile::LockFailedError;
}

#ifndef _WIN32
bool MakePrivateFolder(const QString& path) {
    (void)mkdir(QFile::encodeName(path).constData(), 0700);
    return IsPrivateFolder(path);
}

bool IsPrivateFolder(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    // Not followed if a link: a folder that someone else made, or made
    // reachable to others, is no place for the lock.
    if (lstat(native.constData(), &info) != 0) return false;
    return S_ISDIR(info.st_mode) && info.st_uid == getuid() && (info.st_mode & 077) == 0;
}
#endif

QString DefaultInstanceLockPath() {
#ifdef _WIN32
    // The temporary folder is the user's own on Windows.
    return QDir(QDir::tempPath()).filePath(QStringLiteral("kelo.lock"));
#else
    const std::string name =
        InstanceLockName(qEnvironmentVariable("DISPLAY").toStdString(),
                         qEnvironmentVariable("WAYLAND_DISPLAY").toStdString());
    const InstanceLockFolder folder =
        ChooseInstanceLockFolder(qEnvironmentVariable("XDG_RUNTIME_DIR").toStdString(),
                                 QDir::tempPath().toStdString(), getuid());
    const QString path = QString::fromStdString(folder.path);
    if (folder.privateTemporary && !MakePrivateFolder(path)) return {};
    return QDir(path).filePath(QString::fromStdString(name));
#endif
}

}  // namespace kelo::platform
