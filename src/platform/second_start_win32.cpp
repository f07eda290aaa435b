/*
 * Backs the second-start listener and call on Windows with the message-only window of
 * win32_second_start.h; each method forwards to it.
 */
#include "platform/second_start.h"

#include "platform/win32/win32_second_start.h"

namespace kelo::platform {

class SecondStartListener::Channel {
  public:
    explicit Channel(std::function<void()> onCall) : window_(std::move(onCall)) {}
    [[nodiscard]] bool Listening() const { return window_.Listening(); }

  private:
    win32::SecondStartWindow window_;
};

// The session's windows are the session's own: no folder to check.
SecondStartListener::SecondStartListener(const QString&, std::function<void()> onCall)
    : channel_(std::make_unique<Channel>(std::move(onCall))) {}

SecondStartListener::~SecondStartListener() = default;

bool SecondStartListener::Listening() const {
    return channel_->Listening();
}

bool CallRunningKelo(const QString&, std::chrono::milliseconds bound) {
    // The window is found by its class alone, so the lock path plays no part here.
    return win32::CallSecondStartWindow(bound);
}

}  // namespace kelo::platform
