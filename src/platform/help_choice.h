#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelo::platform {

// Kelo's own help text, kept beside the program in the build tree and in
// share/kelo of an installed copy.
inline constexpr std::string_view kHelpTextFileName = "kelo-help.html";

// The help text's title, also the help window's caption.
inline constexpr std::string_view kHelpTitle = "Kelo ヘルプ";

enum class HelpRoute {
    SystemHelp,  // "Kelo.HLP" beside the program, through the system's help
    HelpWindow,  // Kelo's own help window with its own help text
};

// The system's help takes "Kelo.HLP" only where the platform has a help
// system for it (Windows) and the file lies beside the program; every other
// case shows Kelo's own help window.
[[nodiscard]] HelpRoute ChooseHelpRoute(bool systemHelpAvailable, bool systemHelpFileExists);

// Where the help text is looked for, in this order: beside the program (a
// build tree, a portable copy), then share/kelo next to the program's bin
// folder (an installed copy, wherever its prefix).
[[nodiscard]] std::vector<std::string> HelpTextCandidates(std::string_view programFolder);

}  // namespace kelo::platform
