#include "ui/preview/preview_texts.h"

#include <utility>

namespace kelo::ui {

void PreviewTexts::Reset(std::string text) {
    current_ = std::move(text);
    under_.reset();
    echoExpected_ = false;
    clearEchoExpected_ = false;
}

void PreviewTexts::OwnClear() {
    clearEchoExpected_ = true;
}

void PreviewTexts::OwnWrite(std::string text) {
    under_ = std::move(current_);
    current_ = std::move(text);
    echoExpected_ = true;
}

bool PreviewTexts::ClipboardChanged(std::string text) {
    if (clearEchoExpected_ && text.empty()) {
        clearEchoExpected_ = false;
        return false;
    }
    const bool echo = echoExpected_ && text == current_;
    echoExpected_ = false;
    if (echo) return false;
    if (text == current_ && !under_) return false;
    Reset(std::move(text));
    return true;
}

}  // namespace kelo::ui
