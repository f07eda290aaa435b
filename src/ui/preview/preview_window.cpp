#include "ui/preview/preview_window.h"

#include <QCloseEvent>
#include <QFutureWatcher>
#include <QLabel>
#include <QPromise>
#include <QScreen>
#include <QThreadPool>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <exception>
#include <new>
#include <utility>

#include "ui/preview/preview_state_file.h"

namespace kelo::ui {
namespace {

// Smaller than this, the picture and its status line are of little use;
// the preview would rather cover another window.
constexpr QSize kSmallest(240, 160);

QString Coordinate(double value) {
    return QString::number(std::round(value), 'f', 0);
}

}  // namespace

PreviewWindow::PreviewWindow(platform::Clipboard& clipboard, platform::ClipboardWatch& watch,
                             QString settingsPath, PictureBuild build)
    : clipboard_(clipboard),
      watch_(watch),
      settingsPath_(std::move(settingsPath)),
      canvas_(new PreviewCanvas(this)),
      status_(new QLabel(this)),
      build_(std::move(build)) {
    if (!build_) {
        build_ = [](std::string_view text, std::optional<std::string_view> under,
                    const std::atomic<bool>& stop) {
            return BuildPreviewPicture(text, under, stop);
        };
    }
    setObjectName(QStringLiteral("Preview"));
    setWindowTitle(QStringLiteral("Kelo プレビュー"));
    // The program ends with its main window, whether the preview is open or not.
    setAttribute(Qt::WA_QuitOnClose, false);
    status_->setObjectName(QStringLiteral("previewStatus"));
    status_->setContentsMargins(6, 2, 6, 2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(canvas_, 1);
    layout->addWidget(status_);
    resize(480, 360);
    canvas_->OnPointer([this](std::optional<render::Point> at) {
        pointer_ = at;
        UpdateStatus();
    });
    watch_.OnChange([this] { ClipboardChanged(); });
    UpdateStatus();
}

// A build still on its way ends early; it holds nothing of the window's.
PreviewWindow::~PreviewWindow() {
    watch_.OnChange(nullptr);
    StopBuild();
}

void PreviewWindow::Toggle(const QWidget* beside) {
    if (isVisible()) {
        close();
        return;
    }
    if (!placed_ && beside != nullptr) {
        ui::PlaceBeside(*this, *beside, kSmallest, WindowsToKeepClearOf().windows);
    }
    placed_ = true;
    show();
    raise();
}

void PreviewWindow::KeepClearOf(std::function<WindowsInTheWay()> windows) {
    keepClearOf_ = std::move(windows);
}

PreviewWindow::WindowsInTheWay PreviewWindow::WindowsToKeepClearOf() const {
    return keepClearOf_ ? keepClearOf_() : WindowsInTheWay{};
}

PlaceRule PreviewWindow::Placing() const {
    WindowsInTheWay way = WindowsToKeepClearOf();
    return way.always ? ui::KeepClearOf(std::move(way.windows), kSmallest)
                      : KeepInsideClearOf(std::move(way.windows), kSmallest);
}

void PreviewWindow::StepAside() {
    if (!isVisible()) return;
    PlaceOnScreen(*this, Placing());
}

void PreviewWindow::ProgramEnding() {
    SaveSettings();
    ending_ = true;
}

void PreviewWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous()) return;
    // A kept place may lie on a screen that is gone or smaller now.
    PlaceOnScreen(*this, Placing());
    const std::optional<std::string> text = ReadClipboard();
    texts_.Reset(text.value_or(std::string()));
    Rebuild();
    if (!text) trouble_ = Trouble::ClipboardBusy;
    UpdateStatus();
    SaveSettings();
}

void PreviewWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // Closed, the window keeps no text and reads no clipboard.
    texts_.Reset({});
    StopBuild();
    ++generation_;
    building_ = false;
    trouble_ = Trouble::None;
    canvas_->SetPicture(nullptr);
    unsetCursor();
    if (!ending_) WriteState(false);
}

void PreviewWindow::OwnClear() {
    if (isVisible()) texts_.OwnClear();
}

void PreviewWindow::OwnWrite(const std::string& text) {
    if (!isVisible()) return;
    texts_.OwnWrite(text);
    Rebuild();
}

void PreviewWindow::OwnWriteFailed() {
    if (isVisible() && texts_.OwnWriteFailed()) Rebuild();
}

std::optional<std::string> PreviewWindow::ReadClipboard() {
    if (!clipboard_.HoldsText()) return std::string();
    platform::ClipboardRead read = clipboard_.Text();
    if (read.status != platform::ClipboardStatus::Done) return std::nullopt;
    return std::move(read.text);
}

void PreviewWindow::ClipboardChanged() {
    if (!isVisible()) return;
    std::optional<std::string> text = ReadClipboard();
    if (!text) {
        // The picture shown stays; the next change is read again.
        trouble_ = Trouble::ClipboardBusy;
        UpdateStatus();
        return;
    }
    if (texts_.ClipboardChanged(std::move(*text))) {
        Rebuild();
    } else if (trouble_ == Trouble::ClipboardBusy) {
        trouble_ = Trouble::None;
        UpdateStatus();
    }
}

PreviewWindow::BuildResult PreviewWindow::RunBuild(const PictureBuild& build, std::string_view text,
                                                   std::optional<std::string_view> under,
                                                   const std::atomic<bool>& stop) {
    // A failure of the build is the preview's alone: it is said in the status
    // line, and the program goes on.
    try {
        std::optional<PreviewPicture> picture = build(text, under, stop);
        if (!picture) return {};
        return {std::make_shared<const PreviewPicture>(std::move(*picture)), Trouble::None};
    } catch (const std::bad_alloc&) {
        return {nullptr, Trouble::BuildOutOfMemory};
    } catch (const std::exception&) {
        return {nullptr, Trouble::BuildFailed};
    }
}

void PreviewWindow::Rebuild() {
    StopBuild();  // an older text's picture is no longer wanted
    const unsigned generation = ++generation_;
    const std::size_t bytes =
        texts_.Current().size() + (texts_.Under() ? texts_.Under()->size() : 0);
    if (bytes < kBackgroundBuildBytes) {
        const std::atomic<bool> never(false);
        Install(RunBuild(build_, texts_.Current(), texts_.Under(), never), generation);
        return;
    }
    building_ = true;
    setCursor(Qt::BusyCursor);
    UpdateStatus();
    auto* watcher = new QFutureWatcher<BuildResult>(this);
    connect(watcher, &QFutureWatcher<BuildResult>::finished, this, [this, watcher, generation] {
        Install(watcher->result(), generation);
        watcher->deleteLater();
    });
    // Built on Qt's shared worker threads (QtCore alone: the minimal Qt of the
    // Windows build has no QtConcurrent). The work holds copies of the texts,
    // the build and its stop flag, nothing of the window: it may outlive it.
    auto promise = std::make_shared<QPromise<BuildResult>>();
    watcher->setFuture(promise->future());
    stopBuild_ = std::make_shared<std::atomic<bool>>(false);
    QThreadPool::globalInstance()->start([promise, stop = stopBuild_, build = build_,
                                          text = texts_.Current(), under = texts_.Under()] {
        promise->start();
        promise->addResult(RunBuild(
            build, text, under ? std::optional<std::string_view>(*under) : std::nullopt, *stop));
        promise->finish();
    });
}

void PreviewWindow::StopBuild() {
    if (stopBuild_) stopBuild_->store(true);
    stopBuild_.reset();
}

void PreviewWindow::Install(BuildResult result, unsigned generation) {
    if (generation != generation_) return;  // a newer text is on its way
    building_ = false;
    unsetCursor();
    // A build that failed leaves the picture before it.
    trouble_ = result.trouble;
    if (result.picture) canvas_->SetPicture(std::move(result.picture));
    UpdateStatus();
}

QString PreviewWindow::StatusText() const {
    return status_->text();
}

void PreviewWindow::UpdateStatus() {
    QString text;
    if (building_) {
        text = QStringLiteral("描画中…");
    } else if (trouble_ == Trouble::BuildOutOfMemory) {
        text = QStringLiteral("メモリが足りないため描画を中止しました");
    } else if (trouble_ == Trouble::BuildFailed) {
        text = QStringLiteral("予期しないエラーのため描画を中止しました");
    } else if (trouble_ == Trouble::ClipboardBusy) {
        text = QStringLiteral("クリップボードを読めませんでした（他のプログラムが使用中）");
    } else if (const PreviewPicture* picture = canvas_->Picture()) {
        text = QStringLiteral("レコード %1　描けない行 %2")
                   .arg(picture->records)
                   .arg(picture->skipped);
    }
    if (pointer_) {
        text +=
            QStringLiteral("　x %1, y %2").arg(Coordinate(pointer_->x), Coordinate(pointer_->y));
    }
    status_->setText(text);
}

void PreviewWindow::RestoreFromSettings() {
    const PreviewSettings settings = ReadPreviewSettings(settingsPath_);
    if (settings.geometry) {
        const auto& g = *settings.geometry;
        move(g.x, g.y);
        resize(g.width, g.height);
        placed_ = true;
    }
    if (settings.open) show();
}

void PreviewWindow::SaveSettings() const {
    WriteState(isVisible());
}

void PreviewWindow::WriteState(bool open) const {
    PreviewSettings settings;
    settings.open = open;
    settings.geometry = PreviewSettings::Geometry{x(), y(), width(), height()};
    WritePreviewSettings(settingsPath_, settings);
}

}  // namespace kelo::ui
