/*
 * Checks the single-instance lock and how its path is chosen. A LockFileInstance reports another
 * instance while a live object, or a live process, holds the same path. The claim ends when its
 * holder is destroyed or its process dies. InstanceLockName, ChooseInstanceLockFolder and
 * MakePrivateFolder build the path, and DefaultInstanceLockPath combines them from the
 * environment. Any failure to build or use the path lets the program run.
 */
#include "platform/lock_file_instance.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>
#include <QFileInfo>
#include <QTemporaryDir>
#include <tuple>
#include <vector>

#include "platform/instance_lock_name.h"

namespace kelo::platform {
namespace {

TEST(LockFileInstance, SecondClaimFindsTheFirstUntilItEnds) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("kelo.lock");
    {
        LockFileInstance first(path);
        EXPECT_FALSE(first.AnotherInstanceRuns());
        // The holder asking a second time still gets false.
        EXPECT_FALSE(first.AnotherInstanceRuns());  // asking again keeps the claim
        LockFileInstance second(path);
        EXPECT_TRUE(second.AnotherInstanceRuns());
    }
    // first and second were destroyed at the end of the block, so the path is free again.
    LockFileInstance third(path);
    EXPECT_FALSE(third.AnotherInstanceRuns());
}

TEST(LockFileInstance, LockOfACrashedInstanceDoesNotBlockANewStart) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("kelo.lock");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // _exit skips destructors, so the child dies holding its claim, just as a crash would.
    if (child == 0) {
        // Claims and dies without unlocking, as a crash would.
        LockFileInstance crashed(path);
        const bool another = crashed.AnotherInstanceRuns();
        // Exit status 1 would mean the child found another instance. The parent requires 0, so the
        // child really did claim the path.
        _exit(another ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    // The lock file outlives its process, so a new start must not treat the file's mere existence
    // as a running instance.
    ASSERT_TRUE(QFile::exists(path));

    LockFileInstance next(path);
    EXPECT_FALSE(next.AnotherInstanceRuns());
}

TEST(LockFileInstance, UnusableLockFolderLetsTheProgramRun) {
    // The folder does not exist and nothing can be locked. The answer is "no other instance", so
    // the program still starts.
    LockFileInstance instance("/nonexistent-kelo-folder/sub/kelo.lock");
    EXPECT_FALSE(instance.AnotherInstanceRuns());
}

TEST(InstanceLockName, OneLockPerDisplayWhateverTheScreen) {
    struct Case {
        const char* x11;
        const char* wayland;
        const char* name;
    };
    // The screen number is dropped, so ":0" and ":0.1" give the same lock. DISPLAY is taken before
    // WAYLAND_DISPLAY. With both empty the name is "kelo.lock". In every case the name contains no
    // '/'.
    const Case cases[] = {
        {":0", "", "kelo-x0.lock"},
        {":0.1", "", "kelo-x0.lock"},
        {":21", "wayland-0", "kelo-x21.lock"},  // X11 first: Kelo runs on X
        {"localhost:10.0", "", "kelo-localhost-x10.lock"},
        {"", "wayland-1", "kelo-wayland-1.lock"},
        {"", "", "kelo.lock"},
        {"../../etc:0", "", "kelo-.._.._etc-x0.lock"},
        {"..", "", "kelo-__.lock"},
        {"", "../x", "kelo-.._x.lock"},
        {":1/../2", "", "kelo-x1_.lock"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("DISPLAY=") + c.x11 + " WAYLAND_DISPLAY=" + c.wayland);
        const std::string name = InstanceLockName(c.x11, c.wayland);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(name.find('/'), std::string::npos);
    }
}

TEST(InstanceLockFolder, RuntimeFolderElseAPrivateTemporaryFolder) {
    // An absolute runtime folder is used as it is. An empty or relative one falls back to
    // "<tmp>/kelo-<uid>", marked as private.
    const InstanceLockFolder runtime = ChooseInstanceLockFolder("/run/user/1000", "/tmp", 1000);
    EXPECT_EQ(runtime.path, "/run/user/1000");
    EXPECT_FALSE(runtime.privateTemporary);
    for (const char* unusable : {"", "run/user"}) {
        const InstanceLockFolder temporary = ChooseInstanceLockFolder(unusable, "/tmp", 1000);
        EXPECT_EQ(temporary.path, "/tmp/kelo-1000");
        EXPECT_TRUE(temporary.privateTemporary);
    }
}

TEST(InstanceLockFolder, PrivateFolderIsCreatedForTheUserAlone) {
    QTemporaryDir folder;
    const QString mine = folder.filePath("kelo-private");
    ASSERT_TRUE(MakePrivateFolder(mine));
    struct stat info {};
    ASSERT_EQ(stat(mine.toLocal8Bit().constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700U);
    // A folder that already exists with mode 0700 is accepted.
    EXPECT_TRUE(MakePrivateFolder(mine));  // already there and private

    const QString open = folder.filePath("kelo-open");
    ASSERT_TRUE(QDir().mkdir(open));
    QFile::setPermissions(open, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                    QFile::ReadOther | QFile::ExeOther);
    // A folder readable and enterable by others is refused.
    EXPECT_FALSE(MakePrivateFolder(open));  // others may enter

    const QString link = folder.filePath("kelo-link");
    ASSERT_TRUE(QFile::link(mine, link));
    // A link, even one to a private folder, is refused.
    EXPECT_FALSE(MakePrivateFolder(link));  // never through a link
}

// Changes environment variables for one test and puts them back.
class ScopedEnvironment {
  public:
    void Set(const char* name, const QByteArray& value) {
        // Saves the old value and whether the variable was set at all, so unset and empty can be
        // told apart when restoring.
        saved_.emplace_back(name, qgetenv(name), qEnvironmentVariableIsSet(name));
        // A null QByteArray means "unset"; an empty but non-null one sets the variable to an empty
        // value.
        if (value.isNull()) {
            qunsetenv(name);
        } else {
            qputenv(name, value);
        }
    }
    ~ScopedEnvironment() {
        // Restoring in reverse order means the first saved value wins for a name set more than
        // once. DISPLAY is set three times in one test and still ends as it was before.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (std::get<2>(*it)) {
                qputenv(std::get<0>(*it), std::get<1>(*it));
            } else {
                qunsetenv(std::get<0>(*it));
            }
        }
    }

  private:
    std::vector<std::tuple<const char*, QByteArray, bool>> saved_;
};

TEST(DefaultInstanceLockPath, PerUserAndDisplay) {
    QTemporaryDir runtime;
    ScopedEnvironment environment;
    // With a usable runtime folder, the lock goes directly into it. ":21.0" gives "kelo-x21.lock".
    environment.Set("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    environment.Set("DISPLAY", ":21.0");
    EXPECT_EQ(DefaultInstanceLockPath(), runtime.filePath("kelo-x21.lock"));

    // A second display of the same user is another instance.
    LockFileInstance first(DefaultInstanceLockPath());
    EXPECT_FALSE(first.AnotherInstanceRuns());
    environment.Set("DISPLAY", ":22");
    LockFileInstance otherDisplay(DefaultInstanceLockPath());
    EXPECT_FALSE(otherDisplay.AnotherInstanceRuns());
    environment.Set("DISPLAY", ":21");
    LockFileInstance sameDisplay(DefaultInstanceLockPath());
    // ":21" maps to the same lock name as ":21.0", so this claim collides with first.
    EXPECT_TRUE(sameDisplay.AnotherInstanceRuns());
}

TEST(DefaultInstanceLockPath, WithoutRuntimeFolderAPrivateFolderInTmp) {
    QTemporaryDir temporary;
    ScopedEnvironment environment;
    // The null value unsets XDG_RUNTIME_DIR, forcing the fallback to TMPDIR.
    environment.Set("XDG_RUNTIME_DIR", QByteArray());
    environment.Set("TMPDIR", temporary.path().toLocal8Bit());
    environment.Set("DISPLAY", ":23");
    const QString folder = temporary.filePath(QStringLiteral("kelo-%1").arg(getuid()));
    EXPECT_EQ(DefaultInstanceLockPath(), folder + "/kelo-x23.lock");
    // DefaultInstanceLockPath creates the per-user folder itself.
    EXPECT_TRUE(QFileInfo(folder).isDir());

    // Someone else's folder in its place (here: one open to others) is not used.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther);
    // A folder open to others yields an empty path rather than a lock inside it.
    EXPECT_EQ(DefaultInstanceLockPath(), QString());
    LockFileInstance unlocked(DefaultInstanceLockPath());
    // A lock on the empty path reports no other instance, so the program still runs.
    EXPECT_FALSE(unlocked.AnotherInstanceRuns());
}

}  // namespace
}  // namespace kelo::platform
