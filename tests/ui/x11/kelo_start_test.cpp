// How the kelo program starts where there may be no display: --help and
// --version open nothing, a start without a display says so before Qt
// would abort, and a second start hands over to the running Kelo (here on
// the offscreen platform, which the tests use).
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "support/run_process.h"
#include "x11/x_server.h"

namespace kelo::test {
namespace {

// kelo run in `environment` ("NAME=value"; "NAME=" for an unset variable).
ProcessResult RunKelo(std::vector<std::string> environment, const std::vector<std::string>& args) {
    environment.emplace_back(KELO_APP_PATH);
    environment.insert(environment.end(), args.begin(), args.end());
    return RunProcess("/usr/bin/env", environment, "");
}

// Without a display they are the manual page test's; with one (or with a
// platform chosen) they still connect to nothing and open nothing.
TEST(KeloStart, HelpAndVersionAnswerWithoutOpeningTheDisplay) {
    const std::vector<std::vector<std::string>> environments{
        {"DISPLAY=:9999", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM="},  // served by nobody
        {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=offscreen"},
    };
    for (const auto& environment : environments) {
        SCOPED_TRACE(environment.front() + " " + environment.back());
        const ProcessResult version = RunKelo(environment, {"--version"});
        EXPECT_EQ(version.exitCode, 0) << version.err;
        EXPECT_EQ(version.out, "kelo " KELO_PROJECT_VERSION "\n");
        const ProcessResult help = RunKelo(environment, {"--help"});
        EXPECT_EQ(help.exitCode, 0) << help.err;
        EXPECT_EQ(help.out.rfind("Usage: kelo", 0), 0U) << help.out;
    }
}

TEST(KeloStart, WithoutADisplaySaysSoAndEnds) {
    for (const char* platform : {"QT_QPA_PLATFORM=", "QT_QPA_PLATFORM=xcb"}) {
        SCOPED_TRACE(platform);
        const ProcessResult result = RunKelo({"DISPLAY=", "WAYLAND_DISPLAY=", platform}, {});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err,
                  "kelo: no X display (DISPLAY is not set); kelo-cli works without one, see "
                  "kelo-cli --help\n");
    }
}

TEST(KeloStart, ASecondStartEndsAtOnceOnTheOffscreenPlatformToo) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const std::string runtimeDir = runtime.path().toStdString();
    ChildProcess first({KELO_APP_PATH}, {{"DISPLAY", ""},
                                         {"WAYLAND_DISPLAY", ""},
                                         {"QT_QPA_PLATFORM", "offscreen"},
                                         {"XDG_RUNTIME_DIR", runtimeDir}});
    // The running Kelo listens once its main window is up.
    ASSERT_TRUE(WaitFor([&] { return QFile::exists(runtime.filePath("kelo.socket")); },
                        std::chrono::seconds(60)))
        << "the first kelo opened no socket";
    const ProcessResult second =
        RunKelo({"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=offscreen",
                 "XDG_RUNTIME_DIR=" + runtimeDir},
                {});
    EXPECT_EQ(second.exitCode, 0) << second.err;
    EXPECT_FALSE(first.Ended());
    first.Stop();
}

}  // namespace
}  // namespace kelo::test
