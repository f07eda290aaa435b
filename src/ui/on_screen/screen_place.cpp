#include "ui/on_screen/screen_place.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "ui/on_screen/window_geometry.h"

namespace kelo::ui {
namespace {

QMargins FrameOf(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle != nullptr && window.isVisible() ? handle->frameMargins() : QMargins();
}

// The frame that the window manager gives Kelo's windows: that of the first
// framed one.
QMargins SharedFrame() {
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        const QMargins margins = FrameOf(*window);
        if (!margins.isNull()) return margins;
    }
    return {};
}

QMargins AssumedFrame(const QWidget& window) {
    const QMargins own = FrameOf(window);
    return own.isNull() ? SharedFrame() : own;
}

// Runs the rule again once the window manager has put its frame around the
// shown window (its exposure, or the move that framing causes), and again
// while that still moves it, a few times at most.
class PlaceWhenFramed final : public QObject {
  public:
    static constexpr const char* kName = "placeWhenFramed";

    PlaceWhenFramed(QWidget& window, PlaceRule rule)
        : QObject(&window), window_(&window), rule_(std::move(rule)) {
        setObjectName(QString::fromLatin1(kName));
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Expose && event->type() != QEvent::Move) return false;
        auto* handle = qobject_cast<QWindow*>(watched);
        if (handle == nullptr || window_ == nullptr || FrameOf(*window_).isNull()) return false;
        const QRect outer = OuterRect(*window_);
        const QRect placed = rule_(outer, AvailableArea(*window_));
        if (placed == outer || ++placings_ == kMostPlacings) {
            handle->removeEventFilter(this);
            deleteLater();
        }
        if (placed != outer) SetOuterRect(*window_, placed);
        return false;
    }

  private:
    static constexpr int kMostPlacings = 3;
    QPointer<QWidget> window_;
    PlaceRule rule_;
    int placings_ = 0;
};

}  // namespace

QRect OuterRect(const QWidget& window) {
    // The platform window's frame, which the widget's own may lag behind.
    if (!FrameOf(window).isNull()) return window.windowHandle()->frameGeometry();
    // pos() of a top-level window is its frame's place.
    return QRect(window.pos(), window.size().grownBy(AssumedFrame(window)));
}

void SetOuterRect(QWidget& window, const QRect& outer) {
    window.resize(outer.size().shrunkBy(AssumedFrame(window)));
    window.move(outer.topLeft());
}

QRect AvailableArea(const QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    return screen == nullptr ? QRect() : screen->availableGeometry();
}

void PlaceOnScreen(QWidget& window, const PlaceRule& rule) {
    const QRect outer = OuterRect(window);
    const QRect placed = rule(outer, AvailableArea(window));
    if (placed != outer) SetOuterRect(window, placed);
    const auto earlier = window.findChildren<QObject*>(QString::fromLatin1(PlaceWhenFramed::kName),
                                                       Qt::FindDirectChildrenOnly);
    for (QObject* old : earlier) delete old;
    if (!FrameOf(window).isNull()) return;  // framed already: placed for good
    window.winId();                         // the native window, to watch its first exposure
    if (QWindow* handle = window.windowHandle()) {
        handle->installEventFilter(new PlaceWhenFramed(window, rule));
    }
}

PlaceRule KeepClearOf(std::vector<QRect> others, QSize smallest) {
    return [others = std::move(others), smallest](const QRect& outer, const QRect& area) {
        return PlacedClear(outer, others, area, smallest, kWindowGap);
    };
}

PlaceRule KeepInsideClearOf(std::vector<QRect> others, QSize smallest) {
    return
        [clear = KeepClearOf(std::move(others), smallest)](const QRect& outer, const QRect& area) {
            return area.contains(outer) ? outer : clear(outer, area);
        };
}

void PlaceBeside(QWidget& window, const QWidget& beside, QSize smallest,
                 std::vector<QRect> clearOf) {
    const QRect besideOuter = OuterRect(beside);
    if (beside.screen() != nullptr) window.setScreen(beside.screen());
    window.move(besideOuter.right() + 1 + kWindowGap, besideOuter.top());
    clearOf.push_back(besideOuter);
    PlaceOnScreen(window, KeepClearOf(std::move(clearOf), smallest));
}

}  // namespace kelo::ui
