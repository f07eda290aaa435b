#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kelo {

// A record line cut into fields; index 0 holds the keyword.
using FieldList = std::vector<std::string>;

// Fields as views into the line they were cut from: the allocation-free form
// that the conversion uses on large texts.
using FieldViews = std::vector<std::string_view>;

// Fields without blanks: runs of blanks separate, blanks at the ends vanish.
// An empty line or a line of blanks gives one empty field.
[[nodiscard]] FieldList SplitFields(std::string_view line);

// As SplitFields, every field but the last right-aligned with blanks to its
// padding width (5 for up to 4 characters, n + 1 for n >= 5).
[[nodiscard]] FieldList SplitFieldsPadded(std::string_view line);

// A text-kind line: field 0 is the text before the first double quote
// (trimmed), field 1 runs from the first to the last double quote, the rest
// starts one character after the closing quote and is split at blanks; a
// blank right after that skipped character gives one empty field. Throws
// StepFailure when the line holds no double quote.
[[nodiscard]] FieldList SplitFieldsQuotedUnpadded(std::string_view line);

// As SplitFieldsQuotedUnpadded with field 0 and every field after the quoted
// text but the last padded (an empty field becomes five blanks).
[[nodiscard]] FieldList SplitFieldsQuoted(std::string_view line);

// The pieces of a text-kind line that its splitters number: the text before
// the first double quote (trimmed), the quoted text from the first to the
// last double quote, and the rest, which starts one character after the
// closing quote, whatever that character is. Throws StepFailure when the
// line holds no double quote.
struct TextRecordParts {
    std::string_view keyword;
    std::string_view quoted;
    std::string_view rest;
};
[[nodiscard]] TextRecordParts SplitTextRecordParts(std::string_view line);

// SplitFields as views into `line`, written to `views` (cleared first).
void SplitFieldViews(std::string_view line, FieldViews& views);

// DropEmptyFieldsAfterText(SplitFieldsQuotedUnpadded(line)) as views into
// `line`, written to `views` (cleared first). Throws StepFailure when the
// line holds no double quote.
void SplitTextRecordViews(std::string_view line, FieldViews& views);

// The first fields of a line as views, and the rest of the line that holds the
// further ones: what a routine needs that reads or rewrites only the first
// few fields of a record of any width, without a list of all its fields.
struct FieldHead {
    static constexpr std::size_t kCapacity = 12;
    std::array<std::string_view, kCapacity> fields{};
    std::size_t count = 0;
    // The fields after the first kCapacity, blank-separated, trimmed of
    // blanks; empty when the line has no more fields.
    std::string_view rest;

    [[nodiscard]] bool Has(std::size_t index) const { return index < count; }
    // Field `index`; throws StepFailure when the line has no such field.
    [[nodiscard]] std::string_view At(std::size_t index) const {
        if (index >= count) ThrowMissingField();
        return fields[index];
    }

  private:
    [[noreturn]] static void ThrowMissingField();
};

// The head of SplitFields(line): its first kCapacity fields and the rest.
void SplitFieldHead(std::string_view line, FieldHead& head);

// The head of SplitTextRecordViews(line). Throws StepFailure when the line
// holds no double quote.
void SplitTextRecordHead(std::string_view line, FieldHead& head);

// Appends the fields of `text` (blank-separated, trimmed of blanks) joined
// with single blanks: the rest of a FieldHead as JoinFields writes it.
void AppendSingleBlanked(std::string& out, std::string_view text);

// The fields joined with exactly one blank between neighbours.
[[nodiscard]] std::string JoinFields(const FieldList& fields);

// Every field trimmed of blanks, then joined: how the edits write back a line
// that they split with a padded splitter.
[[nodiscard]] std::string JoinTrimmedFields(const FieldList& fields);

// The padding width of a field of `characters` characters.
[[nodiscard]] std::size_t PaddingWidth(std::size_t characters);

// Field `index` of the list; throws StepFailure when the list is shorter.
[[nodiscard]] const std::string& FieldAt(const FieldList& fields, std::size_t index);
[[nodiscard]] std::string& FieldAt(FieldList& fields, std::size_t index);

// A text-kind field list with the empty (or blank-only) fields after field 1
// dropped, so that a record written with several blanks after its closing
// quote numbers its later fields like the same record with single blanks.
[[nodiscard]] FieldList DropEmptyFieldsAfterText(FieldList fields);

}  // namespace kelo
