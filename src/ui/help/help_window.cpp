#include "ui/help/help_window.h"

#include <QFont>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace kelo::platform {

HelpWindow::HelpWindow() : browser_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("HelpWindow"));
    setAttribute(Qt::WA_QuitOnClose, false);
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    // Only anchors within the text: nothing outside is ever opened.
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(false);
    QFont font = browser_->font();
    font.setFamilies({QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"),
                      QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans CJK JP")});
    browser_->setFont(font);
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

}  // namespace kelo::platform
