#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clipboard_watch.h"
#include "platform/services.h"
#include "settings/preview_settings.h"
#include "ui/on_screen/screen_place.h"
#include "ui/preview/preview_canvas.h"
#include "ui/preview/preview_picture.h"
#include "ui/preview/preview_texts.h"

class QLabel;

namespace kelo::ui {

// Texts at least this long are drawn on a worker thread, the window showing
// the busy pointer meanwhile; shorter ones at once.
inline constexpr std::size_t kBackgroundBuildBytes = 1 << 20;

// Builds the picture of a text with the one beneath (when given), giving
// nothing once `stop` is set. Runs on a worker thread for long texts.
using PictureBuild = std::function<std::optional<PreviewPicture>(
    std::string_view text, std::optional<std::string_view> under, const std::atomic<bool>& stop)>;

// The preview window "Kelo プレビュー": the clipboard's records as a picture,
// following every change of the clipboard while it is open, with Kelo's own
// last write shown over the text before it. A status line gives the record
// count, the lines not drawn and the pointer's drawing coordinates.
class PreviewWindow final : public QWidget {
  public:
    // `build` is BuildPreviewPicture unless a test gives its own.
    PreviewWindow(platform::Clipboard& clipboard, platform::ClipboardWatch& watch,
                  QString settingsPath, PictureBuild build = {});
    ~PreviewWindow() override;

    // Opens the window when it is closed, closes it when open. Opened for the
    // first time without a kept place, it stands beside `beside`. It always
    // opens inside the screen's available area, frame included.
    void Toggle(const QWidget* beside = nullptr);

    // The outer rectangles of the windows that the preview must not cover
    // where the screen has room, the most important first; `always`: also
    // where the preview lies inside the screen, else only when it has to
    // move anyway. Asked each time the preview opens or steps aside.
    struct WindowsInTheWay {
        std::vector<QRect> windows;
        bool always = false;
    };
    void KeepClearOf(std::function<WindowsInTheWay()> windows);
    // One of those windows has come up: the open preview moves out of its way.
    void StepAside();
    [[nodiscard]] bool IsOpen() const { return isVisible(); }

    // Kelo is about to clear the clipboard.
    void OwnClear();
    // Kelo is about to write `text` to the clipboard.
    void OwnWrite(const std::string& text);
    // Kelo's write announced last did not reach the clipboard.
    void OwnWriteFailed();

    // Opens the window when the settings file says it was open, at its place.
    void RestoreFromSettings();
    // Writes the open state and geometry to the settings file.
    void SaveSettings() const;
    // The program ends: keeps the state as it is now; closing the window on
    // the way out no longer counts as the user closing it.
    void ProgramEnding();

    [[nodiscard]] const PreviewTexts& Texts() const { return texts_; }
    [[nodiscard]] PreviewCanvas& Canvas() { return *canvas_; }
    [[nodiscard]] bool Building() const { return building_; }
    [[nodiscard]] QString StatusText() const;

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // Why the status line says something went wrong instead of the counts.
    enum class Trouble { None, BuildOutOfMemory, BuildFailed, ClipboardBusy };
    // What a build gives back: a picture, or why there is none.
    struct BuildResult {
        std::shared_ptr<const PreviewPicture> picture;
        Trouble trouble = Trouble::None;
    };
    static BuildResult RunBuild(const PictureBuild& build, std::string_view text,
                                std::optional<std::string_view> under,
                                const std::atomic<bool>& stop);

    // The clipboard's text; nothing when it is busy (said in the status line).
    std::optional<std::string> ReadClipboard();
    void ClipboardChanged();
    void Rebuild();
    void StopBuild();
    void Install(BuildResult result, unsigned generation);
    void UpdateStatus();
    void WriteState(bool open) const;
    [[nodiscard]] WindowsInTheWay WindowsToKeepClearOf() const;
    // Where the preview goes when it opens or steps aside.
    [[nodiscard]] PlaceRule Placing() const;

    platform::Clipboard& clipboard_;
    platform::ClipboardWatch& watch_;
    std::function<WindowsInTheWay()> keepClearOf_;
    QString settingsPath_;
    PreviewTexts texts_;
    PreviewCanvas* canvas_;
    QLabel* status_;
    PictureBuild build_;
    std::optional<render::Point> pointer_;
    // Set to stop the build on its way, whose result is no longer wanted.
    std::shared_ptr<std::atomic<bool>> stopBuild_;
    Trouble trouble_ = Trouble::None;
    unsigned generation_ = 0;
    bool building_ = false;
    bool placed_ = false;  // opened or restored at a place before
    bool ending_ = false;
};

}  // namespace kelo::ui
