// A second start's call to the running Kelo: over the local socket beside
// the instance lock, in the lock's private folder only; and the second
// start's patience while the first is still starting or has just ended.
#include "platform/second_start.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <future>

#include "support/qt_application.h"

namespace kelo::platform {
namespace {

using std::chrono::milliseconds;

// Calls on a thread of its own while this one serves the listener.
bool CallServed(const QString& lockPath) {
    auto call = std::async(std::launch::async,
                           [lockPath] { return CallRunningKelo(lockPath, milliseconds(5000)); });
    while (call.wait_for(milliseconds(5)) != std::future_status::ready) {
        QCoreApplication::processEvents();
    }
    return call.get();
}

TEST(SecondStart, TheRunningKeloHearsTheCallAndAnswers) {
    test::EnsureOffscreenApplication();
    QTemporaryDir folder;  // made private (0700), as the lock's folder is
    ASSERT_TRUE(folder.isValid());
    const QString lock = folder.filePath(QStringLiteral("kelo-x5.lock"));
    int calls = 0;
    const SecondStartListener listener(lock, [&calls] { ++calls; });
    ASSERT_TRUE(listener.Listening());
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("kelo-x5.socket"))));

    EXPECT_TRUE(CallServed(lock));
    EXPECT_TRUE(CallServed(lock));
    EXPECT_EQ(calls, 2);
    // Another display's Kelo is another lock and another socket.
    EXPECT_FALSE(
        CallRunningKelo(folder.filePath(QStringLiteral("kelo-x6.lock")), milliseconds(500)));
}

TEST(SecondStart, NoChannelInAFolderOpenToOthers) {
    test::EnsureOffscreenApplication();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString lock = folder.filePath(QStringLiteral("kelo-x5.lock"));
    {
        const SecondStartListener listener(lock, [] {});
        ASSERT_TRUE(listener.Listening());
        // The folder opened to the group after the socket was made: a caller
        // does not trust it.
        ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                             QFile::ExeOwner | QFile::ReadGroup |
                                                             QFile::ExeGroup));
        EXPECT_FALSE(CallServed(lock));
    }
    int calls = 0;
    const SecondStartListener listener(lock, [&calls] { ++calls; });
    EXPECT_FALSE(listener.Listening());
    EXPECT_EQ(calls, 0);
}

TEST(SecondStart, KeepsCallingWhileTheFirstStartsAndTakesOverWhenItEnded) {
    struct Case {
        const char* what;
        int answerOnCall;      // the call that is answered, 0: none
        int firstEndsOnCheck;  // the check that finds the lock free, 0: never
        SecondStartOutcome expected;
        int calls;
    };
    const Case cases[] = {
        {"the running Kelo answers at once", 1, 0, SecondStartOutcome::Answered, 1},
        {"it answers once it has started", 4, 0, SecondStartOutcome::Answered, 4},
        {"it ended meanwhile: this start is the first now", 0, 3, SecondStartOutcome::NowFirst, 3},
        {"it holds the lock and never answers", 0, 0, SecondStartOutcome::NoAnswer, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int calls = 0;
        int checks = 0;
        int patience = 10;  // tries
        const SecondStartOutcome outcome =
            KeepCalling([&] { return ++calls == c.answerOnCall; },
                        [&] { return ++checks != c.firstEndsOnCheck; },
                        [&] { return --patience > 0; }, milliseconds(1));
        EXPECT_EQ(outcome, c.expected);
        EXPECT_EQ(calls, c.calls);
    }
}

}  // namespace
}  // namespace kelo::platform
