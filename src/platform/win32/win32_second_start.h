#pragma once

#include <chrono>
#include <functional>

// A second start of Kelo in the same session, the Win32 way: the running
// Kelo keeps a message-only window of a class of its own; a second start
// finds it, lets its owner take the foreground and sends it one message.
// Without Qt.
namespace kelo::platform::win32 {

// The running Kelo's side: while it lives, each call runs `onCall` on the
// thread that made it (that thread must dispatch messages).
class SecondStartWindow {
  public:
    explicit SecondStartWindow(std::function<void()> onCall);
    ~SecondStartWindow();
    SecondStartWindow(const SecondStartWindow&) = delete;
    SecondStartWindow& operator=(const SecondStartWindow&) = delete;

    // False when the window could not be made: second starts then go unheard.
    [[nodiscard]] bool Listening() const { return window_ != nullptr; }

  private:
    std::function<void()> onCall_;
    void* window_ = nullptr;
};

// The second start's side: true once the running Kelo has answered the call
// within `bound`; false when no such window exists or it did not answer.
[[nodiscard]] bool CallSecondStartWindow(std::chrono::milliseconds bound);

}  // namespace kelo::platform::win32
