#pragma once

#include <string>
#include <string_view>

namespace kelo::platform {

// The single-instance lock's file name for a display, so that one Kelo runs
// per user and display: DISPLAY ":0" or ":0.1" gives "kelo-x0.lock" (the
// screen does not count), "host:10.0" "kelo-host-x10.lock"; without an X
// display WAYLAND_DISPLAY "wayland-0" gives "kelo-wayland-0.lock"; neither
// gives "kelo.lock". Characters other than letters, digits, ".", "-" and "_"
// become "_", so no display name can reach outside the lock folder.
[[nodiscard]] std::string InstanceLockName(std::string_view x11Display,
                                           std::string_view waylandDisplay);

// The name of the local socket through which a second start calls the Kelo
// that holds the lock `lockName`, in the same folder: "kelo-x0.lock" gives
// "kelo-x0.socket".
[[nodiscard]] std::string InstanceSocketName(std::string_view lockName);

// The folder of the lock: the user's runtime folder when XDG_RUNTIME_DIR is
// an absolute path, else "kelo-UID" in the temporary folder (a private
// folder that the caller creates and checks).
struct InstanceLockFolder {
    std::string path;
    bool privateTemporary = false;
};
[[nodiscard]] InstanceLockFolder ChooseInstanceLockFolder(std::string_view runtimeDir,
                                                          std::string_view tempDir,
                                                          unsigned long userId);

}  // namespace kelo::platform
