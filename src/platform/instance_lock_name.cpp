/*
 * Derives the single-instance lock file name from the display variables, the socket name from the
 * lock name, and the lock folder from the runtime and temporary folders.
 */
#include "platform/instance_lock_name.h"

#include "settings/settings_folder_rule.h"

namespace kelo::platform {
namespace {

std::string FileNameSafe(std::string_view text) {
    std::string safe;
    safe.reserve(text.size());
    for (const char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
        safe += plain ? c : '_';
    }
    // "." and ".." alone would name folders.
    if (safe.find_first_not_of('.') == std::string::npos) safe.assign(safe.size(), '_');
    return safe;
}

}  // namespace

std::string InstanceLockName(std::string_view x11Display, std::string_view waylandDisplay) {
    if (!x11Display.empty()) {
        // The last colon splits host from display number, so "host:10.0" gives host "host" and
        // number "10". A name without a colon is kept whole.
        const std::size_t colon = x11Display.rfind(':');
        if (colon == std::string_view::npos) return "kelo-" + FileNameSafe(x11Display) + ".lock";
        const std::string_view host = x11Display.substr(0, colon);
        std::string_view number = x11Display.substr(colon + 1);
        number = number.substr(0, number.find('.'));  // the screen does not count
        std::string name = "kelo-";
        if (!host.empty()) name += FileNameSafe(host) + "-";
        return name + "x" + FileNameSafe(number) + ".lock";
    }
    if (!waylandDisplay.empty()) return "kelo-" + FileNameSafe(waylandDisplay) + ".lock";
    return "kelo.lock";
}

std::string InstanceSocketName(std::string_view lockName) {
    if (lockName.ends_with(".lock")) lockName.remove_suffix(5);
    return std::string(lockName) + ".socket";
}

InstanceLockFolder ChooseInstanceLockFolder(std::string_view runtimeDir, std::string_view tempDir,
                                            unsigned long userId) {
    // An empty or relative runtime folder falls back to the temporary folder. With user id 1000
    // the folder is "kelo-1000" there, marked private.
    if (runtimeDir.starts_with('/')) return {std::string(runtimeDir), false};
    return {PathInFolder(tempDir, "kelo-" + std::to_string(userId), false), true};
}

}  // namespace kelo::platform
