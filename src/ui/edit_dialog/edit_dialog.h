#pragma once

#include <QWidget>
#include <functional>

class QPlainTextEdit;
class QPushButton;

namespace kelo::ui {

class ArcPanel;
class CommonPanel;
class DangerPanel;
class DisplayPanel;
class ElementCountPanel;
class LineEndPanel;
class LineKindPanel;
class LinePanel;
class WaveformPanel;

// Form2, the edit dialog: its panels, the edit button, the listing button and
// the listing box. Fixed border, no maximise box, opened centred.
class EditDialog : public QWidget {
  public:
    explicit EditDialog(QWidget* parent = nullptr);

    ArcPanel* arcPanel{};                    // Frame1
    CommonPanel* commonPanel{};              // Frame2
    DisplayPanel* displayPanel{};            // Frame3
    LineEndPanel* lineEndPanel{};            // Frame4
    WaveformPanel* waveformPanel{};          // Frame5
    LinePanel* linePanel{};                  // Frame6
    ElementCountPanel* elementCountPanel{};  // Frame7
    LineKindPanel* lineKindPanel{};          // Frame8
    DangerPanel* dangerPanel{};              // Frame9
    QPushButton* command1{};                 // "編集" / "作成": the edit command
    QPushButton* command2{};                 // "座標値確認": the listing view
    QPlainTextEdit* text9{};                 // the listing box

    // Whether any of the eight panel check boxes (Check1, Check6, Check7,
    // Check9, Check12, Check13, Check19, Check20) is checked.
    [[nodiscard]] bool AnyPanelChecked() const;

    // Runs when the dialog closes (by its window or from code), before it
    // goes; closing cannot be refused.
    std::function<void()> onClosing;

  protected:
    void closeEvent(QCloseEvent* event) override;
};

}  // namespace kelo::ui
