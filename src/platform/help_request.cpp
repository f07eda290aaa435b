#include "platform/help_request.h"

namespace kelo::platform {

std::string WindowsHelpRequest(std::string_view programFolder) {
    std::string request(programFolder);
    if (request.ends_with('\\')) request = request.substr(0, 2);
    request += '\\';
    request += kHelpFileName;
    request += ">help";
    return request;
}

}  // namespace kelo::platform
