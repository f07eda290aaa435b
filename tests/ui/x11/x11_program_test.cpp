// The Qt clipboard against another X client, and the single instance of the
// kelo program, on a private X display with openbox.
#include <gtest/gtest.h>

#include <QtGui/qguiapplication_platform.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

#include "platform/qt_services.h"
#include "platform/x11/x11_clipboard_hand_over.h"
#include "support/qt_application.h"
#include "x11/x_server.h"

namespace kelo::test {
namespace {

// One display for the whole program: the QApplication stays connected to it
// until the process ends.
XServer* sharedServer = nullptr;

XServer* SharedServer() {
    if (sharedServer == nullptr) sharedServer = new XServer(true);
    return sharedServer;
}

class StopSharedServer : public ::testing::Environment {
  public:
    void TearDown() override {
        // After the last test nothing processes events any more, so the
        // display may go while the application is still connected.
        delete sharedServer;
        sharedServer = nullptr;
    }
};
const auto* const kStopSharedServer = ::testing::AddGlobalTestEnvironment(new StopSharedServer);

class X11Program : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!SharedServer()->Available()) GTEST_SKIP() << SharedServer()->Problem();
        EnsureX11Application(SharedServer()->Display().c_str());
    }

    // Runs a program to its end while this process keeps answering X
    // requests (the clipboard's owner must serve the other client).
    static QString RunServed(const QString& program, const QStringList& args,
                             const QByteArray& input = {}) {
        QProcess process;
        process.start(program, args);
        if (!input.isNull()) {
            process.write(input);
            process.closeWriteChannel();
        }
        const bool ended = WaitFor([&] {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            return process.state() == QProcess::NotRunning;
        });
        EXPECT_TRUE(ended) << program.toStdString();
        if (!ended) process.kill();
        return QString::fromUtf8(process.readAllStandardOutput());
    }
};

TEST_F(X11Program, ClipboardTextMakesTheRoundTripWithAnotherClient) {
    if (!ProgramExists("xclip")) GTEST_SKIP() << "xclip is not installed";
    platform::QtClipboard clipboard;
    const std::string records = "Line 100 200 300 400 8 1 0 0\nText \"抵抗 R1\" 10 20 65\n";

    RunServed("xclip", {"-selection", "clipboard", "-i"}, QByteArray::fromStdString(records));
    ASSERT_TRUE(WaitFor([&] {
        QCoreApplication::processEvents();
        return clipboard.HoldsText();
    }));
    const platform::ClipboardRead read = clipboard.Text();
    EXPECT_EQ(read.status, platform::ClipboardStatus::Done);
    EXPECT_EQ(read.text, records);

    const std::string converted = "Line 200 400 600 800 8 1 0 0\r\n";
    EXPECT_EQ(clipboard.SetText(converted), platform::ClipboardStatus::Done);
    EXPECT_EQ(RunServed("xclip", {"-selection", "clipboard", "-o"}).toStdString(), converted);

    clipboard.Clear();
    EXPECT_FALSE(clipboard.HoldsText());
}

// The wait after a clipboard write, with xclip as the other client.
class X11HandOver : public X11Program {
  protected:
    void SetUp() override {
        X11Program::SetUp();
        if (IsSkipped()) return;
        if (!ProgramExists("xclip")) GTEST_SKIP() << "xclip is not installed";
        ASSERT_EQ(clipboard_.SetText("Junc 20 40\r\n"), platform::ClipboardStatus::Done);
    }

    // Starts xclip asking for the clipboard as `target`, waits with a bound
    // of `bound`, and returns how long the wait took; xclip's answer (given
    // during the wait) lands in `answer`.
    qint64 AwaitWithRequest(const QString& target, std::chrono::milliseconds bound) {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        platform::X11ClipboardHandOver handOver(x11->connection(),
                                                {bound, std::chrono::milliseconds(50)});
        QProcess taker;
        taker.start("xclip", {"-selection", "clipboard", "-o", "-t", target});
        EXPECT_TRUE(taker.waitForStarted());
        QElapsedTimer elapsed;
        elapsed.start();
        handOver.AwaitTaken();
        const qint64 waited = elapsed.elapsed();
        // Whatever xclip still needs is served here.
        EXPECT_TRUE(WaitFor([&] {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            return taker.state() == QProcess::NotRunning;
        }));
        answer = QString::fromUtf8(taker.readAllStandardOutput());
        return waited;
    }

    platform::QtClipboard clipboard_;
    QString answer;
};

TEST_F(X11HandOver, EndsSoonAfterAnotherClientAsksForTheFormsOrTheText) {
    for (const char* target : {"TARGETS", "UTF8_STRING"}) {
        SCOPED_TRACE(target);
        // Far below the bound: the request ended the wait, and was answered.
        EXPECT_LT(AwaitWithRequest(target, std::chrono::seconds(30)), 15000);
        EXPECT_FALSE(answer.isEmpty());
    }
    EXPECT_EQ(answer, "Junc 20 40\r\n");
}

TEST_F(X11HandOver, WaitsTheWholeBoundWhenNobodyTakesTheText) {
    // A request for the time of ownership is no taking; it is still answered.
    EXPECT_GE(AwaitWithRequest("TIMESTAMP", std::chrono::milliseconds(600)), 600);
    EXPECT_FALSE(answer.isEmpty());
}

// The environment of a kelo on `display` with its lock in `runtime`.
std::map<std::string, std::string> KeloEnvironment(const std::string& display,
                                                   const QTemporaryDir& runtime) {
    return {
        {"DISPLAY", display},
        {"QT_QPA_PLATFORM", "xcb"},
        {"XDG_RUNTIME_DIR", runtime.path().toStdString()},
    };
}

// True once a window titled "Kelo" shows on `display`.
bool KeloWindowShows(const std::string& display) {
    return WaitFor([&] { return ClientWindowTitled(display, "Kelo"); }, std::chrono::seconds(60));
}

TEST_F(X11Program, SecondKeloEndsAtOnceWhileTheFirstRuns) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const auto env = KeloEnvironment(SharedServer()->Display(), runtime);
    ChildProcess first({KELO_APP_PATH}, env);
    ASSERT_TRUE(KeloWindowShows(SharedServer()->Display())) << "the first kelo showed no window";

    ChildProcess second({KELO_APP_PATH}, env);
    ASSERT_TRUE(WaitFor([&] { return second.Ended(); }, std::chrono::seconds(20)));
    EXPECT_EQ(second.ExitCode(), 0);
    EXPECT_FALSE(first.Ended());
    first.Stop();
}

// The lock is per user and display: the same user's kelo on a second display
// runs beside the first.
TEST_F(X11Program, AKeloOnAnotherDisplayRunsBesideTheFirst) {
    XServer other(true);
    if (!other.Available()) GTEST_SKIP() << other.Problem();
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    ChildProcess first({KELO_APP_PATH}, KeloEnvironment(SharedServer()->Display(), runtime));
    ASSERT_TRUE(KeloWindowShows(SharedServer()->Display())) << "the first kelo showed no window";

    ChildProcess second({KELO_APP_PATH}, KeloEnvironment(other.Display(), runtime));
    EXPECT_TRUE(KeloWindowShows(other.Display()))
        << "the kelo on the second display showed no window";
    EXPECT_FALSE(second.Ended());
    second.Stop();
    first.Stop();
}

}  // namespace
}  // namespace kelo::test
