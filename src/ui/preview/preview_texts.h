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
    // goes beneath. The clipboard's change notices for this write are
    // expected: the empty clipboard (where the write clears it first) and
    // the text.
    void OwnWrite(std::string text);

    // Kelo's write announced last did not happen: what was shown before it
    // comes back. Returns true when that changes what is shown.
    [[nodiscard]] bool OwnWriteFailed();

    // The clipboard changed and now holds `text`. Returns true when what is
    // shown changes: the echo of Kelo's own write changes nothing, any other
    // change shows the new text alone.
    [[nodiscard]] bool ClipboardChanged(std::string text);

    [[nodiscard]] const std::string& Current() const { return current_; }
    [[nodiscard]] const std::optional<std::string>& Under() const { return under_; }

  private:
    std::string current_;
    std::optional<std::string> under_;
    // While Kelo's write is announced and not yet seen: what was beneath
    // before it (the text shown before it is beneath now).
    bool ownWritePending_ = false;
    std::optional<std::string> underBeforeOwnWrite_;
    bool echoExpected_ = false;
    bool clearEchoExpected_ = false;
};

}  // namespace kelo::ui
