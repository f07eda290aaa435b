#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

namespace kelo {

enum class RecordKind { Part, PartEnd, Line, Arc, Pin, Junc, No, Name, Ref, Val, Text, Font };

// The keyword text that marks a kind: "Part ", "PartEnd", "Line ", ...
// (every keyword text but "PartEnd" ends with its blank).
[[nodiscard]] std::string_view KeywordText(RecordKind kind);

// True when the line, after its leading blanks, begins with the kind's keyword
// text. Text inside a quoted field therefore never decides a line's kind.
[[nodiscard]] bool HasRecordKind(std::string_view line, RecordKind kind);

// The kind whose keyword text the line begins with (after leading blanks), or
// nothing. No keyword text begins another, so a line has at most one.
[[nodiscard]] std::optional<RecordKind> LeadingRecordKind(std::string_view line);

// The line's kind (see LeadingRecordKind) when it is one of `kinds`, or
// nothing. A line has at most one kind, so the order of `kinds` is free.
[[nodiscard]] std::optional<RecordKind> FindRecordKind(std::string_view line,
                                                       std::span<const RecordKind> kinds);
[[nodiscard]] std::optional<RecordKind> FindRecordKind(std::string_view line,
                                                       std::initializer_list<RecordKind> kinds);

// No, Name, Ref, Val and Text: the kinds that carry a quoted text as field 1.
[[nodiscard]] bool IsTextKind(RecordKind kind);

}  // namespace kelo
