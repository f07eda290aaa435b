#pragma once

#include <QAbstractNativeEventFilter>

#include <chrono>
#include <cstdint>
#include <vector>

#include "platform/services.h"

struct xcb_connection_t;
class QEventLoop;
class QTimer;

namespace kelo::platform {

// The hand-over on X11. After Kelo has taken the CLIPBOARD selection, the
// clipboard's other clients take it over: a clipboard manager fetches the
// text, and Wine's clipboard manager asks for the list of forms (TARGETS) and
// fills the Windows clipboard, that an editor under Wine reads when it is
// activated, with them (the text itself is fetched when a Windows program
// reads it). Seen through Qt's native event filter, such a request is the
// signal; the wait ends once no further request has come for the settle time
// after the last one (Wine stores what it got meanwhile), or at the bound.
class X11ClipboardHandOver final : public ClipboardHandOver, private QAbstractNativeEventFilter {
  public:
    struct Timing {
        std::chrono::milliseconds bound;   // the longest wait in all
        std::chrono::milliseconds settle;  // quiet time after the last request
    };
    // `connection` stays owned by Qt and outlives this object.
    X11ClipboardHandOver(xcb_connection_t* connection, Timing timing);
    ~X11ClipboardHandOver() override;
    X11ClipboardHandOver(const X11ClipboardHandOver&) = delete;
    X11ClipboardHandOver& operator=(const X11ClipboardHandOver&) = delete;

    void AwaitTaken() override;

  private:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    [[nodiscard]] bool IsTakingTarget(std::uint32_t target) const;

    xcb_connection_t* connection_;
    Timing timing_;
    std::uint32_t clipboardAtom_ = 0;
    std::vector<std::uint32_t> takingTargets_;
    QEventLoop* waiting_ = nullptr;
    QTimer* settle_ = nullptr;
    bool taken_ = false;
};

}  // namespace kelo::platform
