#include "platform/lock_file_instance.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>

namespace kelo::platform {
namespace {

TEST(LockFileInstance, SecondClaimFindsTheFirstUntilItEnds) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("kelo.lock");
    {
        LockFileInstance first(path);
        EXPECT_FALSE(first.AnotherInstanceRuns());
        EXPECT_FALSE(first.AnotherInstanceRuns());  // asking again keeps the claim
        LockFileInstance second(path);
        EXPECT_TRUE(second.AnotherInstanceRuns());
    }
    LockFileInstance third(path);
    EXPECT_FALSE(third.AnotherInstanceRuns());
}

TEST(LockFileInstance, LockOfACrashedInstanceDoesNotBlockANewStart) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("kelo.lock");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Claims and dies without unlocking, as a crash would.
        LockFileInstance crashed(path);
        const bool another = crashed.AnotherInstanceRuns();
        _exit(another ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    ASSERT_TRUE(QFile::exists(path));

    LockFileInstance next(path);
    EXPECT_FALSE(next.AnotherInstanceRuns());
}

TEST(LockFileInstance, UnusableLockFolderLetsTheProgramRun) {
    LockFileInstance instance("/nonexistent-kelo-folder/sub/kelo.lock");
    EXPECT_FALSE(instance.AnotherInstanceRuns());
}

}  // namespace
}  // namespace kelo::platform
