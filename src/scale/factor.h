#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace kelo {

// True for the five texts of the factor box's list: "0.5", "1.0", "2.0",
// "1.4", "0.7".
[[nodiscard]] bool IsFactorListText(std::string_view text);

// Reads Check21 "範囲外チェック解除"; in the window, reading it may create the
// edit dialog, so it is called only where the check needs it.
using ReadRangeReleaseCheck = std::function<bool()>;

// The factor box's check after a change of its text. Returns the text the box
// must hold afterwards (the same text when it stays) and updates
// lastFactorText. With Check21 unchecked, a text other than a list text goes
// back to lastFactorText ("1.0" when that is empty). Setting the returned text
// and checking again changes nothing.
[[nodiscard]] std::string FactorCheck(const std::string& boxText, std::string& lastFactorText,
                                      const ReadRangeReleaseCheck& readCheck21);

// The convert command's settling of the factor box before it reads the
// clipboard: an empty box or one that reads as 0 becomes "1.0"; then the box
// gets NumberText of its leading number, which FactorCheck accepts or undoes.
// Returns the box's final text; throws StepFailure when the box's number
// cannot be written (beyond the double range).
[[nodiscard]] std::string SettleFactorText(const std::string& boxText, std::string& lastFactorText,
                                           const ReadRangeReleaseCheck& readCheck21);

// The factor of a conversion: the leading number of the settled box text as
// a single-precision value; with Check21 unchecked, 0.7 and 1.4 stand for
// 1/√2 and √2. With Check21 unchecked the text is read strictly too: throws
// StepFailure when it is not a number.
[[nodiscard]] float ConversionFactor(const std::string& settledBoxText, bool check21Checked);

}  // namespace kelo
