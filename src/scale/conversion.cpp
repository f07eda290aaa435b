#include "scale/conversion.h"

#include <algorithm>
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

// The scaled value of a field: floor(value * scaleFactor + roundingAddend);
// throws when the result cannot be written.
double ScaledValue(std::string_view field, const ConversionState& state) {
    const double scaled = std::floor(LeadingNumber(field) * static_cast<double>(state.scaleFactor) +
                                     static_cast<double>(state.roundingAddend));
    if (!std::isfinite(scaled)) throw StepFailure("number cannot be written");
    return scaled;
}

void ScaleCheckedColumns(const FieldHead& head, std::span<const std::size_t> columns,
                         Rewrites& rewrites, ConversionState& state) {
    for (const std::size_t k : columns) {
        const double scaled = ScaledValue(head.At(k), state);
        CheckRange(ToInt32(scaled), state);
        rewrites.Set(k, scaled);
    }
}

void ScaleCappedColumns(const FieldHead& head, std::span<const std::size_t> columns,
                        Rewrites& rewrites, const ConversionState& state) {
    for (const std::size_t k : columns) {
        const double scaled = ScaledValue(head.At(k), state);
        rewrites.Set(k, scaled > 255 ? 255.0 : scaled);
    }
}

// The converted text, written through a pointer into a buffer that grows
// only between records: each record gets room for its line, a line end and
// the most that its rewritten numbers can add.
class TextBuffer {
  public:
    explicit TextBuffer(std::size_t expected) { text_.resize(expected); }

    [[nodiscard]] char* RoomFor(std::string_view line) {
        const std::size_t room = line.size() + 2 + (Rewrites::kMaxIndex + 1) * kNumberTextRoom;
        if (text_.size() - used_ < room) text_.resize(std::max(text_.size() * 2, used_ + room));
        return text_.data() + used_;
    }
    void Done(const char* end) { used_ = static_cast<std::size_t>(end - text_.data()); }
    [[nodiscard]] std::string Take() {
        text_.resize(used_);
        return std::move(text_);
    }

  private:
    std::string text_;
    std::size_t used_ = 0;
};

char* PutBytes(char* out, std::string_view bytes) {
    for (const char c : bytes) *out++ = c;
    return out;
}

// The fields joined with single blanks, rewritten ones in their new form.
char* PutFields(char* out, const FieldHead& head, const Rewrites& rewrites) {
    for (std::size_t i = 0; i < head.count; ++i) {
        if (i != 0) *out++ = kBlank;
        out = rewrites.IsSet(i) ? PutNumberText(out, rewrites.Value(i))
                                : PutBytes(out, head.fields[i]);
    }
    if (!head.rest.empty()) {
        *out++ = kBlank;
        // The rest is trimmed: each run of blanks in it becomes one blank.
        const std::string_view rest = head.rest;
        for (std::size_t i = 0; i < rest.size(); ++i) {
            if (rest[i] == kBlank && rest[i - 1] == kBlank) continue;
            *out++ = rest[i];
        }
    }
    return out;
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

char* PutGeometry(char* out, std::string_view line, const GeometryColumns& columns,
                  ConversionState& state, FieldHead& head,
                  const ConversionOptions* pinOptions = nullptr) {
    state.unexpectedLine = false;
    SplitFieldHead(line, head);
    Rewrites rewrites;
    ScaleCheckedColumns(head, columns.checked, rewrites, state);
    ScaleCappedColumns(head, columns.capped, rewrites, state);
    if (pinOptions != nullptr && pinOptions->pinLengthGiven) {
        ApplyPinLength(rewrites, LeadingNumber(pinOptions->pinLengthText));
    }
    return PutFields(out, head, rewrites);
}

// Free Text records take their size choice from the frame "テキスト", the
// other text kinds from the frame "部品文字".
char* PutText(char* out, std::string_view line, const ConversionOptions& options,
              ConversionState& state, FieldHead& head) {
    state.unexpectedLine = false;
    // Several blanks after the closing quote read like one.
    SplitTextRecordHead(line, head);
    Rewrites rewrites;
    ScaleCheckedColumns(head, kTextChecked, rewrites, state);
    const std::string_view sizeField = head.At(4);
    const bool freeText = HasRecordKind(line, RecordKind::Text);
    const bool sizeGiven = freeText ? options.freeTextSizeGiven : options.partTextSizeGiven;
    const std::string& sizeText = freeText ? options.freeTextSizeText : options.partTextSizeText;
    const double size = sizeGiven
                            ? StrictNumber(sizeText)
                            : LeadingNumber(sizeField) * static_cast<double>(state.scaleFactor) +
                                  static_cast<double>(state.roundingAddend);
    rewrites.Set(4, std::fabs(std::floor(size)));
    return PutFields(out, head, rewrites);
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

    TextBuffer result(text.size() + text.size() / 8 + 16);
    FieldHead head;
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

            char* out = result.RoomFor(line);
            if (!first) {
                *out++ = '\r';
                *out++ = '\n';
            }
            first = false;
            if (const auto kind = FindRecordKind(line, kDispatchOrder)) {
                switch (*kind) {
                    case RecordKind::Part:
                        out = PutGeometry(out, line, {kPartChecked, {}}, state, head);
                        break;
                    case RecordKind::Line:
                        out = PutGeometry(out, line, {kLineChecked, kLineCapped}, state, head);
                        break;
                    case RecordKind::Arc:
                        out = PutGeometry(out, line, {kArcChecked, kArcCapped}, state, head);
                        break;
                    case RecordKind::Pin:
                        out = PutGeometry(out, line, {kPinChecked, {}}, state, head, &options);
                        break;
                    case RecordKind::Junc:
                        out = PutGeometry(out, line, {kJuncChecked, {}}, state, head);
                        break;
                    default:
                        out = PutText(out, line, options, state, head);
                        break;
                }
            } else if (HasRecordKind(line, RecordKind::PartEnd) ||
                       HasRecordKind(line, RecordKind::Font)) {
                out = PutBytes(out, line);
                state.unexpectedLine = false;
            } else if (IsBlankLine(line)) {
                state.unexpectedLine = false;
            } else {
                out = PutBytes(out, line);
                state.unexpectedLine = true;
            }
            result.Done(out);
            if (!state.rangeOk) return ConversionRefusal::OutOfRange;
        }
    } catch (const StepFailure&) {
        return ConversionRefusal::UnexpectedData;
    }
    if (state.unexpectedLine) return ConversionRefusal::UnexpectedData;
    return result.Take();
}

}  // namespace kelo
