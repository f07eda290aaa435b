#include "scale/conversion.h"

#include <array>
#include <cmath>
#include <span>

#include "record/failure.h"
#include "record/fields.h"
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
constexpr std::size_t kTextChecked[] = {2, 3};

// The fields a routine rewrote, by field index, with their new values. The
// line is written once at the end, from the views and these values.
class Rewrites {
  public:
    static constexpr std::size_t kMaxIndex = 9;

    void Set(std::size_t index, double value) {
        value_[index] = value;
        set_[index] = true;
    }
    [[nodiscard]] double Value(std::size_t index) const { return value_[index]; }
    [[nodiscard]] bool IsSet(std::size_t index) const { return index <= kMaxIndex && set_[index]; }

  private:
    std::array<double, kMaxIndex + 1> value_{};
    std::array<bool, kMaxIndex + 1> set_{};
};

void RequireField(const FieldViews& views, std::size_t index) {
    if (views.size() <= index) throw StepFailure("missing field");
}

// The scaled value of a field: floor(value * scaleFactor + roundingAddend);
// throws when the result cannot be written.
double ScaledValue(std::string_view field, const ConversionState& state) {
    const double scaled = std::floor(LeadingNumber(field) * static_cast<double>(state.scaleFactor) +
                                     static_cast<double>(state.roundingAddend));
    if (!std::isfinite(scaled)) throw StepFailure("number cannot be written");
    return scaled;
}

void ScaleCheckedColumns(const FieldViews& views, std::span<const std::size_t> columns,
                         Rewrites& rewrites, ConversionState& state) {
    for (const std::size_t k : columns) {
        RequireField(views, k);
        const double scaled = ScaledValue(views[k], state);
        CheckRange(ToInt32(scaled), state);
        rewrites.Set(k, scaled);
    }
}

void ScaleCappedColumns(const FieldViews& views, std::span<const std::size_t> columns,
                        Rewrites& rewrites, const ConversionState& state) {
    for (const std::size_t k : columns) {
        RequireField(views, k);
        const double scaled = ScaledValue(views[k], state);
        rewrites.Set(k, scaled > 255 ? 255.0 : scaled);
    }
}

// The fields joined with single blanks, rewritten ones in their new form.
void AppendFields(std::string& out, const FieldViews& views, const Rewrites& rewrites) {
    for (std::size_t i = 0; i < views.size(); ++i) {
        if (i != 0) out += kBlank;
        if (rewrites.IsSet(i)) {
            AppendNumberText(out, rewrites.Value(i));
        } else {
            out += views[i];
        }
    }
}

// The pin length rule: the second end point lands at distance L from the
// first along the pin's axis, on the side where it lay. The end points are
// whole 32-bit values here, so equal texts are equal values.
void ApplyPinLength(Rewrites& rewrites, double length) {
    const auto moved = [length](double from, double to) {
        return to > from ? from + length : from - length;
    };
    if (rewrites.Value(1) == rewrites.Value(3)) {
        rewrites.Set(4, moved(rewrites.Value(2), rewrites.Value(4)));
    } else if (rewrites.Value(2) == rewrites.Value(4)) {
        rewrites.Set(3, moved(rewrites.Value(1), rewrites.Value(3)));
    }
}

void AppendGeometry(std::string& out, std::string_view line, const GeometryColumns& columns,
                    ConversionState& state, FieldViews& views,
                    const ConversionOptions* pinOptions = nullptr) {
    state.unexpectedLine = false;
    SplitFieldViews(line, views);
    Rewrites rewrites;
    ScaleCheckedColumns(views, columns.checked, rewrites, state);
    ScaleCappedColumns(views, columns.capped, rewrites, state);
    if (pinOptions != nullptr && pinOptions->pinLengthGiven) {
        ApplyPinLength(rewrites, LeadingNumber(pinOptions->pinLengthText));
    }
    AppendFields(out, views, rewrites);
}

// Free Text records take their size choice from the frame "テキスト", the
// other text kinds from the frame "部品文字".
void AppendText(std::string& out, std::string_view line, const ConversionOptions& options,
                ConversionState& state, FieldViews& views) {
    state.unexpectedLine = false;
    // Several blanks after the closing quote read like one.
    SplitTextRecordViews(line, views);
    Rewrites rewrites;
    ScaleCheckedColumns(views, kTextChecked, rewrites, state);
    RequireField(views, 4);
    const bool freeText = HasRecordKind(line, RecordKind::Text);
    const bool sizeGiven = freeText ? options.freeTextSizeGiven : options.partTextSizeGiven;
    const std::string& sizeText = freeText ? options.freeTextSizeText : options.partTextSizeText;
    const double size = sizeGiven
                            ? StrictNumber(sizeText)
                            : LeadingNumber(views[4]) * static_cast<double>(state.scaleFactor) +
                                  static_cast<double>(state.roundingAddend);
    rewrites.Set(4, std::fabs(std::floor(size)));
    AppendFields(out, views, rewrites);
}

bool IsBlankLine(std::string_view line) {
    return TrimBlanks(line).empty();
}

}  // namespace

std::string_view RefusalMessage(ConversionRefusal refusal) {
    return refusal == ConversionRefusal::OutOfRange ? kOutOfRangeMessage : kUnexpectedDataMessage;
}

void CheckRange(std::int32_t value, ConversionState& state) {
    if (!state.rangeCheckReleased && (value > 32767 || value < 0)) state.rangeOk = false;
}

ConversionOutcome ConvertRecordText(std::string_view text, const ConversionOptions& options,
                                    ConversionState& state) {
    state.rangeOk = true;
    if (text.find('\n') == std::string_view::npos) return ConversionRefusal::UnexpectedData;
    if (options.rangeCheckReleaseRequested) state.rangeCheckReleased = true;

    std::string result;
    result.reserve(text.size() + text.size() / 8 + 16);
    FieldViews views;
    views.reserve(16);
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

            if (!first) result += "\r\n";
            first = false;
            if (const auto kind = FindRecordKind(line, kDispatchOrder)) {
                switch (*kind) {
                    case RecordKind::Part:
                        AppendGeometry(result, line, {kPartChecked, {}}, state, views);
                        break;
                    case RecordKind::Line:
                        AppendGeometry(result, line, {kLineChecked, kLineCapped}, state, views);
                        break;
                    case RecordKind::Arc:
                        AppendGeometry(result, line, {kArcChecked, kArcCapped}, state, views);
                        break;
                    case RecordKind::Pin:
                        AppendGeometry(result, line, {kPinChecked, {}}, state, views, &options);
                        break;
                    case RecordKind::Junc:
                        AppendGeometry(result, line, {kJuncChecked, {}}, state, views);
                        break;
                    default:
                        AppendText(result, line, options, state, views);
                        break;
                }
            } else if (HasRecordKind(line, RecordKind::PartEnd) ||
                       HasRecordKind(line, RecordKind::Font)) {
                result += line;
                state.unexpectedLine = false;
            } else if (IsBlankLine(line)) {
                state.unexpectedLine = false;
            } else {
                result += line;
                state.unexpectedLine = true;
            }
            if (!state.rangeOk) return ConversionRefusal::OutOfRange;
        }
    } catch (const StepFailure&) {
        return ConversionRefusal::UnexpectedData;
    }
    if (state.unexpectedLine) return ConversionRefusal::UnexpectedData;
    return result;
}

}  // namespace kelo
