#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace kelo::ui {

class PreviewWindow;

// The program-wide event filter that opens and closes the preview, by all
// of its ways: Ctrl+P in the main window, the edit dialog or the preview
// itself, and "プレビュー" in the context menu of the main window's and the
// edit dialog's background. Watches the whole program's events without
// taking any: a Ctrl+P press still reaches the control that has the focus
// (the hidden-mode key buffers see it as any other key), and no control
// changes.
class PreviewToggleFilter final : public QObject {
  public:
    explicit PreviewToggleFilter(PreviewWindow& preview);
    ~PreviewToggleFilter() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    PreviewWindow& preview_;
    // One press may travel up several widgets: the last one seen and where.
    const QEvent* lastKeyPress_ = nullptr;
    QPointer<QWidget> lastReceiver_;
};

// The caption of the context menu's entry.
inline constexpr const char* kPreviewMenuText = "プレビュー";

}  // namespace kelo::ui
