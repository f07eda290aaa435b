#pragma once

#include <string>
#include <string_view>

namespace kelo::platform {

// The help file's name beside the program.
inline constexpr std::string_view kHelpFileName = "Kelo.HLP";

// The help file's path in the program's folder on Windows: the folder (a
// drive's root "C:\" cut to "C:") and "\Kelo.HLP".
[[nodiscard]] std::string WindowsHelpFile(std::string_view programFolder);

// The help request of the Windows help call for the program's folder: the
// folder (a drive's root "C:\" cut to "C:"), "\Kelo.HLP" and ">help", the
// help file shown in its window named help.
[[nodiscard]] std::string WindowsHelpRequest(std::string_view programFolder);

}  // namespace kelo::platform
