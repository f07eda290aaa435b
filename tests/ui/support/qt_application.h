#pragma once

namespace kelo::test {

// Makes the process's QApplication on the offscreen platform the first time
// (and keeps it to the end); later calls do nothing.
void EnsureOffscreenApplication();

// The same on a real X display (`display` as for DISPLAY), for display tests.
void EnsureX11Application(const char* display);

}  // namespace kelo::test
