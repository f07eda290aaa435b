#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "platform/services.h"

namespace kelo::platform {

class HelpWindow;

// Shows the first help text of `candidates` that exists in Kelo's help
// window, one window for the run, brought to the front on each request. A
// help text that is missing or cannot be read gives a message box naming
// where it was looked for; nothing else happens.
class HelpWindowViewer final : public HelpViewer {
  public:
    HelpWindowViewer(QStringList candidates, MessageBox& messageBox);
    ~HelpWindowViewer() override;
    void ShowHelp(QWidget* owner) override;
    // The help window once shown, else null.
    [[nodiscard]] HelpWindow* Window() const { return window_.get(); }

  private:
    QStringList candidates_;
    MessageBox& messageBox_;
    std::unique_ptr<HelpWindow> window_;
};

// "Kelo.HLP" through the system's help when that file exists beside the
// program and `systemHelp` is given (Windows); Kelo's help window otherwise.
// Decided on each request, so a help file put there later is found.
class RoutedHelpViewer final : public HelpViewer {
  public:
    RoutedHelpViewer(QString systemHelpFile, std::unique_ptr<HelpViewer> systemHelp,
                     std::unique_ptr<HelpViewer> helpWindow);
    void ShowHelp(QWidget* owner) override;

  private:
    QString systemHelpFile_;
    std::unique_ptr<HelpViewer> systemHelp_;
    std::unique_ptr<HelpViewer> helpWindow_;
};

// Messages of the help window.
inline constexpr const char* kHelpMissingMessage = "ヘルプファイルが見つかりません。";
inline constexpr const char* kHelpUnreadableMessage = "ヘルプファイルを読めません。";
inline constexpr const char* kHelpMessageTitle = "Kelo";

}  // namespace kelo::platform
