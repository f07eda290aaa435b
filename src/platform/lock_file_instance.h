#pragma once

#include <QLockFile>
#include <QString>

#include "platform/services.h"

namespace kelo::platform {

// Single instance through a lock file that this instance holds while it
// runs. A lock left by an instance that crashed (its process is gone) is
// recovered, so it never blocks a new start.
class LockFileInstance final : public SingleInstance {
  public:
    explicit LockFileInstance(const QString& lockPath);
    // First call claims the lock; true when another live instance holds it.
    // A lock file that cannot be used at all (no folder, no rights) does not
    // stop the program: it then counts as the only instance.
    [[nodiscard]] bool AnotherInstanceRuns() override;

  private:
    QLockFile lock_;
};

// The lock path of the program for the current user and display
// (InstanceLockName): in the user's runtime folder, else in the private
// folder "kelo-UID" of the temporary folder, created with mode 0700. Empty
// when that folder is not the user's own and private (then nothing is
// locked: the program runs as the only instance).
[[nodiscard]] QString DefaultInstanceLockPath();

#ifndef _WIN32
// Whether `path` is a folder only the user may enter: a real folder (not a
// link), owned by the user, no rights for group or others.
[[nodiscard]] bool IsPrivateFolder(const QString& path);

// Creates `path` as such a folder, or accepts one that is already so.
[[nodiscard]] bool MakePrivateFolder(const QString& path);
#endif

}  // namespace kelo::platform
