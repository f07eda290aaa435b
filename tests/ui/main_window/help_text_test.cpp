// The help speaks the screen's language: no internal name of a control (the
// objectNames of Kelo's windows) appears in it, except inside a message that
// the screen itself shows; every picture it shows is beside the help text
// in the build, installed with it, loaded by the help window, and remade by
// help-pictures at the size committed.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <functional>
#include <string_view>

#include "edit/edit_messages.h"
#include "edit/shapes.h"
#include "fake_services.h"
#include "platform/clipboard_watch.h"
#include "platform/help_window_viewer.h"
#include "support/qt_application.h"
#include "ui/edit_dialog/edit_dialog.h"
#include "ui/help/help_window.h"
#include "ui/main_window/form1.h"
#include "ui/preview/preview_window.h"

namespace kelo::ui {
namespace {

const QString kProgramDir = QStringLiteral(KELO_PROGRAM_DIR);
const QString kSourceDir = QStringLiteral(KELO_SOURCE_DIR);

QString ReadAll(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

QString BuiltHelp() {
    return ReadAll(kProgramDir + "/kelo-help.html");
}

// The pictures that the help shows, as its <img> elements name them.
QStringList ShownPictures(const QString& html) {
    QStringList pictures;
    static const QRegularExpression image(QStringLiteral("<img\\s[^>]*src=\"([^\"]+)\""));
    for (const auto& match : image.globalMatch(html)) pictures << match.captured(1);
    return pictures;
}

class NoClipboardWatch final : public platform::ClipboardWatch {
  public:
    void OnChange(std::function<void()>) override {}
};

// Every objectName in Kelo's windows (Qt's own "qt_..." names aside).
QSet<QString> ControlNames() {
    test::FakeServices fakes;
    Form1 mainWindow(fakes.Get());
    EditDialog dialog;
    QTemporaryDir folder;
    NoClipboardWatch watch;
    PreviewWindow preview(fakes.clipboard, watch, folder.filePath("kelo-preview.ini"));
    platform::HelpWindow help;
    QSet<QString> names;
    for (const QObject* window :
         std::initializer_list<const QObject*>{&mainWindow, &dialog, &preview, &help}) {
        names << window->objectName();
        for (const QObject* child : window->findChildren<QObject*>()) names << child->objectName();
    }
    names.remove(QString());
    for (auto name = names.begin(); name != names.end();) {
        name = name->startsWith(QLatin1String("qt_")) ? names.erase(name) : std::next(name);
    }
    return names;
}

class HelpText : public ::testing::Test {
  protected:
    void SetUp() override { test::EnsureOffscreenApplication(); }
};

TEST_F(HelpText, NamesNoControlByItsInternalName) {
    const QSet<QString> names = ControlNames();
    // The collection itself works: the names the help used to show are there.
    for (const char* known : {"Frame1", "Text2", "Combo1", "Command2", "Check6", "Check21",
                              "Option9", "Combo25", "Form1", "Form2"}) {
        EXPECT_TRUE(names.contains(QString::fromUtf8(known))) << known;
    }
    QString text = BuiltHelp();
    // A message quotes what the screen shows, internal words and all.
    for (std::string_view message :
         {kCommandFailureMessage, kNoLineFeedMessage, kCommonEditErr, kArcEditErr, kDisplayEditErr,
          kLineEndPointEditErr, kElementCountEditErr, kLineKindEditErr, kSineFailureMessage,
          kSquareFailureMessage, kEllipseFailureMessage}) {
        text.remove(
            QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())).trimmed());
    }
    QStringList found;
    for (const QString& name : names) {
        const QRegularExpression word(QStringLiteral("(?<![A-Za-z0-9_])%1(?![A-Za-z0-9_])")
                                          .arg(QRegularExpression::escape(name)));
        if (text.contains(word)) found << name;
    }
    found.sort();
    EXPECT_EQ(found.join(", ").toStdString(), "");
}

TEST_F(HelpText, EveryPictureItShowsIsBesideItInstalledAndCommittedAlone) {
    const QStringList shown = ShownPictures(BuiltHelp());
    ASSERT_FALSE(shown.isEmpty());
    const QString installList = ReadAll(kSourceDir + "/tests/install/expected-install-tree.txt");
    for (const QString& picture : shown) {
        SCOPED_TRACE(picture.toStdString());
        EXPECT_TRUE(picture.startsWith(QLatin1String("help-pictures/")));
        EXPECT_FALSE(QImage(kProgramDir + "/" + picture).isNull());
        EXPECT_TRUE(installList.contains("file share/kelo/" + picture + "\n"));
    }
    // And no picture is kept that the help does not show.
    QStringList committed =
        QDir(kSourceDir + "/docs/help/help-pictures").entryList({"*.png"}, QDir::Files);
    for (QString& name : committed) name.prepend("help-pictures/");
    QStringList sortedShown = shown;
    sortedShown.removeDuplicates();
    sortedShown.sort();
    committed.sort();
    EXPECT_EQ(committed.join(" ").toStdString(), sortedShown.join(" ").toStdString());
}

TEST_F(HelpText, TheHelpWindowLoadsItsPictures) {
    test::FakeServices fakes;
    platform::HelpWindowViewer viewer({kProgramDir + "/kelo-help.html"}, fakes.messageBox);
    viewer.ShowHelp(nullptr);
    ASSERT_NE(viewer.Window(), nullptr);
    QTextBrowser* browser = viewer.Window()->Browser();
    for (const QString& picture : ShownPictures(BuiltHelp())) {
        const QVariant loaded = browser->loadResource(QTextDocument::ImageResource, QUrl(picture));
        EXPECT_FALSE(QImage::fromData(loaded.toByteArray()).isNull()) << picture.toStdString();
    }
    viewer.Window()->close();
}

// The committed pictures are what help-pictures draws from today's windows:
// the same pictures, each of the same size (a changed layout shows there).
TEST_F(HelpText, HelpPicturesRemakesThePicturesAtTheirCommittedSizes) {
    QTemporaryDir folder;
    QProcess maker;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("ASAN_OPTIONS", "detect_leaks=0");
    maker.setProcessEnvironment(environment);
    maker.start(QStringLiteral(KELO_HELP_PICTURES_PROGRAM), {folder.path()});
    ASSERT_TRUE(maker.waitForFinished(60000));
    ASSERT_EQ(maker.exitCode(), 0) << maker.readAllStandardError().toStdString();
    const QStringList remade = QDir(folder.path()).entryList({"*.png"}, QDir::Files);
    const QStringList committed =
        QDir(kSourceDir + "/docs/help/help-pictures").entryList({"*.png"}, QDir::Files);
    EXPECT_EQ(remade.join(" ").toStdString(), committed.join(" ").toStdString());
    for (const QString& name : committed) {
        const QImage now(folder.filePath(name));
        const QImage kept(kSourceDir + "/docs/help/help-pictures/" + name);
        EXPECT_EQ(now.size(), kept.size()) << name.toStdString();
    }
}

}  // namespace
}  // namespace kelo::ui
