// The preview window on the offscreen platform with the recording fakes.
#include "ui/preview/preview_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QWheelEvent>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <thread>

#include "fake_services.h"
#include "platform/clipboard_watch.h"
#include "support/qt_application.h"
#include "ui/links/edit_dialog_link.h"
#include "ui/main_window/form1.h"
#include "ui/preview/preview_state_file.h"
#include "ui/preview/preview_toggle_filter.h"

namespace kelo::ui {
namespace {

// Keeps only the last handler given to OnChange; Change and Announce run it synchronously, so the
// preview's reaction is done by the time the call returns.
class FakeClipboardWatch final : public platform::ClipboardWatch {
  public:
    void OnChange(std::function<void()> handler) override { handler_ = std::move(handler); }
    // Another program put `text` on the clipboard.
    void Change(test::FakeClipboard& clipboard, const std::string& text) {
        // The text is set before the announcement so that the handler reads the new content.
        clipboard.text = text;
        Announce();
    }
    void Announce() {
        // Until OnChange is called there is no handler, and an announcement is dropped.
        if (handler_) handler_();
    }

  private:
    std::function<void()> handler_;
};

// The fake clipboard, announcing each of its changes to the watch as X11
// does: a write first empties the clipboard.
class SignallingClipboard final : public platform::Clipboard {
  public:
    SignallingClipboard(test::FakeClipboard& inner, FakeClipboardWatch& watch)
        : inner_(inner), watch_(watch) {}
    [[nodiscard]] bool HoldsText() const override { return inner_.HoldsText(); }
    [[nodiscard]] platform::ClipboardRead Text() const override { return inner_.Text(); }
    platform::ClipboardStatus Clear() override {
        const platform::ClipboardStatus status = inner_.Clear();
        watch_.Announce();
        return status;
    }
    [[nodiscard]] platform::ClipboardStatus SetText(const std::string& text) override {
        // A failing write returns its status without touching the text or announcing anything, so
        // the preview hears of no change for a write that never happened.
        if (inner_.writeStatus != platform::ClipboardStatus::Done) return inner_.writeStatus;
        // Emptying and announcing first, then writing and announcing again, gives each write two
        // announcements: one of an empty clipboard, then one of the new text.
        inner_.text.reset();
        watch_.Announce();
        const platform::ClipboardStatus status = inner_.SetText(text);
        watch_.Announce();
        return status;
    }

  private:
    test::FakeClipboard& inner_;
    FakeClipboardWatch& watch_;
};

// Lets Form1 run its conversion with no real dialog: ReadRangeReleaseCheck answers false, and
// showing or closing does nothing.
class NoEditDialog final : public EditDialogLink {
  public:
    bool ReadRangeReleaseCheck() override { return false; }
    void Show() override {}
    void CloseIfOpen() override {}
};

// Nine CRLF-ended lines, each one record the preview can draw; the tests expect 9 records and 0
// undrawable lines from it, and the last line holds non-ASCII text.
const std::string kSample =
    "Part 1000 1000 1200 1000 1000 1400 1 1\r\n"
    "Pin 1000 1100 900 1100 1\r\n"
    "Name \"IN\" 950 1080 20 6\r\n"
    "Ref \"U1\" 1100 980 30 0\r\n"
    "PartEnd\r\n"
    "Line 1200 1000 3000 1000 8 0 0 0\r\n"
    "Arc 2000 2000 150 0 360 0 1 0 0\r\n"
    "Junc 3000 1000\r\n"
    "Text \"入力\" 500 500 40 0\r\n";

// Each test gets a new preview over the fake clipboard and the fake watch, with its state file in
// a temporary folder.
class PreviewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::EnsureOffscreenApplication();
        ASSERT_TRUE(folder.isValid());
        preview = std::make_unique<PreviewWindow>(fakes.clipboard, watch, StatePath());
    }

    // The preview again, with its picture built by `build`.
    void UseBuild(PictureBuild build) {
        // The old window is destroyed before the replacement is built.
        preview.reset();
        preview =
            std::make_unique<PreviewWindow>(fakes.clipboard, watch, StatePath(), std::move(build));
    }
    // Waits until no build of the preview runs any more, its results handed in.
    static void Drain() {
        // Waiting for the global pool lets every worker build end; sending the posted events then
        // hands their results to the window, and processEvents runs whatever else is pending.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    QString StatePath() const { return folder.filePath(QStringLiteral("kelo-preview.ini")); }
    std::string StateFile() const {
        QFile file(StatePath());
        // A missing or unreadable file reads as empty, so the find and substr checks on it fail
        // instead of throwing.
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }
    // A missing picture fails the test but yields a static empty picture, so the caller's field
    // checks still run without reading through null.
    const PreviewPicture& Picture() {
        const PreviewPicture* picture = preview->Canvas().Picture();
        EXPECT_NE(picture, nullptr);
        static const PreviewPicture none;
        return picture != nullptr ? *picture : none;
    }

    QTemporaryDir folder;
    test::FakeServices fakes;
    FakeClipboardWatch watch;
    // Declared last, so it is destroyed first, before the watch, fakes and folder it was given.
    std::unique_ptr<PreviewWindow> preview;
};

TEST_F(PreviewTest, OpensOnTheClipboardAndFollowsItsChanges) {
    fakes.clipboard.text = kSample;
    preview->Toggle();
    ASSERT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->windowTitle(), QStringLiteral("Kelo プレビュー"));
    EXPECT_EQ(Picture().records, 9u);
    EXPECT_EQ(preview->StatusText(), QStringLiteral("レコード 9　描けない行 0"));

    // One drawable Line and two lines that are not (a word, then control bytes), so the picture
    // has 1 record and 2 undrawable lines.
    watch.Change(fakes.clipboard, "Line 0 0 10 10 8 1 0 0\nnonsense\n\x01\x02\n");
    EXPECT_EQ(preview->Texts().Current(), "Line 0 0 10 10 8 1 0 0\nnonsense\n\x01\x02\n");
    EXPECT_EQ(Picture().records, 1u);
    EXPECT_EQ(Picture().skipped, 2u);
    EXPECT_EQ(preview->StatusText(), QStringLiteral("レコード 1　描けない行 2"));

    // Closed, it reads nothing; opened again, it starts from the clipboard.
    preview->Toggle();
    EXPECT_FALSE(preview->isVisible());
    watch.Change(fakes.clipboard, "Junc 1 1\n");
    // Current is empty here, not the text shown before closing.
    EXPECT_EQ(preview->Texts().Current(), "");
    preview->Toggle();
    EXPECT_EQ(preview->Texts().Current(), "Junc 1 1\n");
}

TEST_F(PreviewTest, AConversionShowsTheNewTextOverTheOld) {
    // As on X11, each clear and write of the clipboard is announced at once.
    SignallingClipboard signalling(fakes.clipboard, watch);
    // The observed clipboard tells the preview of Form1's own clear and write before they happen,
    // so the empty clipboard announced between them does not replace the old text, which is kept
    // as Under.
    platform::ObservedClipboard observed(signalling);
    observed.SetObservers(
        {.beforeClear = [this] { preview->OwnClear(); },
         .beforeWrite = [this](const std::string& text) { preview->OwnWrite(text); },
         .writeFailed = [this] { preview->OwnWriteFailed(); }});
    // The same services as the fakes, except that the clipboard is the observed one.
    platform::Services services{observed,           fakes.activator,  fakes.help,
                                fakes.mouseCapture, fakes.messageBox, fakes.busyPointer,
                                fakes.handOver};
    Form1 form(services);
    NoEditDialog dialog;
    form.AttachEditDialog(dialog);
    watch.Change(fakes.clipboard, kSample);
    preview->Toggle();
    // Choosing 2.0 and clicking Command1 makes Form1 convert the clipboard text and write the
    // result, once.
    form.findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentText(QStringLiteral("2.0"));
    form.findChild<QPushButton*>(QStringLiteral("Command1"))->click();

    ASSERT_EQ(fakes.clipboard.writes.size(), 1u);
    EXPECT_EQ(preview->Texts().Current(), fakes.clipboard.writes[0]);
    ASSERT_TRUE(preview->Texts().Under().has_value());
    EXPECT_EQ(*preview->Texts().Under(), kSample);
    ASSERT_TRUE(Picture().under.has_value());
    // Both pictures share one frame: the scaled drawing is twice as far out.
    EXPECT_EQ(Picture().bounds.right, 6000 + 15);

    // Any later change drops the picture beneath.
    watch.Change(fakes.clipboard, "Junc 5 5\n");
    EXPECT_FALSE(preview->Texts().Under().has_value());
    EXPECT_FALSE(Picture().under.has_value());
}

TEST_F(PreviewTest, ZoomsToFitByDefaultAndAboutThePointer) {
    fakes.clipboard.text = "Line 0 0 1000 500 8 1 0 0\n";
    preview->resize(640, 480);
    preview->Toggle();
    PreviewCanvas& canvas = preview->Canvas();
    // A newly opened window is fitted.
    ASSERT_TRUE(canvas.Fitted());
    const render::Point topLeft = canvas.Frame().Map({0, 0});
    const render::Point bottomRight = canvas.Frame().Map({1000, 500});
    // The drawing is 2:1, wider than the canvas, so fitting puts its left and right ends exactly
    // at the 10-pixel margins while its top and bottom stay inside them.
    EXPECT_NEAR(topLeft.x, 10, 1e-6);
    EXPECT_NEAR(bottomRight.x, canvas.width() - 10, 1e-6);
    EXPECT_GE(topLeft.y, 10);
    EXPECT_LE(bottomRight.y, canvas.height() - 10);

    const QPointF pivot(100, 80);
    const render::Point under = canvas.Frame().Unmap({pivot.x(), pivot.y()});
    // A delta of 240 is two notches of 120.
    QWheelEvent wheel(pivot, canvas.mapToGlobal(pivot), {}, {0, 240}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&canvas, &wheel);
    EXPECT_FALSE(canvas.Fitted());
    const render::Point still = canvas.Frame().Unmap({pivot.x(), pivot.y()});
    // The drawing point that was under the pointer is still under it after the zoom.
    EXPECT_NEAR(still.x, under.x, 1e-6);
    EXPECT_NEAR(still.y, under.y, 1e-6);

    // A double click returns to fitting.
    QTest::mouseDClick(&canvas, Qt::LeftButton);
    EXPECT_TRUE(canvas.Fitted());
}

TEST_F(PreviewTest, MarksAndTextsAreDrawnWhereTheirRecordsPlaceThem) {
    // Nothing else is drawn near the junction or the text.
    fakes.clipboard.text = "Line 0 0 1000 0 8 1 0 0\nJunc 500 800\nText \"MMMM\" 100 1000 100 0\n";
    preview->resize(640, 480);
    preview->Toggle();
    PreviewCanvas& canvas = preview->Canvas();
    QImage image(canvas.size(), QImage::Format_RGB32);
    // On a white image, any pixel with a gray value under 128 counts as ink.
    image.fill(Qt::white);
    canvas.PaintPicture(image);
    // Counts inked pixels in area, clipped to the image so that a rectangle reaching past an edge
    // reads no pixel outside it.
    const auto inked = [&](const QRect& area) {
        int count = 0;
        for (int y = std::max(0, area.top()); y <= std::min(image.height() - 1, area.bottom()); ++y)
            for (int x = std::max(0, area.left()); x <= std::min(image.width() - 1, area.right());
                 ++x)
                count += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        return count;
    };
    const render::Point junction = canvas.Frame().Map({500, 800});
    EXPECT_GT(
        inked(QRect(static_cast<int>(junction.x) - 2, static_cast<int>(junction.y) - 2, 5, 5)), 0);
    const render::Point text = canvas.Frame().Map({100, 1000});
    // The text's height of 100 drawing units in pixels at the fitted scale; the check needs at
    // least 8.
    const int pixels = static_cast<int>(100 * canvas.Frame().scale);
    ASSERT_GE(pixels, 8);
    // From one text height above the record's point to two below it, and four heights wide for the
    // four letters.
    EXPECT_GT(inked(QRect(static_cast<int>(text.x), static_cast<int>(text.y) - pixels, 4 * pixels,
                          3 * pixels)),
              10);
}

TEST_F(PreviewTest, DrawsJunkAndHugeNumbersWithoutFailing) {
    // Infinities, NaN, out-of-range numbers and a line of NUL and 0xff bytes; of the four lines
    // only one is counted as undrawable.
    fakes.clipboard.text = std::string("Line 1e999 -1e999 NaN 5 8 1 1e999 1e999\n") +
                           "Arc 0 0 1e999 0 90 0 33281 1e999 1e999\n" +
                           "Text \"x\" 1e300 -1e300 1e999 768\n" + std::string("\0\xff\n", 3);
    preview->Toggle();
    QImage image(400, 300, QImage::Format_RGB32);
    // Only the sign of factor matters: 1.0 and 1e9 each zoom in by ten notches of 120 and 1e-9
    // zooms out by ten, the picture painted after each.
    for (const double factor : {1.0, 1e9, 1e-9}) {
        QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), {}, {0, factor >= 1 ? 1200 : -1200},
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&preview->Canvas(), &wheel);
        preview->Canvas().PaintPicture(image);
    }
    EXPECT_EQ(Picture().skipped, 1u);
}

TEST_F(PreviewTest, ManyShapesAreDrawnAlikeStraightIntoPixelsAndThroughThePainter) {
    // Enough shapes for the aliased drawing: wires, buses, slanted lines,
    // arcs and junctions; zoomed in, most of them reach far beyond the view.
    std::string text;
    // Each round adds five records from one origin, so 6000 rounds give 30000 shapes; i*37 % 4000
    // and i*53 % 3000 scatter the origins over 4000 by 3000 units.
    for (int i = 0; i < 6000; ++i) {
        const std::string x = std::to_string(i * 37 % 4000);
        const std::string y = std::to_string(i * 53 % 3000);
        const std::string x2 = std::to_string(i * 37 % 4000 + 120);
        const std::string y2 = std::to_string(i * 53 % 3000 + 90);
        // A horizontal, a vertical and a slanted line, an arc and a junction, the lines with
        // differing width and style fields.
        text += "Line " + x + " " + y + " " + x2 + " " + y + " 8 0 0 0\n";
        text += "Line " + x + " " + y + " " + x + " " + y2 + " 24 2 0 0\n";
        text += "Line " + x + " " + y + " " + x2 + " " + y2 + " 8 1 0 0\n";
        text += "Arc " + x + " " + y + " 40 30 200 0 1 0 0\n";
        text += "Junc " + x + " " + y + "\n";
    }
    fakes.clipboard.text = text;
    preview->resize(640, 480);
    preview->Toggle();
    PreviewCanvas& canvas = preview->Canvas();
    // Fitted, zoomed in, and zoomed in as far as it goes.
    for (const int notches : {0, 8, 400}) {
        SCOPED_TRACE(notches);
        QWheelEvent wheel(QPointF(320, 240), QPointF(320, 240), {}, {0, 120 * notches},
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // The zoom carries over: the second view is 8 notches in, the third 400 notches further in
        // than that.
        if (notches > 0) QApplication::sendEvent(&canvas, &wheel);
        // The same picture is painted into an ARGB32 premultiplied image and an RGB32 one; after
        // conversion to RGB32 they must match pixel for pixel.
        QImage direct(canvas.size(), QImage::Format_ARGB32_Premultiplied);
        QImage painted(canvas.size(), QImage::Format_RGB32);
        canvas.PaintPicture(direct);
        canvas.PaintPicture(painted);
        const QImage written = direct.convertToFormat(QImage::Format_RGB32);
        int differing = 0;
        int inked = 0;
        for (int y = 0; y < written.height(); ++y) {
            for (int x = 0; x < written.width(); ++x) {
                differing += written.pixel(x, y) != painted.pixel(x, y) ? 1 : 0;
                inked += qGray(written.pixel(x, y)) < 128 ? 1 : 0;
            }
        }
        EXPECT_EQ(differing, 0);
        // Ink is required only of the fitted and the 8-notch views.
        if (notches < 400) {
            EXPECT_GT(inked, 500);
        }
    }
}

TEST_F(PreviewTest, LargeTextsAreBuiltAwayFromTheWindowWithTheBusyPointer) {
    std::string text;
    while (text.size() < kBackgroundBuildBytes) text += "Line 0 0 100 100 8 1 0 0\r\n";
    fakes.clipboard.text = text;
    preview->Toggle();
    // A text this large is still building when Toggle returns, with the busy cursor and the
    // building status shown.
    EXPECT_TRUE(preview->Building());
    EXPECT_EQ(preview->cursor().shape(), Qt::BusyCursor);
    EXPECT_EQ(preview->StatusText(), QStringLiteral("描画中…"));
    // A change while building wins over the text being built.
    watch.Change(fakes.clipboard, text + "Junc 1 1\n");
    QTRY_VERIFY_WITH_TIMEOUT(!preview->Building(), 60000);
    // text.size() / 26 lines plus the added Junc, so the picture is of the newer text.
    EXPECT_EQ(Picture().records, text.size() / 26 + 1);
    EXPECT_NE(preview->cursor().shape(), Qt::BusyCursor);
}

// A text of at least kBackgroundBuildBytes, drawn on a worker thread.
std::string LargeText(const std::string& head = {}) {
    // The head stays at the start so that a build can tell the text apart; the loop stops at the
    // first size at or past the threshold.
    std::string text = head;
    while (text.size() < kBackgroundBuildBytes) text += "Line 0 0 100 100 8 1 0 0\r\n";
    return text;
}

// Waits, at most `bound`, for `condition` (set by a build on a worker thread).
bool Await(const std::function<bool()>& condition,
           std::chrono::seconds bound = std::chrono::seconds(60)) {
    // Polls every millisecond against a steady-clock deadline; false means the condition did not
    // hold within bound.
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

TEST_F(PreviewTest, AFailedBuildIsSaidInTheStatusLineAndThePictureStays) {
    // Texts starting with these words make the build throw; the small ones are built before Change
    // returns, since the status is read right after it, and the large ones in the background.
    UseBuild([](std::string_view text, std::optional<std::string_view> under,
                const std::atomic<bool>& stop) -> std::optional<PreviewPicture> {
        if (text.starts_with("no memory")) throw std::bad_alloc();
        if (text.starts_with("broken")) throw std::logic_error("broken");
        return BuildPreviewPicture(text, under, stop);
    });
    fakes.clipboard.text = kSample;
    preview->Toggle();
    // The picture of kSample, whose address must be the same after every failure.
    const PreviewPicture* const before = preview->Canvas().Picture();
    ASSERT_NE(before, nullptr);
    const struct {
        std::string text;
        QString status;
    } cases[] = {
        {"no memory\n", QStringLiteral("メモリが足りないため描画を中止しました")},
        {"broken\n", QStringLiteral("予期しないエラーのため描画を中止しました")},
        {LargeText("no memory\n"), QStringLiteral("メモリが足りないため描画を中止しました")},
        {LargeText("broken\n"), QStringLiteral("予期しないエラーのため描画を中止しました")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 12));
        watch.Change(fakes.clipboard, c.text);
        // Small failures have already ended; the wait is for the large ones.
        QTRY_VERIFY_WITH_TIMEOUT(!preview->Building(), 60000);
        EXPECT_EQ(preview->StatusText(), c.status);
        EXPECT_EQ(preview->Canvas().Picture(), before);
        EXPECT_NE(preview->cursor().shape(), Qt::BusyCursor);
    }
    // A good text after the failures brings back the record count in the status line.
    watch.Change(fakes.clipboard, "Junc 1 1\n");
    EXPECT_EQ(preview->StatusText(), QStringLiteral("レコード 1　描けない行 0"));
}

TEST_F(PreviewTest, ANewerTextStopsTheOlderBuildAndDropsItsPicture) {
    std::atomic<bool> olderStarted = false;
    std::atomic<bool> olderStopped = false;
    UseBuild([&](std::string_view text, std::optional<std::string_view> under,
                 const std::atomic<bool>& stop) -> std::optional<PreviewPicture> {
        // Every other text builds normally.
        if (!text.starts_with("Junc 1 1")) return BuildPreviewPicture(text, under, stop);
        // The older text: waits to be stopped, then gives its picture
        // anyway, which the window must not take.
        olderStarted = true;
        olderStopped = Await([&] { return stop.load(); });
        return BuildPreviewPicture(text, under);
    });
    const std::string older = LargeText("Junc 1 1\r\n");
    const std::string newer = LargeText();
    fakes.clipboard.text = older;
    preview->Toggle();
    // The newer text is announced only once the older build is running on its worker.
    ASSERT_TRUE(Await([&] { return olderStarted.load(); }));
    watch.Change(fakes.clipboard, newer);
    QTRY_VERIFY_WITH_TIMEOUT(!preview->Building(), 60000);
    // Lets the stopped older build end and hand in its picture, so the check that follows shows
    // whether the window took it.
    Drain();
    EXPECT_TRUE(olderStopped);
    // newer has no head and is all 26-byte lines, so this is its record count.
    EXPECT_EQ(Picture().records, newer.size() / 26);
    EXPECT_FALSE(preview->Building());
}

TEST_F(PreviewTest, ClosingOrEndingDuringABuildIsSafe) {
    // Run under AddressSanitizer: a build that outlives its window must touch
    // nothing of it.
    for (const bool destroyOnly : {false, true}) {
        SCOPED_TRACE(destroyOnly ? "destroyed" : "closed");
        std::atomic<bool> started = false;
        std::atomic<bool> release = false;
        std::atomic<bool> stopped = false;
        UseBuild([&](std::string_view text, std::optional<std::string_view> under,
                     const std::atomic<bool>& stop) -> std::optional<PreviewPicture> {
            started = true;
            // Holds the build on its worker until the window has been closed or destroyed.
            Await([&] { return release.load(); });
            stopped = stop.load();
            return BuildPreviewPicture(text, under, stop);
        });
        fakes.clipboard.text = LargeText();
        preview->Toggle();
        ASSERT_TRUE(Await([&] { return started.load(); }));
        // Closing ends the build at once, while the worker is still held, and leaves no picture.
        if (!destroyOnly) {
            preview->close();
            EXPECT_FALSE(preview->Building());
            EXPECT_EQ(preview->Canvas().Picture(), nullptr);
        }
        // The window goes while the build still waits; only then is the build released and
        // drained, finishing with no window left.
        preview.reset();
        release = true;
        Drain();
        // The stop flag was raised before the build was released, whether the window was closed
        // first or only destroyed.
        EXPECT_TRUE(stopped);
    }
}

TEST_F(PreviewTest, AWriteThatFailedShowsTheClipboardAsItIs) {
    SignallingClipboard signalling(fakes.clipboard, watch);
    platform::ObservedClipboard observed(signalling);
    observed.SetObservers(
        {.beforeClear = [this] { preview->OwnClear(); },
         .beforeWrite = [this](const std::string& text) { preview->OwnWrite(text); },
         .writeFailed = [this] { preview->OwnWriteFailed(); }});
    watch.Change(fakes.clipboard, kSample);
    preview->Toggle();
    // Writes now fail with Busy, so SignallingClipboard neither changes the text nor announces.
    fakes.clipboard.writeStatus = platform::ClipboardStatus::Busy;
    EXPECT_EQ(observed.SetText("Junc 1 1\n"), platform::ClipboardStatus::Busy);
    // The failed write leaves the shown text and picture as they were, with no picture beneath.
    EXPECT_EQ(preview->Texts().Current(), kSample);
    EXPECT_FALSE(preview->Texts().Under().has_value());
    EXPECT_EQ(Picture().records, 9u);

    // A busy clipboard on a change keeps the picture and says so.
    fakes.clipboard.readStatus = platform::ClipboardStatus::Busy;
    watch.Change(fakes.clipboard, "Junc 2 2\n");
    EXPECT_EQ(preview->Texts().Current(), kSample);
    EXPECT_EQ(preview->StatusText(),
              QStringLiteral("クリップボードを読めませんでした（他のプログラムが使用中）"));
    fakes.clipboard.readStatus = platform::ClipboardStatus::Done;
    // A bare announcement reads the clipboard again, now readable, and picks up the text the busy
    // read missed.
    watch.Announce();
    EXPECT_EQ(preview->Texts().Current(), "Junc 2 2\n");
    EXPECT_EQ(preview->StatusText(), QStringLiteral("レコード 1　描けない行 0"));
}

// Windows announces a write once, with its text, and no empty clipboard
// before it: a later emptying by another program still shows.
TEST_F(PreviewTest, AWriteAnnouncedOnceLeavesNoEchoExpected) {
    watch.Change(fakes.clipboard, kSample);
    preview->Toggle();
    // Own clear and write, then a single announcement of the written text, which is taken as that
    // write and keeps the old text as Under.
    preview->OwnClear();
    preview->OwnWrite("Junc 1 1\n");
    watch.Change(fakes.clipboard, "Junc 1 1\n");
    EXPECT_EQ(preview->Texts().Current(), "Junc 1 1\n");
    EXPECT_TRUE(preview->Texts().Under().has_value());
    watch.Change(fakes.clipboard, "");
    EXPECT_EQ(preview->Texts().Current(), "");
    EXPECT_FALSE(preview->Texts().Under().has_value());
}

TEST_F(PreviewTest, KeepsItsOpenStateAndPlaceInItsOwnFile) {
    preview->move(120, 90);
    preview->resize(500, 400);
    preview->Toggle();
    // Opening saves Open=1; closing saves Open=0 as the first line, together with the 500x400
    // size.
    EXPECT_NE(StateFile().find("Open=1\r\n"), std::string::npos);
    preview->Toggle();
    EXPECT_EQ(StateFile().substr(0, 8), "Open=0\r\n");
    EXPECT_NE(StateFile().find(",500,400\r\n"), std::string::npos);

    // A saved open state at 40,50 with a size of 300x200.
    const PreviewSettings open{true, PreviewSettings::Geometry{40, 50, 300, 200}};
    ASSERT_TRUE(WritePreviewSettings(StatePath(), open));
    PreviewWindow again(fakes.clipboard, watch, StatePath());
    // Restoring opens the window at the saved size.
    again.RestoreFromSettings();
    EXPECT_TRUE(again.isVisible());
    EXPECT_EQ(again.size(), QSize(300, 200));
}

TEST_F(PreviewTest, AKeptPlaceOffTheScreenOrLargerThanItComesBackInside) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Saved places below and to the right of the screen, far to its left, and larger than the
    // available area.
    const PreviewSettings::Geometry places[] = {
        {area.right() + 500, area.bottom() + 400, 300, 200},  // a screen that is gone
        {-2000, 10, 300, 200},
        {100, 100, area.width() + 900, area.height() + 700},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.x);
        ASSERT_TRUE(WritePreviewSettings(StatePath(), PreviewSettings{true, place}));
        PreviewWindow again(fakes.clipboard, watch, StatePath());
        again.RestoreFromSettings();
        ASSERT_TRUE(again.isVisible());
        // The whole frame, border included, must lie within the available area.
        EXPECT_TRUE(area.contains(again.frameGeometry()))
            << again.frameGeometry().x() << "," << again.frameGeometry().y() << " "
            << again.frameGeometry().width() << "x" << again.frameGeometry().height();
    }
}

// The same preview, plus a shown Form1 and the toggle filter over the preview.
class PreviewToggleFilterTest : public PreviewTest {
  protected:
    void SetUp() override {
        PreviewTest::SetUp();
        form = std::make_unique<Form1>(fakes.Get());
        form->AttachEditDialog(dialog);
        // As a member of the derived fixture, it is destroyed before the base fixture's preview.
        toggles = std::make_unique<PreviewToggleFilter>(*preview);
        form->show();
    }
    NoEditDialog dialog;
    std::unique_ptr<Form1> form;
    std::unique_ptr<PreviewToggleFilter> toggles;
};

// Counts the Ctrl+P presses that reach a control.
class KeyCounter final : public QObject {
  public:
    int presses = 0;

  protected:
    // Returning false lets every key go on to the control, so counting takes nothing from it.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_P) {
            ++presses;
        }
        return false;
    }
};

TEST_F(PreviewToggleFilterTest, CtrlPTogglesAndStillReachesTheControl) {
    // A button of the form receives the keys.
    auto* help = form->findChild<QPushButton*>(QStringLiteral("Command2"));
    KeyCounter counter;
    help->installEventFilter(&counter);
    QTest::keyClick(help, Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(preview->isVisible());
    // The filter toggles without consuming the key: the button still gets the press.
    EXPECT_EQ(counter.presses, 1);
    QTest::keyClick(help, Qt::Key_P, Qt::ControlModifier);
    EXPECT_FALSE(preview->isVisible());
    EXPECT_EQ(counter.presses, 2);
    // P alone and Ctrl+Shift+P do nothing.
    QTest::keyClick(help, Qt::Key_P);
    QTest::keyClick(help, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(preview->isVisible());
}

TEST_F(PreviewToggleFilterTest, ContextMenuOnTheBackground) {
    // The button's place is kept to check that the menu leaves the layout alone.
    const QRect before = form->findChild<QPushButton*>(QStringLiteral("Command1"))->geometry();
    // A mouse context menu at a corner of the form, away from its controls.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(3, 3),
                            form->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(form.get(), &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    // The menu has one action, the preview toggle.
    ASSERT_EQ(menu->actions().size(), 1);
    QAction* action = menu->actions().front();
    EXPECT_EQ(action->text(), QStringLiteral("プレビュー"));
    // Unchecked while the preview is hidden.
    EXPECT_FALSE(action->isChecked());
    action->trigger();
    menu->close();
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(form->findChild<QPushButton*>(QStringLiteral("Command1"))->geometry(), before);
}

}  // namespace
}  // namespace kelo::ui
