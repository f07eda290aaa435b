#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace kelo {

// Messages of the main window (title "Kelo Err").
inline constexpr std::string_view kUnexpectedDataMessage = "予期せぬデータ";
inline constexpr std::string_view kOutOfRangeMessage = "表示位置枠外？\r\nデータ範囲外？";
inline constexpr std::string_view kMainMessageTitle = "Kelo Err";

// The conversion state, owned by the main window (or by kelo-cli) for the
// whole run. The factor and the addend are single precision; all arithmetic
// on them is double precision.
struct ConversionState {
    float scaleFactor = 1.0F;
    float roundingAddend = 0.5F;
    bool rangeOk = true;
    bool rangeCheckReleased = false;
    bool unexpectedLine = false;
    std::string lastFactorText = "1.0";
};

// What the conversion reads from the windows besides the text.
struct ConversionOptions {
    bool rangeCheckReleaseRequested = false;  // Check21 checked
    bool pinLengthGiven = false;              // Option6 "長さ指定"
    std::string pinLengthText = "200";        // Text3
    bool partTextSizeGiven = false;           // Option4 "大きさ指定" (No, Name, Ref, Val)
    std::string partTextSizeText = "65";      // Text2
    bool freeTextSizeGiven = false;           // Option2 "大きさ指定" (Text records)
    std::string freeTextSizeText = "65";      // Text1
};

enum class ConversionRefusal { UnexpectedData, OutOfRange };

// Either the converted text (lines joined with CR LF) or a refusal; a refusal
// never comes with a text.
using ConversionOutcome = std::variant<std::string, ConversionRefusal>;

// The message box text of a refusal.
[[nodiscard]] std::string_view RefusalMessage(ConversionRefusal refusal);

// Scales every record of the text, line by line (a CR and what follows it
// on a line dropped), and joins the lines with CR LF. A text without LF
// refuses with UnexpectedData; so does a last line that is neither a record
// nor blank. A value out of range (unless the check is released) refuses
// with OutOfRange at once.
// Failures inside (a missing field, a text record without a quote, a value
// beyond 32 bits, a size box that is not a number) refuse with UnexpectedData.
[[nodiscard]] ConversionOutcome ConvertRecordText(std::string_view text,
                                                  const ConversionOptions& options,
                                                  ConversionState& state);

// Clears rangeOk when the value leaves 0..32767, unless the check is released.
void CheckRange(std::int32_t value, ConversionState& state);

}  // namespace kelo
