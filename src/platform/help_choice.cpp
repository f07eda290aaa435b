/*
 * Decides between the system help and Kelo's help window, and lists where the help text is looked
 * for.
 */
#include "platform/help_choice.h"

#include "settings/settings_folder_rule.h"

namespace kelo::platform {

HelpRoute ChooseHelpRoute(bool systemHelpAvailable, bool systemHelpFileExists) {
    return systemHelpAvailable && systemHelpFileExists ? HelpRoute::SystemHelp
                                                       : HelpRoute::HelpWindow;
}

std::vector<std::string> HelpTextCandidates(std::string_view programFolder) {
    // The second folder is the program folder joined with "..", "share" and "kelo".
    const std::string installed = PathInFolder(
        PathInFolder(PathInFolder(programFolder, "..", false), "share", false), "kelo", false);
    return {PathInFolder(programFolder, kHelpTextFileName, false),
            PathInFolder(installed, kHelpTextFileName, false)};
}

}  // namespace kelo::platform
