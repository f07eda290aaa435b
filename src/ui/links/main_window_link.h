#pragma once

#include <QString>

class QWidget;

namespace kelo::ui {

// What the edit dialog asks of the main window.
class MainWindowLink {
  public:
    virtual ~MainWindowLink() = default;
    // The main window, moved beside the dialog at its creation and put back
    // at mainWindowHomeLeft when it closes.
    [[nodiscard]] virtual QWidget* Window() = 0;
    // The factor box Combo1's text.
    [[nodiscard]] virtual QString FactorText() const = 0;
    // Sets Combo1's text; its factor check runs as for any change.
    virtual void SetFactorText(const QString& text) = 0;
};

}  // namespace kelo::ui
