/*
 * Gathers facts about the running program into SettingsPlaceInputs: its folder, whether a file can
 * be created there, whether it looks installed, and the environment. These are handed to
 * ChooseSettingsPlace, and a per-user folder is created. SettingsFolder computes this once per
 * process.
 */
#include "platform/run_settings_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace kelo::platform {
namespace {

// Tried by creating a file, not by the folder's mode bits: that is what
// writing the settings needs, whatever the rights, mounts or ACLs say.
bool CanCreateFileIn(const QString& folder) {
    // QTemporaryFile removes the probe when it goes out of scope, so no file is left behind.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("kelo-probe-XXXXXX")));
    return probe.open();
}

std::string Environment(const char* name) {
    return qEnvironmentVariable(name).toStdString();
}

}  // namespace

bool IsInstalledProgramFolder(const QString& programFolder) {
    const QDir folder(programFolder);
    const QString marker = QString::fromUtf8(
        kInstalledMarkerFileName.data(), static_cast<qsizetype>(kInstalledMarkerFileName.size()));
    // Either share/kelo beside the program folder's parent or the marker file inside the program
    // folder counts as installed.
    return QFileInfo(folder.filePath(QStringLiteral("../share/kelo"))).isDir() ||
           QFileInfo(folder.filePath(marker)).isFile();
}

SettingsPlaceInputs CurrentSettingsPlaceInputs() {
    const QString folder = QCoreApplication::applicationDirPath();
    SettingsPlaceInputs in;
    in.programFolder = QDir::toNativeSeparators(folder).toStdString();
    in.programFolderWritable = CanCreateFileIn(folder);
    in.installedProgramFolder = IsInstalledProgramFolder(folder);
#ifdef _WIN32
    in.windows = true;
#endif
    in.xdgConfigHome = Environment("XDG_CONFIG_HOME");
    in.home = Environment("HOME");
    in.appData = Environment("APPDATA");
    return in;
}

QString PrepareSettingsFolder(const SettingsPlaceInputs& inputs) {
    const SettingsPlace place = ChooseSettingsPlace(inputs);
    const QString folder = QString::fromStdString(place.folder);
    // A failed mkpath is ignored, and the path is returned either way.
    if (place.perUser) (void)QDir().mkpath(folder);
    return folder;
}

QString SettingsFolder() {
    // Computed on the first call only, so later changes to the environment or the folder are not
    // seen.
    static const QString folder = PrepareSettingsFolder(CurrentSettingsPlaceInputs());
    return folder;
}

QString SettingsFile(const QString& name) {
    return QDir(SettingsFolder()).filePath(name);
}

}  // namespace kelo::platform
