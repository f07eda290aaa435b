#pragma once

#include <QObject>

namespace kelo::ui {

class PreviewWindow;

// The preview and the edit dialog do not cover each other where the screen
// has room for both: the open preview steps aside when the dialog comes up,
// and opens clear of an open dialog (and, where there is room, of the main
// window beside it); a kept place that no longer fits the screen is given up
// for one clear of the main window. Watches the program's events without
// taking any.
class PreviewClearance final : public QObject {
  public:
    explicit PreviewClearance(PreviewWindow& preview);
    ~PreviewClearance() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    PreviewWindow& preview_;
};

}  // namespace kelo::ui
