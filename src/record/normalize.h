#pragma once

#include <string>
#include <string_view>

namespace kelo {

// The edit dialog's clean-up of a whole record text: tabs and CRs become
// blanks; in every run of LFs each pair LF LF becomes LF and a blank; then
// every blank directly before an LF is removed. One pass over the text whose
// result equals the repeated replacements it stands for, in linear time.
[[nodiscard]] std::string NormalizeRecordText(std::string_view text);

}  // namespace kelo
