#pragma once

#include <string_view>

namespace kelo::ui {

// The clipboard could not be read or written: another program held it past
// the retry. The clipboard keeps what it held. The main window shows these
// with the title "Kelo Err"; the edit dialog takes its own failure path.
inline constexpr std::string_view kClipboardReadFailedMessage =
    "クリップボードを読めませんでした。\r\n"
    "他のプログラムが使用中です。もう一度お試しください。";
inline constexpr std::string_view kClipboardWriteFailedMessage =
    "クリップボードに書き込めませんでした。\r\n"
    "他のプログラムが使用中です。もう一度お試しください。";

}  // namespace kelo::ui
