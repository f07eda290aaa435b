#pragma once

#include <QMetaObject>
#include <functional>
#include <string>
#include <utility>

#include "platform/services.h"

namespace kelo::platform {

// Tells when the clipboard's content changes, whoever changed it.
class ClipboardWatch {
  public:
    virtual ~ClipboardWatch() = default;
    // `handler` runs after each change (one handler; a new one replaces it).
    virtual void OnChange(std::function<void()> handler) = 0;
};

// The system clipboard's changes through QClipboard::dataChanged.
class QtClipboardWatch final : public ClipboardWatch {
  public:
    QtClipboardWatch();
    ~QtClipboardWatch() override;
    QtClipboardWatch(const QtClipboardWatch&) = delete;
    QtClipboardWatch& operator=(const QtClipboardWatch&) = delete;
    void OnChange(std::function<void()> handler) override;

  private:
    std::function<void()> handler_;
    QMetaObject::Connection connection_;
};

// A clipboard that tells an observer about each change that Kelo itself
// makes, just before it reaches the clipboard beneath (a clear, or a text
// written), and about a write that then failed. Everything else passes
// through unchanged.
class ObservedClipboard final : public Clipboard {
  public:
    struct Observers {
        std::function<void()> beforeClear;
        std::function<void(const std::string&)> beforeWrite;
        std::function<void()> writeFailed;
    };

    explicit ObservedClipboard(Clipboard& inner) : inner_(inner) {}

    void SetObservers(Observers observers) { observers_ = std::move(observers); }

    [[nodiscard]] bool HoldsText() const override { return inner_.HoldsText(); }
    [[nodiscard]] ClipboardRead Text() const override { return inner_.Text(); }
    ClipboardStatus Clear() override {
        if (observers_.beforeClear) observers_.beforeClear();
        return inner_.Clear();
    }
    [[nodiscard]] ClipboardStatus SetText(const std::string& text) override {
        if (observers_.beforeWrite) observers_.beforeWrite(text);
        const ClipboardStatus status = inner_.SetText(text);
        if (status != ClipboardStatus::Done && observers_.writeFailed) observers_.writeFailed();
        return status;
    }

  private:
    Clipboard& inner_;
    Observers observers_;
};

}  // namespace kelo::platform
