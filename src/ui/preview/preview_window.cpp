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

#include "ui/on_screen/screen_place.h"
#include "ui/preview/preview_state_file.h"

namespace kelo::ui {
namespace {

using PicturePointer = std::shared_ptr<const PreviewPicture>;

// Smaller than this, the picture and its status line are of little use;
// the preview would rather cover another window.
constexpr QSize kSmallest(240, 160);

QString Coordinate(double value) {
    return QString::number(std::round(value), 'f', 0);
}

}  // namespace

PreviewWindow::PreviewWindow(platform::Clipboard& clipboard, platform::ClipboardWatch& watch,
                             QString settingsPath)
    : clipboard_(clipboard),
      watch_(watch),
      settingsPath_(std::move(settingsPath)),
      canvas_(new PreviewCanvas(this)),
      status_(new QLabel(this)) {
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

PreviewWindow::~PreviewWindow() {
    watch_.OnChange(nullptr);
}

void PreviewWindow::Toggle(const QWidget* beside) {
    if (isVisible()) {
        close();
        return;
    }
    if (!placed_ && beside != nullptr) {
        ui::PlaceBeside(*this, *beside, kSmallest, WindowsToKeepClearOf());
    }
    placed_ = true;
    show();
    raise();
}

void PreviewWindow::KeepClearOf(std::function<std::vector<QRect>()> windows) {
    keepClearOf_ = std::move(windows);
}

std::vector<QRect> PreviewWindow::WindowsToKeepClearOf() const {
    return keepClearOf_ ? keepClearOf_() : std::vector<QRect>();
}

void PreviewWindow::StepAside() {
    if (!isVisible()) return;
    PlaceOnScreen(*this, ui::KeepClearOf(WindowsToKeepClearOf(), kSmallest));
}

void PreviewWindow::ProgramEnding() {
    SaveSettings();
    ending_ = true;
}

void PreviewWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous()) return;
    // A kept place may lie on a screen that is gone or smaller now.
    PlaceOnScreen(*this, ui::KeepClearOf(WindowsToKeepClearOf(), kSmallest));
    texts_.Reset(clipboard_.HoldsText() ? clipboard_.Text() : std::string());
    Rebuild();
    SaveSettings();
}

void PreviewWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // Closed, the window keeps no text and reads no clipboard.
    texts_.Reset({});
    ++generation_;
    building_ = false;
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

void PreviewWindow::ClipboardChanged() {
    if (!isVisible()) return;
    if (texts_.ClipboardChanged(clipboard_.HoldsText() ? clipboard_.Text() : std::string())) {
        Rebuild();
    }
}

void PreviewWindow::Rebuild() {
    const unsigned generation = ++generation_;
    const std::size_t bytes =
        texts_.Current().size() + (texts_.Under() ? texts_.Under()->size() : 0);
    if (bytes < kBackgroundBuildBytes) {
        Install(std::make_shared<const PreviewPicture>(
                    BuildPreviewPicture(texts_.Current(), texts_.Under())),
                generation);
        return;
    }
    building_ = true;
    setCursor(Qt::BusyCursor);
    UpdateStatus();
    auto* watcher = new QFutureWatcher<PicturePointer>(this);
    connect(watcher, &QFutureWatcher<PicturePointer>::finished, this, [this, watcher, generation] {
        Install(watcher->result(), generation);
        watcher->deleteLater();
    });
    // Built on Qt's shared worker threads (QtCore alone: the minimal Qt of the
    // Windows build has no QtConcurrent).
    auto promise = std::make_shared<QPromise<PicturePointer>>();
    watcher->setFuture(promise->future());
    QThreadPool::globalInstance()->start(
        [promise, text = texts_.Current(), under = texts_.Under()] {
            promise->start();
            promise->addResult(std::make_shared<const PreviewPicture>(BuildPreviewPicture(
                text, under ? std::optional<std::string_view>(*under) : std::nullopt)));
            promise->finish();
        });
}

void PreviewWindow::Install(std::shared_ptr<const PreviewPicture> picture, unsigned generation) {
    if (generation != generation_) return;  // a newer text is on its way
    building_ = false;
    unsetCursor();
    canvas_->SetPicture(std::move(picture));
    UpdateStatus();
}

QString PreviewWindow::StatusText() const {
    return status_->text();
}

void PreviewWindow::UpdateStatus() {
    QString text;
    if (building_) {
        text = QStringLiteral("描画中…");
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
