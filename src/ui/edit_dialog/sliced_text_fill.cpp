/*
 * Fills a plain-text view in slices driven by a single-shot, zero-delay timer. Start puts in the
 * first slice at once and arms the timer. Each timeout appends the next slice at the document's
 * end and re-arms the timer. End restores undo, resets the state and runs the callback. Running is
 * true exactly while a callback is stored.
 */
#include "ui/edit_dialog/sliced_text_fill.h"

#include <QTextCursor>
#include <QTextDocument>
#include <utility>

namespace kelo::ui {

SlicedTextFill::SlicedTextFill() {
    // The zero interval runs each slice once the event loop is free, so input and painting go on
    // between slices.
    next_.setSingleShot(true);
    next_.setInterval(0);
    QObject::connect(&next_, &QTimer::timeout, [this] { PutNextSlice(); });
}

SlicedTextFill::~SlicedTextFill() {
    Stop();
}

void SlicedTextFill::Start(QPlainTextEdit* view, QString text, std::function<void()> ended) {
    Stop();
    view_ = view;
    text_ = std::move(text);
    // An empty callback would make Running false at once, so a no-op lambda stands in to keep the
    // fill running until End.
    ended_ = ended ? std::move(ended) : [] {};
    done_ = SliceEnd(0);
    view->setPlainText(text_.first(done_));
    // The later slices leave no undo steps behind, as setPlainText does not.
    undoWasEnabled_ = view->document()->isUndoRedoEnabled();
    view->document()->setUndoRedoEnabled(false);
    if (done_ == text_.size()) {
        End();
        return;
    }
    next_.start();
}

void SlicedTextFill::Stop() {
    if (Running()) End();
}

qsizetype SlicedTextFill::SliceEnd(qsizetype from) const {
    qsizetype at = from;
    for (qsizetype lines = 0; lines < kSliceLines; ++lines) {
        const qsizetype feed = text_.indexOf(u'\n', at);
        if (feed < 0) return text_.size();
        at = feed + 1;
    }
    return at;
}

void SlicedTextFill::PutNextSlice() {
    if (!Running()) return;
    // The view was deleted meanwhile, so the QPointer is null; the fill still ends through End, so
    // `ended` runs.
    if (view_.isNull()) {
        End();
        return;
    }
    const qsizetype end = SliceEnd(done_);
    QTextCursor cursor(view_->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text_.sliced(done_, end - done_));
    done_ = end;
    if (done_ == text_.size()) {
        End();
        return;
    }
    next_.start();
}

void SlicedTextFill::End() {
    next_.stop();
    if (!view_.isNull()) view_->document()->setUndoRedoEnabled(undoWasEnabled_);
    view_.clear();
    text_.clear();
    done_ = 0;
    // Cleared first: `ended` may start a new fill.
    const std::function<void()> ended = std::exchange(ended_, nullptr);
    ended();
}

}  // namespace kelo::ui
