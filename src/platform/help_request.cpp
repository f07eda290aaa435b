/*
 * Builds the Windows help file path and help request.
 */
#include "platform/help_request.h"

namespace kelo::platform {

std::string WindowsHelpFile(std::string_view programFolder) {
    std::string file(programFolder);
    // A folder ending in a backslash keeps its first two characters, so "C:\" gives "C:\Kelo.HLP".
    if (file.ends_with('\\')) file = file.substr(0, 2);
    file += '\\';
    file += kHelpFileName;
    return file;
}

std::string WindowsHelpRequest(std::string_view programFolder) {
    return WindowsHelpFile(programFolder) + ">help";
}

}  // namespace kelo::platform
