// kelo-cli scale: the main window's convert command on a text.
#include <string>
#include <vector>

#include "cli/commands.h"
#include "record/failure.h"
#include "record/numbers.h"
#include "scale/conversion.h"
#include "scale/factor.h"
#include "scale/size_box.h"

namespace kelo::cli {
namespace {

constexpr const char* kScaleUsage =
    "Usage: kelo-cli scale [options] [FILE]\n"
    "Scales every record about the origin, as the main window's convert button.\n"
    "  --factor TEXT         the factor box (default 1.0): 0.5, 1.0, 2.0, 1.4, 0.7;\n"
    "                        any number with --release-range\n"
    "  --release-range       the edit dialog's range check release checked\n"
    "  --no-range-check      skip the coordinate range check (hidden mode)\n"
    "  --pin-length N        fixed pin length, 10 to 600\n"
    "  --part-text-size N    fixed size of No, Name, Ref and Val texts, 20 to 300\n"
    "  --text-size N         fixed size of free Text records, 20 to 300\n"
    "  --encoding utf-8|cp932\n"
    "Exit: 0 converted, 1 refused, 2 usage error, 4 no input text,\n"
    "      5 not written in full.\n";

// The characters the factor box accepts: digits, '-' and '.', so neither '+' nor ',' is allowed.
bool IsFactorCharacter(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// A size box's option: digits only, at most three of them, then clamped as
// the box clamps when it loses the focus.
std::string SizeBoxValue(const std::string& option, const std::string& value,
                         SizeBoxBounds bounds) {
    // Digits are checked before the length, so "12a4" is reported as not digits; an empty value
    // passes both checks and goes to ClampSizeBox as it is.
    if (!AllDigits(value)) {
        throw UsageError(option + " takes digits only, not '" + value + "'");
    }
    if (value.size() > 3) {
        throw UsageError(option + " takes at most three digits, not '" + value + "'");
    }
    return ClampSizeBox(value, bounds);
}

// The factor box as the convert command leaves it after settling. Without
// the release, a text the box would undo is refused as a usage error instead.
std::string SettledFactor(const std::string& typed, bool release, ConversionState& state) {
    // Every character is checked first, so "1,5" is a usage error before any of the box's own
    // checks run.
    for (const char c : typed) {
        if (!IsFactorCharacter(c)) {
            throw UsageError("--factor takes digits, '-' and '.' only, not '" + typed + "'");
        }
    }
    // The range check release box is read through this callback, which returns the option.
    const ReadRangeReleaseCheck readCheck21 = [release] { return release; };
    // Every run starts with 1.0 as the last accepted factor text.
    state.lastFactorText = "1.0";
    // The typed text first goes through the box's own check, as typing would.
    std::string box = release ? FactorCheck(typed, state.lastFactorText, readCheck21) : typed;
    if (!release) {
        // An empty text, or one whose leading number is 0, counts as 1.0: "" and "0" become "1.0",
        // while "2.0" stays.
        const std::string start = box.empty() || LeadingNumber(box) == 0 ? "1.0" : box;
        // Without the release only the five listed values pass, so "3.0" is a usage error here.
        if (!IsFactorListText(start)) {
            throw UsageError("--factor '" + typed +
                             "' is not one of 0.5, 1.0, 2.0, 1.4, 0.7 (use --release-range)");
        }
        box = FactorCheck(start, state.lastFactorText, readCheck21);
    }
    // The text the box keeps after settling is what ConversionFactor gets below.
    return SettleFactorText(box, state.lastFactorText, readCheck21);
}

}  // namespace

int RunScaleCommand(const std::vector<std::string>& args, const CliStreams& streams) {
    const ParsedArgs parsed = ParseArgs(args,
                                        {{"--factor", true},
                                         {"--release-range", false},
                                         {"--no-range-check", false},
                                         {"--pin-length", true},
                                         {"--part-text-size", true},
                                         {"--text-size", true}},
                                        1);
    if (parsed.help) {
        WriteUsage(kScaleUsage, streams);
        return kExitOk;
    }

    // --release-range is the dialog's release box, while --no-range-check only sets the state that
    // skips the coordinate range check; one does not imply the other.
    const bool release = parsed.Has("--release-range");
    ConversionState state;
    state.rangeCheckReleased = parsed.Has("--no-range-check");
    ConversionOptions options;
    options.rangeCheckReleaseRequested = release;
    // Each size option marks its box as given and keeps the box's clamped text.
    if (const auto n = parsed.Value("--pin-length")) {
        options.pinLengthGiven = true;
        options.pinLengthText = SizeBoxValue("--pin-length", *n, kPinLengthBounds);
    }
    if (const auto n = parsed.Value("--part-text-size")) {
        options.partTextSizeGiven = true;
        options.partTextSizeText = SizeBoxValue("--part-text-size", *n, kTextSizeBounds);
    }
    if (const auto n = parsed.Value("--text-size")) {
        options.freeTextSizeGiven = true;
        options.freeTextSizeText = SizeBoxValue("--text-size", *n, kTextSizeBounds);
    }
    const std::string typed = parsed.Value("--factor").value_or("1.0");
    // The input is read before the factor is settled, so an unreadable file is reported even when
    // --factor is also bad.
    const InputText inputText = ReadInputText(parsed, streams);
    const std::string_view input = inputText.View();

    const std::string unexpected(kUnexpectedDataMessage);
    // A StepFailure while settling or converting the factor gets the unexpected-data message and
    // exit 1; a UsageError is not caught here.
    try {
        const std::string box = SettledFactor(typed, release, state);
        // Empty input gives exit 4 only after the factor has passed its checks, so a bad --factor
        // still exits with 2.
        if (input.empty()) return kExitNothingToDo;
        state.scaleFactor = ConversionFactor(box, release);
        state.roundingAddend = 0.5F;
    } catch (const StepFailure&) {
        WriteMessages({unexpected}, streams);
        return kExitRefused;
    }

    const ConversionOutcome outcome = ConvertRecordText(input, options, state);
    // A refusal writes its message to standard error and no result, with exit 1.
    if (const auto* refusal = std::get_if<ConversionRefusal>(&outcome)) {
        WriteMessages({std::string(RefusalMessage(*refusal))}, streams);
        return kExitRefused;
    }
    WriteResult(std::get<std::string>(outcome), parsed, streams);
    return kExitOk;
}

}  // namespace kelo::cli
