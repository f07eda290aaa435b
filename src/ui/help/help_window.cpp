#include "ui/help/help_window.h"

#include <QFont>
#include <QStringList>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include "ui/fonts.h"
#include "ui/on_screen/screen_place.h"

namespace kelo::platform {
namespace {

// The font's families as a CSS font-family list, each quoted.
QString CssFamilies(const QFont& font) {
    QStringList quoted;
    for (const QString& family : font.families())
        quoted.append(QLatin1Char('"') + family + QLatin1Char('"'));
    quoted.append(QStringLiteral("sans-serif"));
    return quoted.join(QStringLiteral(", "));
}

}  // namespace

HelpWindow::HelpWindow() : browser_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("HelpWindow"));
    setAttribute(Qt::WA_QuitOnClose, false);
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    // Only anchors within the text: nothing outside is ever opened.
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(false);
    // The text in the UI faces, code samples in the Gothic faces of the
    // windows: the help itself names no font.
    browser_->setFont(ui::UiFont(browser_->font().pointSizeF()));
    browser_->document()->setDefaultStyleSheet(
        QStringLiteral("code, pre { font-family: %1; }").arg(CssFamilies(ui::GothicFont(0))));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(720, 640);
}

void HelpWindow::SetHelpText(const QString& html, const QString& fallbackTitle) {
    browser_->setHtml(html);
    const QString title = browser_->documentTitle();
    setWindowTitle(title.isEmpty() ? fallbackTitle : title);
}

void HelpWindow::PlaceBeside(const QWidget& owner) {
    // Narrowed beside its owner down to the width of the edit dialog's
    // pictures, but kept tall enough to read; else it covers part of it.
    constexpr QSize kSmallest(480, 560);
    ui::PlaceBeside(*this, owner, kSmallest);
}

}  // namespace kelo::platform
