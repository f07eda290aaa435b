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

// The lock path of the program for the current user: in the user's runtime
// folder, else in the temporary folder with the user's name in it.
[[nodiscard]] QString DefaultInstanceLockPath();

}  // namespace kelo::platform
