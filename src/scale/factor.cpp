/*
 * Keeps the factor box's text to the list texts unless Check21 is checked, settles that text
 * before a conversion, and turns it into the single-precision factor. Every replacement that
 * SettleFactorText makes goes through FactorCheck, which also records the accepted text in
 * lastFactorText.
 */
#include "scale/factor.h"

#include <array>
#include <cmath>

#include "record/numbers.h"

namespace kelo {
namespace {

constexpr std::array<std::string_view, 5> kFactorListTexts = {"0.5", "1.0", "2.0", "1.4", "0.7"};

}  // namespace

bool IsFactorListText(std::string_view text) {
    for (const auto listText : kFactorListTexts) {
        if (text == listText) return true;
    }
    return false;
}

std::string FactorCheck(const std::string& boxText, std::string& lastFactorText,
                        const ReadRangeReleaseCheck& readCheck21) {
    std::string text = boxText;
    // Thanks to the short circuit, readCheck21 runs only for a text outside the list. The
    // recursive call is given lastFactorText itself, so it returns at once: either it accepts that
    // text or that text already equals itself.
    if (!IsFactorListText(text) && !readCheck21()) {
        if (lastFactorText.empty()) lastFactorText = "1.0";
        if (text != lastFactorText) {
            // Setting the box runs its check again on the new text.
            text = FactorCheck(lastFactorText, lastFactorText, readCheck21);
        }
    }
    lastFactorText = text;
    return text;
}

std::string SettleFactorText(const std::string& boxText, std::string& lastFactorText,
                             const ReadRangeReleaseCheck& readCheck21) {
    std::string text = boxText;
    if (text.empty() || LeadingNumber(text) == 0) {
        if (text != "1.0") text = FactorCheck("1.0", lastFactorText, readCheck21);
        lastFactorText = text;
    }
    const std::string normalised = NumberText(LeadingNumber(text));
    if (normalised != text) text = FactorCheck(normalised, lastFactorText, readCheck21);
    return text;
}

float ConversionFactor(const std::string& settledBoxText, bool check21Checked) {
    float factor = ToSingle(LeadingNumber(settledBoxText));
    if (!check21Checked) {
        const double value = StrictNumber(settledBoxText);
        // These are exact comparisons, so only a text that reads as exactly 0.7 or 1.4 is swapped
        // for the root values.
        if (value == 0.7) factor = ToSingle(1.0 / std::sqrt(2.0));
        if (value == 1.4) factor = ToSingle(std::sqrt(2.0));
    }
    return factor;
}

}  // namespace kelo
