#pragma once

#include <string>
#include <string_view>

namespace kelo {

// The file names kept in the settings folder.
inline constexpr std::string_view kSettingsFileName = "kelo.ini";

// The file that Kelo's Windows installer puts beside kelo.exe: that folder,
// writable by its user under %LOCALAPPDATA%\Programs, holds an installed copy
// and never its settings. The portable zip has no such file.
inline constexpr std::string_view kInstalledMarkerFileName = "installed.txt";

// What decides where the settings live, gathered by the caller.
struct SettingsPlaceInputs {
    std::string programFolder;           // folder of the kelo executable
    bool programFolderWritable = false;  // a file can be created there
    // The program runs from the folder it was installed into (/usr/bin, or
    // the Windows installer's folder): never a portable place, even for a user
    // who may write there.
    bool installedProgramFolder = false;
    bool windows = false;       // folder rules and separators of Windows
    std::string xdgConfigHome;  // $XDG_CONFIG_HOME (Linux)
    std::string home;           // $HOME (Linux)
    std::string appData;        // %APPDATA% (Windows)
};

struct SettingsPlace {
    std::string folder;
    bool perUser = false;  // the per-user folder, to be created when missing
};

// The settings folder of a run. The program's folder when it is writable and
// not an installed copy (portable use). Otherwise the per-user folder:
// Linux $XDG_CONFIG_HOME/kelo, or $HOME/.config/kelo when XDG_CONFIG_HOME is
// unset, empty or relative (such a value is ignored, as the XDG rules say);
// Windows %APPDATA%\Kelo. Without HOME (or APPDATA) there is no per-user
// folder and the program's folder stays the place.
[[nodiscard]] SettingsPlace ChooseSettingsPlace(const SettingsPlaceInputs& inputs);

// `name` in `folder` with one separator between them: "/" or, for Windows,
// "\" (a drive's root "C:\" gives "C:\kelo.ini", never a doubled separator).
[[nodiscard]] std::string PathInFolder(std::string_view folder, std::string_view name,
                                       bool windows);

}  // namespace kelo
