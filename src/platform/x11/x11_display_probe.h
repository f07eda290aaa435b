#pragma once

namespace kelo::platform {

// Whether the X display named by DISPLAY accepts a connection (opened and
// closed again at once).
[[nodiscard]] bool X11DisplayReachable();

}  // namespace kelo::platform
