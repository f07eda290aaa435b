/*
 * Opens and closes one xcb connection to tell whether the default display is reachable.
 */
#include "platform/x11/x11_display_probe.h"

#include <xcb/xcb.h>

namespace kelo::platform {

bool X11DisplayReachable() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool reachable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reachable;
}

}  // namespace kelo::platform
