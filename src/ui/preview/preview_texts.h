#pragma once

#include <optional>
#include <string>

namespace kelo::ui {

// The texts the preview shows: the clipboard's text and, after Kelo itself
// wrote the clipboard, the text that was there before, beneath it, until the
// clipboard changes again.
class PreviewTexts {
  public:
    // Starts over with the clipboard's text, nothing beneath.
    void Reset(std::string text);

    // Kelo is about to clear the clipboard (before writing it): the notice of
    // the empty clipboard that follows changes nothing shown.
    void OwnClear();

    // Kelo is about to write `text` to the clipboard: the text shown so far
    // goes beneath. The clipboard's change notice for this write is expected.
    void OwnWrite(std::string text);

    // The clipboard changed and now holds `text`. Returns true when what is
    // shown changes: the echo of Kelo's own write changes nothing, any other
    // change shows the new text alone.
    [[nodiscard]] bool ClipboardChanged(std::string text);

    [[nodiscard]] const std::string& Current() const { return current_; }
    [[nodiscard]] const std::optional<std::string>& Under() const { return under_; }

  private:
    std::string current_;
    std::optional<std::string> under_;
    bool echoExpected_ = false;
    bool clearEchoExpected_ = false;
};

}  // namespace kelo::ui
