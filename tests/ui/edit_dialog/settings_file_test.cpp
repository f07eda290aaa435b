// The settings file as the dialog reads and writes it: the first run, the 49
// lines in code page 932 with CR LF for a known state and back, a write that
// fails midway, a folder that cannot take the file.
#include <sys/resource.h>

#include <QDir>
#include <QFileInfo>
#include <csignal>

#include "dialog_fixture.h"
#include "platform/run_settings_folder.h"
#include "ui/edit_dialog/controls.h"

#if defined(__linux__)
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace kelo::ui {
namespace {

// A state in which every control of the file differs from its initial value
// (the snap options aside: one of three), as data/known_state.ini holds it.
struct ControlValue {
    const char* name;
    const char* value;  // text, or "1"/"0" for check boxes and options
};
constexpr ControlValue kKnownState[] = {
    {"Check6", "1"},      {"Text1", "90"},       {"Text2", "045"},   {"Text3", "250"},
    {"Combo1", "点線"},   {"Combo13", "有"},     {"Combo14", "無"},  {"Check2", "1"},
    {"Option1", "0"},     {"Option2", "1"},      {"Option3", "0"},   {"Check1", "1"},
    {"Combo4", "横：中"}, {"Combo7", "縦：上"},  {"Combo10", "90"},  {"Check3", "1"},
    {"Combo5", "横：左"}, {"Combo8", "縦：下"},  {"Combo11", "0"},   {"Check4", "1"},
    {"Combo6", "横：右"}, {"Combo9", "縦：中"},  {"Combo12", "270"}, {"Check5", "1"},
    {"Check7", "1"},      {"Combo2", "+2"},      {"Combo3", "-5"},   {"Check8", "1"},
    {"Check19", "1"},     {"Text7", "12"},       {"Text8", "5"},     {"Check9", "1"},
    {"Check10", "1"},     {"Combo15", "+1"},     {"Combo16", "-1"},  {"Check11", "1"},
    {"Combo17", "-3"},    {"Combo18", "+5"},     {"Check20", "1"},   {"Combo19", "バス"},
    {"Combo20", "バス"},  {"Combo22", "ライン"},
};

QByteArray Fixture(const char* name) {
    QFile file(QString(KELO_TEST_DATA_DIR) + "/" + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

class SettingsFileTest : public DialogTest {
  protected:
    void SetState(const ControlValue& control) {
        QWidget* widget = Get(control.name);
        const QString value = QString::fromUtf8(control.value);
        if (auto* box = qobject_cast<QCheckBox*>(widget)) box->setChecked(value == "1");
        if (auto* option = qobject_cast<QRadioButton*>(widget)) {
            SetOptionSelected(option, value == "1");
        }
        if (auto* text = qobject_cast<QLineEdit*>(widget)) text->setText(value);
        if (auto* combo = qobject_cast<QComboBox*>(widget)) combo->setEditText(value);
    }
    QString StateOf(const char* name) {
        QWidget* widget = Get(name);
        if (auto* box = qobject_cast<QCheckBox*>(widget)) return box->isChecked() ? "1" : "0";
        if (auto* option = qobject_cast<QRadioButton*>(widget)) {
            return option->isChecked() ? "1" : "0";
        }
        if (auto* text = qobject_cast<QLineEdit*>(widget)) return text->text();
        if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->currentText();
        return "?";
    }
    [[nodiscard]] QStringList FolderEntries() const {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    }
};

TEST_F(SettingsFileTest, FirstRunWritesItsOneLineAndSetsTheFirstRunValues) {
    Open();
    const QByteArray firstRun = SettingsBytes();
    EXPECT_EQ(firstRun.toHex(), "90dd92e8837483408343838b96b382a982c182bd82cc82c581420d0a");
    for (const char* name :
         {"Check1", "Check6", "Check7", "Check9", "Check12", "Check13", "Check19", "Check20"}) {
        EXPECT_FALSE(Check(name)->isChecked()) << name;
    }
    EXPECT_TRUE(Check("Check14")->isChecked());
    EXPECT_FALSE(Button("Command1")->isEnabled());
    EXPECT_TRUE(Get("Text9")->isHidden());

    // The one-line file restores nothing: a creation that finds it has the
    // initial values, Check14 unchecked among them.
    Close();
    WriteSettings(firstRun);
    Open();
    EXPECT_FALSE(Check("Check14")->isChecked());
    EXPECT_EQ(StateOf("Combo2"), "0");
}

TEST_F(SettingsFileTest, TheFileOfAKnownStateIsByteExactAndReadsBack) {
    Open();
    for (const ControlValue& control : kKnownState) SetState(control);
    Close();
    EXPECT_EQ(SettingsBytes(), Fixture("known_state.ini"));
    EXPECT_EQ(FolderEntries(), QStringList{"kelo.ini"});  // no temporary file left

    Open();
    for (const ControlValue& control : kKnownState) {
        EXPECT_EQ(StateOf(control.name), QString::fromUtf8(control.value)) << control.name;
    }
    // Loading ended with the panel rules.
    EXPECT_TRUE(Get("Text1")->isEnabled());
    EXPECT_TRUE(Get("Option2")->isEnabled());
    EXPECT_TRUE(Button("Command1")->isEnabled());
}

TEST_F(SettingsFileTest, AShiftedFileSetsNothing) {
    WriteSettings("\r\n" + Fixture("known_state.ini"));
    Open();
    for (const char* name : {"Check6", "Check1", "Check7", "Check10"}) {
        EXPECT_FALSE(Check(name)->isChecked()) << name;
    }
    EXPECT_EQ(StateOf("Text1"), "");
    EXPECT_EQ(StateOf("Combo2"), "0");
    EXPECT_FALSE(Check("Check14")->isChecked());  // not a first run
}

TEST_F(SettingsFileTest, AFileThatCannotBeReadEndsTheStartUpSilently) {
    ASSERT_TRUE(QDir(folder.path()).mkdir("kelo.ini"));  // there, but no file
    Open();
    EXPECT_FALSE(Get("Text9")->isHidden());  // the start-up stopped before hiding it
    EXPECT_FALSE(Check("Check14")->isChecked());
    Close();  // cannot be written either
    EXPECT_TRUE(fakes.messageBox.shown.empty());
    EXPECT_TRUE(QFileInfo(SettingsPath()).isDir());
}

// Limits the size of files this process writes, so that a write fails
// midway whatever the process may do with its folders.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST_F(SettingsFileTest, AWriteThatFailsMidwayLeavesTheOldFile) {
    const QByteArray old = Fixture("known_state.ini");
    WriteSettings(old);
    Open();
    Check("Check6")->setChecked(false);
    {
        const FileSizeLimit limit(100);
        Close();
    }
    EXPECT_TRUE(fakes.messageBox.shown.empty());
    EXPECT_EQ(SettingsBytes(), old);
    EXPECT_EQ(FolderEntries(), QStringList{"kelo.ini"});
}

// Makes a folder refuse new files: read-only, or immutable where the process
// may write anyway (root). False when neither holds.
bool MakeReadOnly(const QString& path, bool readOnly) {
    QFile::setPermissions(path, readOnly ? QFile::ReadOwner | QFile::ExeOwner
                                         : QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!readOnly || access(path.toLocal8Bit().constData(), W_OK) != 0) return true;
#if defined(__linux__)
    const int fd = open(path.toLocal8Bit().constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags |= FS_IMMUTABLE_FL;
    done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    close(fd);
    return done;
#else
    return false;
#endif
}

void UndoImmutable(const QString& path) {
#if defined(__linux__)
    const int fd = open(path.toLocal8Bit().constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    int flags = 0;
    if (ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_IMMUTABLE_FL) != 0) {
        flags &= ~FS_IMMUTABLE_FL;
        (void)ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    close(fd);
#endif
    MakeReadOnly(path, false);
}

TEST_F(SettingsFileTest, AReadOnlyFolderStillOpensTheDialogAndClosingTriesAgain) {
    if (!MakeReadOnly(folder.path(), true)) GTEST_SKIP() << "cannot make a folder read-only here";
    Open();
    const bool created = QFile::exists(SettingsPath());
    EXPECT_FALSE(created);
    EXPECT_TRUE(Check("Check14")->isChecked());  // first-run values
    EXPECT_TRUE(Get("Text9")->isHidden());       // the start-up ran to its end
    Check("Check7")->setChecked(true);
    Close();  // fails silently
    EXPECT_TRUE(fakes.messageBox.shown.empty());

    Open();
    UndoImmutable(folder.path());
    Check("Check7")->setChecked(true);
    Close();
    EXPECT_EQ(SettingsBytes().count("\r\n"), 49);
}

// The program's folder cannot be written (an installed copy): the settings
// live in the per-user folder under XDG_CONFIG_HOME, created on demand.
class PerUserSettingsTest : public SettingsFileTest {
  protected:
    [[nodiscard]] SettingsPlaceInputs Installed(const QString& configHome) const {
        SettingsPlaceInputs in;
        in.programFolder = folder.filePath("bin").toStdString();
        in.programFolderWritable = false;
        in.xdgConfigHome = configHome.toStdString();
        in.home = folder.filePath("home").toStdString();
        return in;
    }
    // The dialog's host with its settings in `settingsFolder`.
    void UseSettingsFolder(const QString& settingsFolder) {
        host = std::make_unique<EditDialogHost>(fakes.Get(), mainWindow,
                                                QDir(settingsFolder).filePath("kelo.ini"));
    }
};

TEST_F(PerUserSettingsTest, PerUserFolderIsCreatedAndKeepsTheChoices) {
    const QString perUser = platform::PrepareSettingsFolder(Installed(folder.filePath("config")));
    EXPECT_EQ(perUser, folder.filePath("config/kelo"));
    ASSERT_TRUE(QFileInfo(perUser).isDir());
    UseSettingsFolder(perUser);
    Open();
    EXPECT_TRUE(QFile::exists(QDir(perUser).filePath("kelo.ini")));  // first-run file
    Check("Check7")->setChecked(true);
    Close();
    Open();
    EXPECT_TRUE(Check("Check7")->isChecked());
    Close();
    EXPECT_FALSE(QFile::exists(SettingsPath()));  // nothing beside the program
}

TEST_F(PerUserSettingsTest, HomeGivesDotConfigWhenXdgConfigHomeIsUnset) {
    EXPECT_EQ(platform::PrepareSettingsFolder(Installed("")), folder.filePath("home/.config/kelo"));
    EXPECT_TRUE(QFileInfo(folder.filePath("home/.config/kelo")).isDir());
}

TEST_F(PerUserSettingsTest, WritableProgramFolderCreatesNoPerUserFolder) {
    SettingsPlaceInputs in = Installed(folder.filePath("config"));
    in.programFolder = folder.path().toStdString();
    in.programFolderWritable = true;
    EXPECT_EQ(platform::PrepareSettingsFolder(in), folder.path());
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("config")));
}

// What makes a program folder an installed copy: an install tree on Linux, or
// the Windows installer's marker file; a writable installed folder still
// keeps no settings of its own.
TEST_F(PerUserSettingsTest, AnInstalledCopyIsToldByItsTreeOrTheInstallersMarker) {
    const QDir root(folder.path());
    ASSERT_TRUE(root.mkpath("portable") && root.mkpath("tree/bin") &&
                root.mkpath("tree/share/kelo") && root.mkpath("msi") &&
                root.mkpath("fake/installed.txt"));
    QFile marker(root.filePath("msi/installed.txt"));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    EXPECT_FALSE(platform::IsInstalledProgramFolder(root.filePath("portable")));
    EXPECT_TRUE(platform::IsInstalledProgramFolder(root.filePath("tree/bin")));
    EXPECT_TRUE(platform::IsInstalledProgramFolder(root.filePath("msi")));
    EXPECT_FALSE(platform::IsInstalledProgramFolder(root.filePath("fake")));  // a folder, no file

    SettingsPlaceInputs in = Installed(folder.filePath("config"));
    in.programFolder = root.filePath("msi").toStdString();
    in.programFolderWritable = true;
    in.installedProgramFolder = platform::IsInstalledProgramFolder(root.filePath("msi"));
    EXPECT_EQ(platform::PrepareSettingsFolder(in), folder.filePath("config/kelo"));
}

TEST_F(PerUserSettingsTest, AFolderThatCannotBeCreatedStillOpensTheDialog) {
    // A plain file where the per-user folder's parent should be.
    QFile blocker(folder.filePath("config"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString perUser = platform::PrepareSettingsFolder(Installed(folder.filePath("config")));
    EXPECT_FALSE(QFileInfo(perUser).isDir());
    UseSettingsFolder(perUser);
    Open();
    EXPECT_TRUE(Check("Check14")->isChecked());  // first-run values
    EXPECT_TRUE(Get("Text9")->isHidden());
    Check("Check7")->setChecked(true);
    Close();
    EXPECT_TRUE(fakes.messageBox.shown.empty());
    EXPECT_TRUE(QFileInfo(folder.filePath("config")).isFile());
}

TEST_F(PerUserSettingsTest, AnUnwritablePerUserFolderKeepsItsFile) {
    const QString perUser = platform::PrepareSettingsFolder(Installed(folder.filePath("config")));
    UseSettingsFolder(perUser);
    Open();
    Check("Check7")->setChecked(true);
    Close();
    QFile file(QDir(perUser).filePath("kelo.ini"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    ASSERT_EQ(before.count("\r\n"), 49);

    if (!MakeReadOnly(perUser, true)) GTEST_SKIP() << "cannot make a folder read-only here";
    struct Writable {
        QString path;
        ~Writable() { UndoImmutable(path); }
    } writableAgain{perUser};
    Open();
    EXPECT_TRUE(Check("Check7")->isChecked());  // read from the kept file
    Check("Check7")->setChecked(false);
    Close();  // the write fails quietly
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    EXPECT_TRUE(fakes.messageBox.shown.empty());
}

}  // namespace
}  // namespace kelo::ui
