#pragma once

#include <QMetaObject>
#include <functional>
#include <string>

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
// makes, just before it reaches the clipboard beneath: a clear, or a text
// written. Everything else passes through unchanged.
class ObservedClipboard final : public Clipboard {
  public:
    explicit ObservedClipboard(Clipboard& inner) : inner_(inner) {}

    void SetObservers(std::function<void()> beforeClear,
                      std::function<void(const std::string&)> beforeWrite) {
        beforeClear_ = std::move(beforeClear);
        beforeWrite_ = std::move(beforeWrite);
    }

    [[nodiscard]] bool HoldsText() const override { return inner_.HoldsText(); }
    [[nodiscard]] std::string Text() const override { return inner_.Text(); }
    void Clear() override {
        if (beforeClear_) beforeClear_();
        inner_.Clear();
    }
    void SetText(const std::string& text) override {
        if (beforeWrite_) beforeWrite_(text);
        inner_.SetText(text);
    }

  private:
    Clipboard& inner_;
    std::function<void()> beforeClear_;
    std::function<void(const std::string&)> beforeWrite_;
};

}  // namespace kelo::platform
