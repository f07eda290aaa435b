// Qt's own texts and the windows' faces for a Japanese user.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

#include "platform/qt_services.h"
#include "platform/qt_translation.h"
#include "support/qt_application.h"
#include "ui/fonts.h"

namespace kelo::platform {
namespace {

// This program is a Japanese user's, from before the application (and its
// system locale) exists: a test's ENVIRONMENT list cannot carry a second
// variable through test discovery.
const bool kJapaneseUser = qputenv("LANG", "ja_JP.UTF-8") && qputenv("LC_ALL", "ja_JP.UTF-8");

class QtJapanese : public ::testing::Test {
  protected:
    void SetUp() override { test::EnsureOffscreenApplication(); }
};

TEST_F(QtJapanese, ATextBoxContextMenuSpeaksJapanese) {
    ASSERT_TRUE(kJapaneseUser);
    ASSERT_TRUE(LoadQtJapaneseTranslation(*QCoreApplication::instance()));
    QLineEdit box;
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) texts << action->text();
    }
    ASSERT_FALSE(texts.isEmpty());
    // "&Undo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All", each with
    // Japanese letters now.
    for (const QString& text : texts) {
        const bool japanese =
            std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x3000; });
        EXPECT_TRUE(japanese) << text.toStdString();
    }
}

TEST_F(QtJapanese, TheUiFontIsAJapaneseSansSerifFace) {
    const QFont font = ui::UiFont();
    EXPECT_EQ(font.styleHint(), QFont::SansSerif);
    const QString family = QFontInfo(font).family();
    // IPAGothic is "IPAゴシック" to a Japanese user.
    EXPECT_TRUE(ui::JapaneseUiFamilies().contains(family) ||
                family == QString::fromUtf8("IPAゴシック"))
        << family.toStdString();
}

TEST_F(QtJapanese, AMessageBoxIsWideEnoughForItsTitle) {
    int shownWidth = 0;
    int titleWidth = 0;
    QTimer::singleShot(0, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QDialog*>(window); box != nullptr && box->isVisible()) {
                shownWidth = box->width();
                titleWidth = QFontMetrics(box->font()).horizontalAdvance(box->windowTitle());
                box->accept();
            }
        }
    });
    QtMessageBox().Show(nullptr, "x", "Kelo Err");
    ASSERT_GT(titleWidth, 0);
    EXPECT_GE(shownWidth, MessageBoxMinimumWidth(titleWidth));
}

}  // namespace
}  // namespace kelo::platform
