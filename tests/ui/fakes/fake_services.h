#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/services.h"

// Recording fakes of the platform services for widget tests.
namespace kelo::test {

// An in-process clipboard: holds a text or nothing, records every write. A
// test may make it busy for reads, or fail writes: a failed access changes
// nothing.
class FakeClipboard final : public platform::Clipboard {
  public:
    [[nodiscard]] bool HoldsText() const override { return text.has_value(); }
    [[nodiscard]] platform::ClipboardRead Text() const override {
        if (textFailure) std::rethrow_exception(textFailure);
        if (readStatus != platform::ClipboardStatus::Done) return {readStatus, {}};
        return {platform::ClipboardStatus::Done, text.value_or("")};
    }
    platform::ClipboardStatus Clear() override {
        if (writeStatus != platform::ClipboardStatus::Done) return writeStatus;
        text.reset();
        ++clears;
        return platform::ClipboardStatus::Done;
    }
    [[nodiscard]] platform::ClipboardStatus SetText(const std::string& newText) override {
        ++writeTries;
        if (writeStatus != platform::ClipboardStatus::Done) return writeStatus;
        text = newText;
        writes.push_back(newText);
        return platform::ClipboardStatus::Done;
    }

    std::optional<std::string> text;
    std::exception_ptr textFailure;  // thrown by Text() when set
    platform::ClipboardStatus readStatus = platform::ClipboardStatus::Done;
    platform::ClipboardStatus writeStatus = platform::ClipboardStatus::Done;
    std::vector<std::string> writes;
    int writeTries = 0;
    int clears = 0;
};

class FakeWindowActivator final : public platform::WindowActivator {
  public:
    void ActivateByTitle(const std::string& title) override { titles.push_back(title); }
    std::vector<std::string> titles;
};

class FakeHelpViewer final : public platform::HelpViewer {
  public:
    void ShowHelp(QWidget* owner) override { owners.push_back(owner); }
    std::vector<QWidget*> owners;
};

class FakeMouseCapture final : public platform::MouseCapture {
  public:
    void Release() override { ++releases; }
    int releases = 0;
};

// Counts the waits; `onAwait` lets a test look at the other fakes meanwhile.
class FakeHandOver final : public platform::ClipboardHandOver {
  public:
    void AwaitTaken() override {
        ++waits;
        if (onAwait) onAwait();
    }
    int waits = 0;
    std::function<void()> onAwait;
};

// Records each message; also whether the busy pointer showed at that moment.
class FakeBusyPointer;
class FakeMessageBox final : public platform::MessageBox {
  public:
    struct Shown {
        std::string text;
        std::string title;
        bool busy = false;
    };
    explicit FakeMessageBox(const FakeBusyPointer* pointer = nullptr) : pointer_(pointer) {}
    void Show(QWidget* parent, const std::string& text, const std::string& title) override;
    std::vector<Shown> shown;

  private:
    const FakeBusyPointer* pointer_;
};

class FakeBusyPointer final : public platform::BusyPointer {
  public:
    void Begin(QWidget*) override {
        ++depth;
        ++begins;
    }
    void End(QWidget*) override { --depth; }
    [[nodiscard]] bool Busy() const { return depth > 0; }
    int depth = 0;
    int begins = 0;
};

inline void FakeMessageBox::Show(QWidget*, const std::string& text, const std::string& title) {
    shown.push_back({text, title, pointer_ != nullptr && pointer_->Busy()});
}

// All fakes together, handed to a window as its services.
struct FakeServices {
    FakeServices() = default;
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

    FakeClipboard clipboard;
    FakeWindowActivator activator;
    FakeHelpViewer help;
    FakeMouseCapture mouseCapture;
    FakeBusyPointer busyPointer;
    FakeMessageBox messageBox{&busyPointer};
    FakeHandOver handOver;

    [[nodiscard]] platform::Services Get() {
        return platform::Services{clipboard,  activator,   help,    mouseCapture,
                                  messageBox, busyPointer, handOver};
    }
};

}  // namespace kelo::test
