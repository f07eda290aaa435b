#pragma once

#include <QString>

#include "settings/settings_folder_rule.h"

namespace kelo::platform {

// Whether the program in `programFolder` is an installed copy: a share/kelo
// folder beside its bin folder (an install on Linux), or the Windows
// installer's marker file (kInstalledMarkerFileName) beside the program.
[[nodiscard]] bool IsInstalledProgramFolder(const QString& programFolder);

// The inputs of the settings place for the running program: its folder,
// whether a file can be created there, whether it is an installed copy, and
// the environment.
[[nodiscard]] SettingsPlaceInputs CurrentSettingsPlaceInputs();

// The folder that ChooseSettingsPlace gives for `inputs`, a per-user folder
// created when missing. A folder that cannot be created is still returned:
// reading then finds no file and writing fails quietly, as in a read-only
// program folder.
[[nodiscard]] QString PrepareSettingsFolder(const SettingsPlaceInputs& inputs);

// The settings folder of this run (kelo.ini and the other files the windows
// keep), chosen on the first call and the same for the rest of the run.
[[nodiscard]] QString SettingsFolder();

// A file of the settings folder of this run, such as "kelo.ini".
[[nodiscard]] QString SettingsFile(const QString& name);

}  // namespace kelo::platform
