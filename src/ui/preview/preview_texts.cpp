/*
 * Keeps what the preview shows across clipboard notices. OwnWrite moves the shown text beneath and
 * keeps the earlier one for OwnWriteFailed to put back. ClipboardChanged drops the notices of
 * Kelo's own clear and write; any other text starts over.
 */
#include "ui/preview/preview_texts.h"

#include <utility>

namespace kelo::ui {

void PreviewTexts::Reset(std::string text) {
    current_ = std::move(text);
    under_.reset();
    ownWritePending_ = false;
    underBeforeOwnWrite_.reset();
    echoExpected_ = false;
    clearEchoExpected_ = false;
}

void PreviewTexts::OwnClear() {
    clearEchoExpected_ = true;
}

void PreviewTexts::OwnWrite(std::string text) {
    ownWritePending_ = true;
    underBeforeOwnWrite_ = std::move(under_);
    under_ = std::move(current_);
    current_ = std::move(text);
    echoExpected_ = true;
    clearEchoExpected_ = true;
}

bool PreviewTexts::OwnWriteFailed() {
    echoExpected_ = false;
    clearEchoExpected_ = false;
    if (!ownWritePending_) return false;
    ownWritePending_ = false;
    // With "A" shown and nothing beneath, OwnWrite("B") gives "B" over "A"; a failure here gives
    // "A" alone again.
    current_ = std::move(under_).value_or(std::string());
    under_ = std::move(underBeforeOwnWrite_);
    underBeforeOwnWrite_.reset();
    return true;
}

bool PreviewTexts::ClipboardChanged(std::string text) {
    if (clearEchoExpected_ && text.empty()) {
        clearEchoExpected_ = false;
        return false;
    }
    const bool echo = echoExpected_ && text == current_;
    echoExpected_ = false;
    // After the text's own notice no notice of a clear can still come.
    clearEchoExpected_ = false;
    ownWritePending_ = false;
    underBeforeOwnWrite_.reset();
    if (echo) return false;
    // The same text alone changes nothing; with a text beneath, it falls through and the reset
    // drops that text.
    if (text == current_ && !under_) return false;
    Reset(std::move(text));
    return true;
}

}  // namespace kelo::ui
