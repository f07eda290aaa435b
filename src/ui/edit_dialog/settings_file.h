#pragma once

#include <QString>

namespace kelo::ui {

class EditDialog;

// The settings file "kelo.ini" of this run: beside the program when its
// folder can be written, else in the per-user folder (one choice per run).
[[nodiscard]] QString SettingsFilePath();

// The one line of the file a first run writes (the file existed not).
inline constexpr const char* kFirstRunLine = "設定ファイル無かったので。";

// Reads the settings file at `path` and sets the dialog's controls line by
// line (position and key checked; each control set from code so that its
// rule or validator runs), then applies the panel rules and hides Text9.
// Without a file: writes the first-run file (a failure to write is ignored)
// and sets the first-run values instead. Returns false, leaving the rest of
// the start-up undone, when an existing file cannot be read.
[[nodiscard]] bool LoadSettings(EditDialog& dialog, const QString& path);

// Writes the 49 lines of the file from the controls, in code page 932 with
// CR LF, through a temporary file in the same folder renamed over the old
// one. Returns false when that fails; the old file is then left as it was.
bool SaveSettings(const EditDialog& dialog, const QString& path);

}  // namespace kelo::ui
