/*
 * Loops a second start's call until an outcome is known, and brings a Qt window forward, adding
 * the Win32 foreground call on Windows.
 */
#include "platform/second_start.h"

#include <QWidget>
#include <thread>

#ifdef _WIN32
#include "platform/win32/win32_desktop.h"
#endif

namespace kelo::platform {

SecondStartOutcome KeepCalling(const std::function<bool()>& call,
                               const std::function<bool()>& anotherRuns,
                               const std::function<bool()>& patienceLeft,
                               std::chrono::milliseconds pause) {
    for (;;) {
        // The call is tried before the lock check, so an answer counts even when the running Kelo
        // has just freed the lock.
        if (call()) return SecondStartOutcome::Answered;
        if (!anotherRuns()) return SecondStartOutcome::NowFirst;
        if (!patienceLeft()) return SecondStartOutcome::NoAnswer;
        std::this_thread::sleep_for(pause);
    }
}

void BringToFront(QWidget& window) {
    // Only the minimised flag is cleared, so a maximised window stays maximised.
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
#ifdef _WIN32
    // Allowed by the second start, which the user started.
    win32::BringWindowToFront(reinterpret_cast<void*>(window.winId()));
#endif
}

}  // namespace kelo::platform
