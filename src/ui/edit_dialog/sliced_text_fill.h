#pragma once

#include <QPlainTextEdit>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>

namespace kelo::ui {

// Puts a long text into a plain-text view a slice of lines at a time, from
// the event loop: a text document takes some 15 microseconds a line, so a
// listing of 10^5 lines put in at once would freeze the window for seconds.
// The first slice goes in at once; the view ends up holding exactly what
// setPlainText would have given it.
class SlicedTextFill {
  public:
    // Lines per slice: a slice takes some tens of milliseconds.
    static constexpr qsizetype kSliceLines = 2000;

    SlicedTextFill();
    ~SlicedTextFill();
    SlicedTextFill(const SlicedTextFill&) = delete;
    SlicedTextFill& operator=(const SlicedTextFill&) = delete;

    // Replaces the view's text by `text`, stopping any fill under way.
    // `ended` runs once, when the last slice is in or the fill is stopped
    // (also when the view goes away meanwhile).
    void Start(QPlainTextEdit* view, QString text, std::function<void()> ended);
    // Ends a fill under way where it stands.
    void Stop();
    [[nodiscard]] bool Running() const { return static_cast<bool>(ended_); }

  private:
    // The end of the slice that starts at `from`: after its last line feed.
    [[nodiscard]] qsizetype SliceEnd(qsizetype from) const;
    void PutNextSlice();
    void End();

    QPointer<QPlainTextEdit> view_;
    QString text_;
    qsizetype done_ = 0;
    bool undoWasEnabled_ = true;
    std::function<void()> ended_;
    QTimer next_;
};

}  // namespace kelo::ui
