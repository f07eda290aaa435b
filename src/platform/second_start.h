#pragma once

#include <QString>
#include <chrono>
#include <functional>
#include <memory>

class QWidget;

// A second start of Kelo for the same user and display (on Windows: the same
// session) asks the running Kelo to come to the front. The channel lies
// beside the instance lock: on Linux a local socket in the lock's private
// folder (a folder of others, or open to them, is refused), on Windows a
// message-only window of Kelo's own class.
namespace kelo::platform {

// The running Kelo's side: each second start runs `onCall` on the UI thread,
// then gets its answer.
class SecondStartListener {
  public:
    SecondStartListener(const QString& lockPath, std::function<void()> onCall);
    ~SecondStartListener();
    SecondStartListener(const SecondStartListener&) = delete;
    SecondStartListener& operator=(const SecondStartListener&) = delete;

    // False when the channel could not be opened: second starts go unheard.
    [[nodiscard]] bool Listening() const;

  private:
    class Channel;
    std::unique_ptr<Channel> channel_;
};

// The second start's side: true once the running Kelo answered within
// `bound` that it came to the front; false when nobody listens or no answer
// came.
[[nodiscard]] bool CallRunningKelo(const QString& lockPath, std::chrono::milliseconds bound);

// A second start's patience: it calls the running Kelo until it answers,
// checking between calls whether that Kelo still holds the instance lock
// (one that is still starting may not listen yet; one that has ended leaves
// the lock to this start), and gives up when its patience runs out.
enum class SecondStartOutcome { Answered, NowFirst, NoAnswer };
[[nodiscard]] SecondStartOutcome KeepCalling(const std::function<bool()>& call,
                                             const std::function<bool()>& anotherRuns,
                                             const std::function<bool()>& patienceLeft,
                                             std::chrono::milliseconds pause);

// Restores `window` when minimised, shows it, raises it and makes it the
// active window.
void BringToFront(QWidget& window);

}  // namespace kelo::platform
