#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace kelo::platform {

// Kelo's own help window: the help text (HTML) in a rich-text browser whose
// links move within the text. A top-level window that does not keep the
// program running when the main window closes.
class HelpWindow final : public QWidget {
  public:
    HelpWindow();
    // Shows `html`; the caption is the text's title, else `fallbackTitle`.
    void SetHelpText(const QString& html, const QString& fallbackTitle);
    // Places the window right of `owner` where the screen has room, else
    // where it covers `owner` the least, inside the screen's available area
    // with its frame. Call before show().
    void PlaceBeside(const QWidget& owner);
    [[nodiscard]] QTextBrowser* Browser() const { return browser_; }

  private:
    QTextBrowser* browser_;
};

}  // namespace kelo::platform
