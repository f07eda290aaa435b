/*
 * Chooses the settings folder from facts the caller has gathered, with no file access of its own.
 * It also joins a folder and a file name with the platform's separator.
 */
#include "settings/settings_folder_rule.h"

namespace kelo {
namespace {

bool IsAbsolutePosixPath(std::string_view path) {
    return path.starts_with('/');
}

}  // namespace

std::string PathInFolder(std::string_view folder, std::string_view name, bool windows) {
    const char separator = windows ? '\\' : '/';
    std::string path(folder);
    // On Windows a trailing "/" also counts as a separator, so "C:/" gives "C:/kelo.ini". An empty
    // folder gives the bare name.
    const bool endsWithSeparator =
        !path.empty() && (path.back() == separator || (windows && path.back() == '/'));
    if (!path.empty() && !endsWithSeparator) path += separator;
    path += name;
    return path;
}

SettingsPlace ChooseSettingsPlace(const SettingsPlaceInputs& inputs) {
    if (inputs.programFolderWritable && !inputs.installedProgramFolder) {
        return {inputs.programFolder, false};
    }
    if (inputs.windows) {
        if (inputs.appData.empty()) return {inputs.programFolder, false};
        return {PathInFolder(inputs.appData, "Kelo", true), true};
    }
    // An empty or relative value fails this test and falls through to $HOME/.config/kelo.
    if (IsAbsolutePosixPath(inputs.xdgConfigHome)) {
        return {PathInFolder(inputs.xdgConfigHome, "kelo", false), true};
    }
    if (inputs.home.empty()) return {inputs.programFolder, false};
    return {PathInFolder(PathInFolder(inputs.home, ".config", false), "kelo", false), true};
}

}  // namespace kelo
