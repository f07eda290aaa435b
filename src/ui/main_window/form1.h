#pragma once

#include <QWidget>

class QKeyEvent;
class QMouseEvent;
#include <string>

#include "platform/services.h"
#include "scale/conversion.h"
#include "ui/access_code.h"
#include "ui/links/edit_dialog_link.h"
#include "ui/links/main_window_link.h"
#include "ui/main_window/form1_layout.h"

namespace kelo::ui {

// The title whose window the conversion brings to the front.
inline constexpr std::string_view kEditorWindowTitle = "Vindor ";

// A conversion stopped by something other than the data (title "Kelo Err").
inline constexpr std::string_view kOutOfMemoryMessage =
    "メモリが足りないため変換を中止しました。\r\nクリップボードはそのままです。";
inline constexpr std::string_view kInternalErrorMessage =
    "予期しないエラーのため変換を中止しました。\r\nクリップボードはそのままです。";

// The main window: the scale factor, the option frames, the convert command,
// help, the hidden mode and the door to the edit dialog. Owns the conversion
// state for the whole run.
class Form1 final : public QWidget, public MainWindowLink {
  public:
    // Runs the start-up (StartMainWindow) except the single-instance check,
    // which the program does before any window exists.
    explicit Form1(platform::Services services);

    // The edit dialog this window reads Check21 from, shows and closes. Until
    // one is attached, Check21 reads as unchecked.
    void AttachEditDialog(EditDialogLink& editDialog);

    [[nodiscard]] QWidget* Window() override { return this; }
    [[nodiscard]] QString FactorText() const override;
    void SetFactorText(const QString& text) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void StartMainWindow();
    void ConnectHandlers();
    void ConvertClipboard();
    void RunConversion(platform::BusyScope& busy);
    void WriteConvertedText(const std::string& text, platform::BusyScope& busy);
    void ShowMessage(std::string_view text);
    void FactorCheck();
    void HandleHelpKey(const QKeyEvent& key);
    void ClampSizeBox(QObject* box);
    void ReleaseCaptureOverBackground(QWidget* widget, const QMouseEvent* event);
    [[nodiscard]] bool ReadCheck21();
    [[nodiscard]] ConversionOptions GatherOptions(bool check21Checked) const;

    platform::Services services_;
    EditDialogLink* editDialog_ = nullptr;
    Form1Controls controls_;
    ConversionState state_;
    HiddenMode mainKeys_;  // mainKeyBuffer; `on` mirrors rangeCheckReleased
};

}  // namespace kelo::ui
