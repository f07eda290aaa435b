#include "platform/x11/x11_clipboard_hand_over.h"

#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdlib>
#include <string>

#include "platform/clipboard_trace.h"

namespace kelo::platform {
namespace {

// The targets of a client that takes the selection: the list of its forms
// (Wine's clipboard manager asks for it and fetches the text itself only when
// a Windows program reads it) or the text itself (a clipboard manager).
constexpr const char* kTakingTargetNames[] = {
    "TARGETS",       "UTF8_STRING", "text/plain;charset=utf-8", "STRING", "TEXT",
    "COMPOUND_TEXT", "text/plain",
};

std::uint32_t InternAtom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(
        connection, 0, static_cast<std::uint16_t>(std::char_traits<char>::length(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (reply == nullptr) return XCB_ATOM_NONE;
    const std::uint32_t atom = reply->atom;
    std::free(reply);
    return atom;
}

std::string AtomName(xcb_connection_t* connection, std::uint32_t atom) {
    xcb_get_atom_name_reply_t* reply =
        xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, atom), nullptr);
    if (reply == nullptr) return std::to_string(atom);
    std::string name(xcb_get_atom_name_name(reply),
                     static_cast<std::size_t>(xcb_get_atom_name_name_length(reply)));
    std::free(reply);
    return name;
}

}  // namespace

X11ClipboardHandOver::X11ClipboardHandOver(xcb_connection_t* connection, Timing timing)
    : connection_(connection), timing_(timing) {
    clipboardAtom_ = InternAtom(connection_, "CLIPBOARD");
    for (const char* name : kTakingTargetNames) {
        takingTargets_.push_back(InternAtom(connection_, name));
    }
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11ClipboardHandOver::~X11ClipboardHandOver() {
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

bool X11ClipboardHandOver::IsTakingTarget(std::uint32_t target) const {
    for (const std::uint32_t taking : takingTargets_) {
        if (taking != XCB_ATOM_NONE && taking == target) return true;
    }
    return false;
}

void X11ClipboardHandOver::AwaitTaken() {
    if (waiting_ != nullptr) return;  // never nested
    if (ClipboardTraceOn()) {
        TraceClipboard("hand-over: waiting (bound " + std::to_string(timing_.bound.count()) +
                       " ms, settle " + std::to_string(timing_.settle.count()) + " ms)");
    }
    QElapsedTimer elapsed;
    elapsed.start();
    QEventLoop loop;
    QTimer bound;
    bound.setSingleShot(true);
    bound.setTimerType(Qt::PreciseTimer);
    QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    QTimer settle;
    settle.setSingleShot(true);
    QObject::connect(&settle, &QTimer::timeout, &loop, &QEventLoop::quit);
    taken_ = false;
    waiting_ = &loop;
    settle_ = &settle;
    bound.start(timing_.bound);
    // User input waits in the queue until the command has ended.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    waiting_ = nullptr;
    settle_ = nullptr;
    if (ClipboardTraceOn()) {
        TraceClipboard(std::string(taken_ ? "hand-over: taken" : "hand-over: bound reached") +
                       " after " + std::to_string(elapsed.elapsed()) + " ms");
    }
}

bool X11ClipboardHandOver::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) != XCB_SELECTION_REQUEST) return false;
    const auto* request = static_cast<const xcb_selection_request_event_t*>(message);
    if (request->selection != clipboardAtom_) return false;
    if (ClipboardTraceOn()) {
        TraceClipboard("request " + AtomName(connection_, request->target) + " from " +
                       std::to_string(request->requestor));
    }
    if (waiting_ == nullptr || !IsTakingTarget(request->target)) return false;
    // Qt answers the request when this filter returns. The settle time runs
    // anew from each request: Wine may import twice (once for the clear, once
    // for the text) and needs a few milliseconds after each answer.
    taken_ = true;
    settle_->start(timing_.settle);
    return false;
}

}  // namespace kelo::platform
