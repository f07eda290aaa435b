#include "scale/conversion.h"

#include <cmath>
#include <span>

#include "record/failure.h"
#include "record/numbers.h"
#include "record/record_kind.h"
#include "record/text.h"

namespace kelo {
namespace {

constexpr RecordKind kDispatchOrder[] = {
    RecordKind::Part, RecordKind::Line, RecordKind::Arc, RecordKind::Pin,  RecordKind::No,
    RecordKind::Name, RecordKind::Ref,  RecordKind::Val, RecordKind::Text, RecordKind::Junc,
};

// The per-kind table of the geometry records: range-checked columns, then
// columns scaled and kept at most 255.
struct GeometryColumns {
    std::span<const std::size_t> checked;
    std::span<const std::size_t> capped;
};

constexpr std::size_t kPartChecked[] = {1, 2, 3, 4, 5, 6};
constexpr std::size_t kLineChecked[] = {1, 2, 3, 4};
constexpr std::size_t kLineCapped[] = {7, 8};
constexpr std::size_t kArcChecked[] = {1, 2, 3};
constexpr std::size_t kArcCapped[] = {8, 9};
constexpr std::size_t kPinChecked[] = {1, 2, 3, 4};
constexpr std::size_t kJuncChecked[] = {1, 2};

std::string ScaleGeometry(std::string_view line, const GeometryColumns& columns,
                          ConversionState& state, FieldList* keepFields = nullptr) {
    state.unexpectedLine = false;
    FieldList fields = SplitFields(line);
    for (const std::size_t k : columns.checked) ScaleField(fields, k, true, state);
    for (const std::size_t k : columns.capped) ScaleField(fields, k, false, state);
    for (const std::size_t k : columns.capped) {
        if (StrictNumber(fields[k]) > 255) fields[k] = "255";
    }
    if (keepFields != nullptr) {
        *keepFields = std::move(fields);
        return {};
    }
    return JoinFields(fields);
}

// The pin length rule: the second end point lands at distance L from the
// first along the pin's axis, on the side where it lay.
void ApplyPinLength(FieldList& fields, double length) {
    const auto moved = [length](double from, double to) {
        return to > from ? from + length : from - length;
    };
    if (fields[1] == fields[3]) {
        fields[4] = NumberText(moved(LeadingNumber(fields[2]), LeadingNumber(fields[4])));
    } else if (fields[2] == fields[4]) {
        fields[3] = NumberText(moved(LeadingNumber(fields[1]), LeadingNumber(fields[3])));
    }
}

bool IsBlankLine(std::string_view line) { return TrimBlanks(line).empty(); }

}  // namespace

std::string_view RefusalMessage(ConversionRefusal refusal) {
    return refusal == ConversionRefusal::OutOfRange ? kOutOfRangeMessage : kUnexpectedDataMessage;
}

void CheckRange(std::int32_t value, ConversionState& state) {
    if (!state.rangeCheckReleased && (value > 32767 || value < 0)) state.rangeOk = false;
}

void ScaleField(FieldList& fields, std::size_t index, bool checkRange, ConversionState& state) {
    std::string& field = FieldAt(fields, index);
    const double value = LeadingNumber(field);
    const double scaled = std::floor(value * static_cast<double>(state.scaleFactor) +
                                     static_cast<double>(state.roundingAddend));
    field = NumberText(scaled);
    if (checkRange) CheckRange(ToInt32(scaled), state);
}

std::string ScalePartRecord(std::string_view line, ConversionState& state) {
    return ScaleGeometry(line, {kPartChecked, {}}, state);
}

std::string ScaleLineRecord(std::string_view line, ConversionState& state) {
    return ScaleGeometry(line, {kLineChecked, kLineCapped}, state);
}

std::string ScaleArcRecord(std::string_view line, ConversionState& state) {
    return ScaleGeometry(line, {kArcChecked, kArcCapped}, state);
}

std::string ScalePinRecord(std::string_view line, const ConversionOptions& options,
                           ConversionState& state) {
    FieldList fields;
    (void)ScaleGeometry(line, {kPinChecked, {}}, state, &fields);
    if (options.pinLengthGiven) ApplyPinLength(fields, LeadingNumber(options.pinLengthText));
    return JoinFields(fields);
}

std::string ScaleJuncRecord(std::string_view line, ConversionState& state) {
    return ScaleGeometry(line, {kJuncChecked, {}}, state);
}

std::string ScaleTextRecord(std::string_view line, const ConversionOptions& options,
                            ConversionState& state) {
    state.unexpectedLine = false;
    // Several blanks after the closing quote read like one.
    FieldList fields = DropEmptyFieldsAfterText(SplitFieldsQuotedUnpadded(line));
    ScaleField(fields, 2, true, state);
    ScaleField(fields, 3, true, state);
    const bool freeText = HasRecordKind(line, RecordKind::Text);
    const bool sizeGiven = freeText ? options.freeTextSizeGiven : options.partTextSizeGiven;
    const std::string& sizeText = freeText ? options.freeTextSizeText : options.partTextSizeText;
    std::string& sizeField = FieldAt(fields, 4);
    const double size = sizeGiven ? StrictNumber(sizeText)
                                  : LeadingNumber(sizeField) * static_cast<double>(state.scaleFactor) +
                                        static_cast<double>(state.roundingAddend);
    sizeField = NumberText(std::fabs(std::floor(size)));
    return JoinFields(fields);
}

ConversionOutcome ConvertRecordText(std::string_view text, const ConversionOptions& options,
                                    ConversionState& state) {
    state.rangeOk = true;
    if (text.find('\n') == std::string_view::npos) return ConversionRefusal::UnexpectedData;
    if (options.rangeCheckReleaseRequested) state.rangeCheckReleased = true;

    std::string result;
    result.reserve(text.size() + text.size() / 8 + 16);
    try {
        std::size_t start = 0;
        bool first = true;
        while (start <= text.size()) {
            auto end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            std::string_view line = text.substr(start, end - start);
            start = end + 1;
            if (const auto cr = line.find('\r'); cr != std::string_view::npos) {
                line = line.substr(0, cr);
            }

            std::string converted;
            std::string_view out = line;
            if (const auto kind = FindRecordKind(line, kDispatchOrder)) {
                switch (*kind) {
                    case RecordKind::Part: converted = ScalePartRecord(line, state); break;
                    case RecordKind::Line: converted = ScaleLineRecord(line, state); break;
                    case RecordKind::Arc: converted = ScaleArcRecord(line, state); break;
                    case RecordKind::Pin: converted = ScalePinRecord(line, options, state); break;
                    case RecordKind::Junc: converted = ScaleJuncRecord(line, state); break;
                    default: converted = ScaleTextRecord(line, options, state); break;
                }
                out = converted;
            } else if (HasRecordKind(line, RecordKind::PartEnd) ||
                       HasRecordKind(line, RecordKind::Font)) {
                state.unexpectedLine = false;
            } else if (IsBlankLine(line)) {
                out = {};
                state.unexpectedLine = false;
            } else {
                state.unexpectedLine = true;
            }
            if (!state.rangeOk) return ConversionRefusal::OutOfRange;

            if (!first) result += "\r\n";
            result += out;
            first = false;
        }
    } catch (const StepFailure&) {
        return ConversionRefusal::UnexpectedData;
    }
    if (state.unexpectedLine) return ConversionRefusal::UnexpectedData;
    return result;
}

}  // namespace kelo
