#include "scale/conversion.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "record/failure.h"
#include "record/fields.h"
#include "record/growing_text.h"
#include "record/numbers.h"
#include "record/record_kind.h"
#include "record/text.h"

namespace kelo {
namespace {

// What a scaling routine does to the fields of its record: bit k of a mask
// stands for field k.
struct RoutineColumns {
    std::uint32_t checked = 0;  // scaled and range-checked
    std::uint32_t capped = 0;   // scaled, then kept at most 255
    std::uint32_t sized = 0;    // the text size
    std::size_t lastRead = 0;   // the highest field read: a shorter record fails
};

constexpr std::uint32_t Fields(std::initializer_list<std::size_t> indices) {
    std::uint32_t mask = 0;
    for (const std::size_t k : indices) mask |= std::uint32_t{1} << k;
    return mask;
}

constexpr RoutineColumns kPartColumns{Fields({1, 2, 3, 4, 5, 6}), 0, 0, 6};
constexpr RoutineColumns kLineColumns{Fields({1, 2, 3, 4}), Fields({7, 8}), 0, 8};
constexpr RoutineColumns kArcColumns{Fields({1, 2, 3}), Fields({8, 9}), 0, 9};
constexpr RoutineColumns kPinColumns{Fields({1, 2, 3, 4}), 0, 0, 4};
constexpr RoutineColumns kJuncColumns{Fields({1, 2}), 0, 0, 2};
constexpr RoutineColumns kTextColumns{Fields({2, 3}), 0, Fields({4}), 4};

// A bound on the fields that one routine rewrites (Part's six are the most),
// each of which may grow to kNumberTextRoom bytes.
constexpr std::size_t kMostRewrittenFields = 10;
constexpr std::size_t RewrittenFields(const RoutineColumns& columns) {
    return static_cast<std::size_t>(
        std::popcount(columns.checked | columns.capped | columns.sized));
}
static_assert(std::max({RewrittenFields(kPartColumns), RewrittenFields(kLineColumns),
                        RewrittenFields(kArcColumns), RewrittenFields(kPinColumns),
                        RewrittenFields(kJuncColumns), RewrittenFields(kTextColumns)}) <=
              kMostRewrittenFields);

// The most bytes a record's line grows by: its rewritten numbers.
constexpr std::size_t kRewrittenRoom = kMostRewrittenFields * kNumberTextRoom;

// The conversion's arithmetic on single fields, each written as it is scaled.
class FieldScaler {
  public:
    FieldScaler(const ConversionOptions& options, ConversionState& state)
        : options_(options),
          state_(state),
          factor_(static_cast<double>(state.scaleFactor)),
          addend_(static_cast<double>(state.roundingAddend)),
          pinLength_(options.pinLengthGiven ? LeadingNumber(options.pinLengthText) : 0.0) {}

    [[nodiscard]] bool PinLengthGiven() const { return options_.pinLengthGiven; }
    [[nodiscard]] double PinLength() const { return pinLength_; }

    // ScaleField with the range check of a field that reads as `read`; the
    // scaled value is also kept in `value`.
    char* PutChecked(char* out, double read, double& value) {
        value = Scaled(read);
        // A whole value: the 32-bit conversion only checks its range.
        if (!(value >= -2147483648.0 && value <= 2147483647.0)) throw StepFailure("overflow");
        const auto whole = static_cast<std::int32_t>(value);
        CheckRange(whole, state_);
        return PutWholeNumber(out, whole);
    }

    // ScaleField without the range check, then kept at most 255.
    char* PutCapped(char* out, double read) const {
        const double value = Scaled(read);
        return PutWhole(out, value > 255 ? 255.0 : value);
    }

    // The size of a text record: the size box's number when the size is
    // given, otherwise the size scaled; never negative.
    char* PutSize(char* out, double read, bool freeText) const {
        const bool given = freeText ? options_.freeTextSizeGiven : options_.partTextSizeGiven;
        const double size =
            given ? StrictNumber(freeText ? options_.freeTextSizeText : options_.partTextSizeText)
                  : read * factor_ + addend_;
        return PutWhole(out, std::fabs(std::floor(size)));
    }

  private:
    // PutNumberText of a whole value, the common magnitudes inline.
    static char* PutWhole(char* out, double whole) {
        if (std::fabs(whole) < 1e15) return PutWholeNumber(out, static_cast<long long>(whole));
        return PutNumberText(out, whole);
    }

    // floor(value * scaleFactor + roundingAddend); throws when the result
    // cannot be written.
    [[nodiscard]] double Scaled(double read) const {
        const double scaled = std::floor(read * factor_ + addend_);
        if (!std::isfinite(scaled)) throw StepFailure("number cannot be written");
        return scaled;
    }

    const ConversionOptions& options_;
    ConversionState& state_;
    double factor_;
    double addend_;
    double pinLength_;
};

char* PutBytes(char* out, std::string_view bytes) {
    std::memcpy(out, bytes.data(), bytes.size());
    return out + bytes.size();
}

// The pin length rule, once the end points (fields 1 to 4) are scaled and
// written: the second end point lands at distance L from the first along the
// pin's axis, on the side where it lay. The end points are whole 32-bit
// values, so equal texts are equal values. Fields 3 and 4 are written again
// from `secondEnd`, where field 3 begins.
char* PutPinLength(char* secondEnd, const std::array<double, 5>& points, double length) {
    const auto moved = [length](double from, double to) {
        return to > from ? from + length : from - length;
    };
    double x2 = points[3];
    double y2 = points[4];
    if (points[1] == points[3]) {
        y2 = moved(points[2], points[4]);
    } else if (points[2] == points[4]) {
        x2 = moved(points[1], points[3]);
    }
    char* out = PutNumberText(secondEnd, x2);
    *out++ = kBlank;
    return PutNumberText(out, y2);
}

// The next field of a record, found a word at a time, with its value when it
// is a plain run of up to eight digits (the common field).
class FieldReader {
  public:
    // The fields of `text`; the bytes up to `readable` may be read.
    FieldReader(std::string_view text, const char* readable)
        : p_(text.data()), end_(text.data() + text.size()), readable_(readable) {}

    // Moves to the next field; false after the last one.
    bool Next() {
        while (p_ != end_ && *p_ == kBlank) ++p_;
        if (p_ == end_) return false;
        const char* const start = p_;
        plain_ = false;
        if (readable_ - start >= 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, start, sizeof word);
            const std::uint64_t blanks = ByteMarks(word, kBlank);
            const auto length = static_cast<std::size_t>(std::min<std::ptrdiff_t>(
                blanks == 0 ? 8 : std::countr_zero(blanks) / 8, end_ - start));
            const std::uint64_t others = NonDigitMarks(word);
            const auto digits =
                static_cast<std::size_t>(others == 0 ? 8 : std::countr_zero(others) / 8);
            p_ = start + length;
            if (length < 8 || p_ == end_ || *p_ == kBlank) {
                if (digits >= length) {
                    plain_ = true;
                    number_ = static_cast<double>(DigitsValue(word, length));
                }
                field_ = std::string_view(start, length);
                return true;
            }
        }
        while (p_ != end_ && *p_ != kBlank) ++p_;
        field_ = std::string_view(start, static_cast<std::size_t>(p_ - start));
        return true;
    }

    [[nodiscard]] std::string_view Field() const { return field_; }
    // LeadingNumber of the field.
    [[nodiscard]] double Number() const { return plain_ ? number_ : LeadingNumber(field_); }

  private:
    const char* p_;
    const char* end_;
    const char* readable_;
    std::string_view field_;
    double number_ = 0;
    bool plain_ = false;
};

// Writes the blank-separated fields of `text`, numbered from `index`, each
// after one blank, the routine's fields rewritten as they are met: one pass
// that splits, scales and joins. With the pin length given, fields 3 and 4
// are written again by the pin length rule once field 4 is known. Throws
// StepFailure when the record has no field `columns.lastRead`.
char* PutFields(char* out, std::string_view text, const char* readable, std::size_t index,
                const RoutineColumns& columns, FieldScaler& scaler, bool freeText = false,
                bool pinRule = false) {
    FieldReader fields(text, readable);
    std::array<double, 5> points{};  // the pin's end points, fields 1 to 4
    char* pinSecondEnd = nullptr;    // where field 3 was written
    while (fields.Next()) {
        *out++ = kBlank;
        const std::uint32_t bit = index < 32 ? std::uint32_t{1} << index : 0;
        if ((columns.checked & bit) != 0) {
            if (index == 3) pinSecondEnd = out;
            double value = 0;
            out = scaler.PutChecked(out, fields.Number(), value);
            if (index < points.size()) points[index] = value;
            if (pinRule && index == 4) out = PutPinLength(pinSecondEnd, points, scaler.PinLength());
        } else if ((columns.capped & bit) != 0) {
            out = scaler.PutCapped(out, fields.Number());
        } else if ((columns.sized & bit) != 0) {
            out = scaler.PutSize(out, fields.Number(), freeText);
        } else {
            out = PutBytes(out, fields.Field());
        }
        ++index;
    }
    if (index <= columns.lastRead) throw StepFailure("missing field");
    return out;
}

// A geometry record: its keyword, then its fields as the routine rewrites them.
char* PutGeometry(char* out, std::string_view line, const char* readable, RecordKind kind,
                  const RoutineColumns& columns, FieldScaler& scaler, ConversionState& state) {
    state.unexpectedLine = false;
    // The line begins with the keyword text (its blank included) after its
    // leading blanks.
    const std::string_view keyword = KeywordText(kind);
    const std::size_t fieldsStart = line.find_first_not_of(kBlank) + keyword.size();
    out = PutBytes(out, keyword.substr(0, keyword.size() - 1));
    return PutFields(out, line.substr(fieldsStart), readable, 1, columns, scaler, false,
                     kind == RecordKind::Pin && scaler.PinLengthGiven());
}

// A text record. Several blanks after the closing quote read like one. Free
// Text records take their size choice from the frame "テキスト", the other
// text kinds from the frame "部品文字".
char* PutText(char* out, std::string_view line, const char* readable, RecordKind kind,
              FieldScaler& scaler, ConversionState& state) {
    state.unexpectedLine = false;
    const TextRecordParts parts = SplitTextRecordParts(line);
    out = PutBytes(out, parts.keyword);
    *out++ = kBlank;
    out = PutBytes(out, parts.quoted);
    return PutFields(out, parts.rest, readable, 2, kTextColumns, scaler, kind == RecordKind::Text);
}

// A line of a known kind by its routine; PartEnd and Font lines unchanged.
char* PutRecord(char* out, std::string_view line, const char* readable, RecordKind kind,
                FieldScaler& scaler, ConversionState& state) {
    switch (kind) {
        case RecordKind::Part:
            return PutGeometry(out, line, readable, kind, kPartColumns, scaler, state);
        case RecordKind::Line:
            return PutGeometry(out, line, readable, kind, kLineColumns, scaler, state);
        case RecordKind::Arc:
            return PutGeometry(out, line, readable, kind, kArcColumns, scaler, state);
        case RecordKind::Pin:
            return PutGeometry(out, line, readable, kind, kPinColumns, scaler, state);
        case RecordKind::Junc:
            return PutGeometry(out, line, readable, kind, kJuncColumns, scaler, state);
        case RecordKind::PartEnd:
        case RecordKind::Font:
            state.unexpectedLine = false;
            return PutBytes(out, line);
        default:
            return PutText(out, line, readable, kind, scaler, state);
    }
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

    // Each record gets room for its line, a line end and the most that its
    // rewritten numbers can add.
    GrowingText result(text.size() + text.size() / 8 + 16);
    FieldScaler scaler(options, state);
    // Fields are read a word at a time, never beyond the text.
    const char* const readable = text.data() + text.size();
    try {
        std::size_t start = 0;
        bool first = true;
        while (start <= text.size()) {
            const char* const lf = static_cast<const char*>(
                std::memchr(text.data() + start, '\n', text.size() - start));
            const std::size_t end =
                lf == nullptr ? text.size() : static_cast<std::size_t>(lf - text.data());
            std::string_view line = text.substr(start, end - start);
            start = end + 1;
            if (const void* cr = std::memchr(line.data(), '\r', line.size())) {
                line = line.substr(
                    0, static_cast<std::size_t>(static_cast<const char*>(cr) - line.data()));
            }

            char* out = result.RoomFor(line.size() + 2 + kRewrittenRoom);
            if (!first) {
                *out++ = '\r';
                *out++ = '\n';
            }
            first = false;
            if (const auto kind = LeadingRecordKind(line)) {
                out = PutRecord(out, line, readable, *kind, scaler, state);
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
