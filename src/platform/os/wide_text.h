// UTF-8 and the UTF-16 of Windows' wide functions (Windows builds only).
#pragma once

#include <string>
#include <string_view>

namespace kelo::system {

// UTF-8 to UTF-16; bytes that are not UTF-8 give the empty text (so an empty
// result for a non-empty `text` means it was not UTF-8).
[[nodiscard]] std::wstring WideFromUtf8(std::string_view text);

// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
[[nodiscard]] std::string Utf8FromWide(std::wstring_view wide);

}  // namespace kelo::system
