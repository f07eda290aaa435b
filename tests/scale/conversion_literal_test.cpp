// The one-pass conversion against the conversion as its steps read: each
// line split into a field list, each field scaled by ScaleField, the list
// joined again. Generated records with odd blanks, short and long field
// lists, odd numbers and quoted texts must give the same outcome.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "record/failure.h"
#include "record/fields.h"
#include "record/numbers.h"
#include "record/record_kind.h"
#include "record/text.h"
#include "scale/conversion.h"

namespace kelo {
namespace {

// ScaleField: the field becomes floor(value × factor + addend); with the
// range check, its 32-bit value goes to CheckRange.
double ScaleField(FieldList& fields, std::size_t k, bool check, ConversionState& state) {
    // Scaled in double from the float factor and addend, floored, then written back as text, so
    // later reads of this field see the scaled value.
    const double value =
        std::floor(LeadingNumber(FieldAt(fields, k)) * static_cast<double>(state.scaleFactor) +
                   static_cast<double>(state.roundingAddend));
    fields[k] = NumberText(value);
    // Only checked fields go through ToInt32 and CheckRange, which is where state.rangeOk can be
    // cleared.
    if (check) CheckRange(ToInt32(value), state);
    return value;
}

std::string LiteralGeometry(const std::string& line, RecordKind kind,
                            const ConversionOptions& options, ConversionState& state) {
    FieldList fields = SplitFields(line);
    std::vector<std::size_t> checked;
    std::vector<std::size_t> capped;
    // Field indices per kind. Coordinates are scaled with the range check. The capped fields, the
    // arrow sizes of Line and Arc, are scaled without it and then held at 255.
    switch (kind) {
        case RecordKind::Part:
            checked = {1, 2, 3, 4, 5, 6};
            break;
        case RecordKind::Line:
            checked = {1, 2, 3, 4};
            capped = {7, 8};
            break;
        case RecordKind::Arc:
            checked = {1, 2, 3};
            capped = {8, 9};
            break;
        case RecordKind::Pin:
            checked = {1, 2, 3, 4};
            break;
        // Junc is the only geometry kind left for this branch, so its two coordinates are scaled.
        default:
            checked = {1, 2};
            break;
    }
    for (const std::size_t k : checked) ScaleField(fields, k, true, state);
    for (const std::size_t k : capped) {
        ScaleField(fields, k, false, state);
        // Values above 255 become "255"; lower ones, negatives included, stay as scaled.
        if (StrictNumber(fields[k]) > 255) fields[k] = "255";
    }
    // Both coordinate pairs were rewritten by NumberText above, so comparing their texts compares
    // the scaled values.
    if (kind == RecordKind::Pin && options.pinLengthGiven) {
        const double length = LeadingNumber(options.pinLengthText);
        const auto value = [&](std::size_t k) { return LeadingNumber(fields[k]); };
        // Equal x means a vertical pin: its end y moves to the start y plus or minus the length,
        // on the side it already pointed to. Equal y moves the end x the same way, so 1000 1100
        // 900 1100 with length 200 ends at x 800. A pin with both equal takes the first branch and
        // the minus side.
        if (fields[1] == fields[3]) {
            fields[4] = NumberText(value(4) > value(2) ? value(2) + length : value(2) - length);
        } else if (fields[2] == fields[4]) {
            fields[3] = NumberText(value(3) > value(1) ? value(1) + length : value(1) - length);
        }
    }
    return JoinFields(fields);
}

std::string LiteralText(const std::string& line, RecordKind kind, const ConversionOptions& options,
                        ConversionState& state) {
    // Quoted text stays one field, so index 1 is the text, 2 and 3 are the point, and 4 is the
    // size.
    FieldList fields = DropEmptyFieldsAfterText(SplitFieldsQuotedUnpadded(line));
    ScaleField(fields, 2, true, state);
    ScaleField(fields, 3, true, state);
    const bool freeText = kind == RecordKind::Text;
    const bool given = freeText ? options.freeTextSizeGiven : options.partTextSizeGiven;
    // A given option replaces the size, read by StrictNumber. Otherwise the record's size is
    // scaled like a coordinate but never range-checked.
    const double size =
        given ? StrictNumber(freeText ? options.freeTextSizeText : options.partTextSizeText)
              : LeadingNumber(FieldAt(fields, 4)) * static_cast<double>(state.scaleFactor) +
                    static_cast<double>(state.roundingAddend);
    // Floor first, then the magnitude: a scaled -30.5 becomes 31.
    FieldAt(fields, 4) = NumberText(std::fabs(std::floor(size)));
    return JoinFields(fields);
}

ConversionOutcome LiteralConversion(const std::string& text, const ConversionOptions& options,
                                    ConversionState& state) {
    // rangeOk is reset on every call. Text without any line feed is refused before the release
    // request is recorded.
    state.rangeOk = true;
    if (text.find('\n') == std::string::npos) return ConversionRefusal::UnexpectedData;
    if (options.rangeCheckReleaseRequested) state.rangeCheckReleased = true;
    std::vector<std::string> lines = SplitAtLineFeeds(text);
    try {
        for (std::string& line : lines) {
            // Everything from the first CR is dropped, so a bare CR ends the line and whatever
            // follows it is never converted.
            line = line.substr(0, line.find('\r'));
            const auto kind = FindRecordKind(
                line, {RecordKind::Part, RecordKind::Line, RecordKind::Arc, RecordKind::Pin,
                       RecordKind::No, RecordKind::Name, RecordKind::Ref, RecordKind::Val,
                       RecordKind::Text, RecordKind::Junc});
            // PartEnd and Font pass through unchanged and blank lines are emptied. Any other line
            // is kept but sets the unexpected flag. Each later recognised or blank line clears the
            // flag, so only the last line's flag decides the refusal at the end.
            if (kind) {
                state.unexpectedLine = false;
                line = IsTextKind(*kind) ? LiteralText(line, *kind, options, state)
                                         : LiteralGeometry(line, *kind, options, state);
            } else if (HasRecordKind(line, RecordKind::PartEnd) ||
                       HasRecordKind(line, RecordKind::Font)) {
                state.unexpectedLine = false;
            } else if (TrimBlanks(line).empty()) {
                line.clear();
                state.unexpectedLine = false;
            } else {
                state.unexpectedLine = true;
            }
            // The conversion stops at the first line whose checked field failed, before any later
            // line is read.
            if (!state.rangeOk) return ConversionRefusal::OutOfRange;
        }
    } catch (const StepFailure&) {
        // A step failure in any helper refuses the whole text.
        return ConversionRefusal::UnexpectedData;
    }
    if (state.unexpectedLine) return ConversionRefusal::UnexpectedData;
    return JoinLines(lines, "\r\n");
}

// A record line from pieces that the splitters and number readers treat
// unlike the plain case.
std::string RandomLine(std::mt19937& random) {
    // "" gives a line without a kind, and "Wire" is a word that is no kind, so both refusal paths
    // and the blank-line path are reached.
    static const char* const kKeywords[] = {"Part",    "Line", "Arc",  "Pin", "Junc",
                                            "No",      "Name", "Ref",  "Val", "Text",
                                            "PartEnd", "Font", "Wire", ""};
    // The numbers cover signs, fractions, bare exponents, trailing junk, leading zeros, values
    // near the 255 cap, values past 32 bits, and a 1e999 that reads as infinity.
    static const char* const kNumbers[] = {
        "0",     "1",   "12",  "16383", "16384",       "32767", "-3",    "+7",         "1.5",
        "100.5", ".5",  "5.",  "1e3",   "2E-2",        "1e",    "12abc", "x",          "-",
        "00012", "255", "128", "99999", "99999999999", "1e999", "-1e20", "3000000000", "日本"};
    static const char* const kQuoted[] = {"\"U1\"",   "\"A B\"",    "\"a\"b\"",    "\"",
                                          "\"入力\"", "\"x\"\"y\"", "\"Line 1 2\""};
    static const char* const kBlanks[] = {" ", " ", " ", "  ", "   "};
    const auto pick = [&random](const auto& list) {
        return std::string(list[random() % std::size(list)]);
    };
    std::string line = random() % 4 == 0 ? pick(kBlanks) : "";
    const std::string keyword = pick(kKeywords);
    line += keyword;
    const bool text = keyword == "No" || keyword == "Name" || keyword == "Ref" ||
                      keyword == "Val" || keyword == "Text";
    // One text record in eight gets no quoted text at all.
    if (text && random() % 8 != 0) {
        line += " " + pick(kQuoted);
        // The character after the closing quote is skipped, whatever it is.
        if (random() % 6 == 0) line += random() % 2 == 0 ? "x" : "日";
    }
    // From zero to 13 numbers, so both short records missing fields and long ones with extra
    // fields occur.
    const std::size_t fields = random() % 14;
    for (std::size_t i = 0; i < fields; ++i) line += pick(kBlanks) + pick(kNumbers);
    if (random() % 5 == 0) line += pick(kBlanks);
    if (random() % 10 == 0) line += "\r";
    // Both conversions must drop this Junc along with the rest of the line after the CR.
    if (random() % 30 == 0) line += "\rJunc 99999 1";
    return line;
}

TEST(ConvertRecordText, EqualsTheConversionAsItsStepsRead) {
    // A fixed seed makes the 4000 rounds the same on every run.
    std::mt19937 random(2024);
    // -1.0 mirrors coordinates, and 1e30 pushes scaled values far past 32 bits into the range
    // check.
    const float factors[] = {2.0F, 0.5F, 1.0F, 0.7F, 0.70710677F, -1.0F, 1e30F};
    // The size option texts include an empty one and one that is no number.
    const char* const sizes[] = {"65", "300", "", "x"};
    int converted = 0;
    for (int round = 0; round < 4000; ++round) {
        ConversionOptions options;
        options.rangeCheckReleaseRequested = random() % 2 == 0;
        options.pinLengthGiven = random() % 2 == 0;
        options.pinLengthText = random() % 2 == 0 ? "200" : "10";
        options.partTextSizeGiven = random() % 3 == 0;
        options.partTextSizeText = sizes[random() % std::size(sizes)];
        options.freeTextSizeGiven = random() % 3 == 0;
        options.freeTextSizeText = sizes[random() % std::size(sizes)];
        ConversionState state;
        state.scaleFactor = factors[random() % std::size(factors)];
        // The copy gives both conversions the same factor and flags to start from.
        ConversionState literalState = state;

        std::string text;
        const std::size_t lines = 1 + random() % 3;
        for (std::size_t i = 0; i < lines; ++i) text += RandomLine(random) + "\n";
        // One round in four drops the last LF. With a single line that leaves no LF at all, which
        // reaches the early refusal.
        if (random() % 4 == 0) text.pop_back();
        SCOPED_TRACE(testing::PrintToString(text));

        const ConversionOutcome expected = LiteralConversion(text, options, literalState);
        EXPECT_EQ(ConvertRecordText(text, options, state), expected);
        // Besides the outcome, the release flag and the last line's unexpected flag must agree.
        EXPECT_EQ(state.rangeCheckReleased, literalState.rangeCheckReleased);
        EXPECT_EQ(state.unexpectedLine, literalState.unexpectedLine);
        // At least 400 of the 4000 rounds must end in converted text, so the two conversions are
        // compared on more than refusals.
        converted += std::holds_alternative<std::string>(expected) ? 1 : 0;
    }
    // The generated texts must reach the writer, not only the refusals.
    EXPECT_GT(converted, 400);
}

}  // namespace
}  // namespace kelo
