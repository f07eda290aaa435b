#include "platform/lock_file_instance.h"

#include <QDir>
#include <QStandardPaths>

namespace kelo::platform {

LockFileInstance::LockFileInstance(const QString& lockPath) : lock_(lockPath) {
    // Staleness only by a dead owner: a long-running first instance must keep
    // its claim however old the file is.
    lock_.setStaleLockTime(0);
}

bool LockFileInstance::AnotherInstanceRuns() {
    if (lock_.isLocked()) return false;
    if (lock_.tryLock(0)) return false;
    return lock_.error() == QLockFile::LockFailedError;
}

QString DefaultInstanceLockPath() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    QString name = QStringLiteral("kelo.lock");
    if (folder.isEmpty()) {
        folder = QDir::tempPath();
        name = QStringLiteral("kelo-%1.lock").arg(qEnvironmentVariable("USER", "user"));
    }
    return QDir(folder).filePath(name);
}

}  // namespace kelo::platform
