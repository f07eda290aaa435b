#pragma once

#include <string>
#include <string_view>

#include "record/fields.h"

namespace kelo {

// The coordinate listing of a record text: one line per listed record, each
// ended by CR LF, as the listing box shows it. A record that fails stops the
// listing silently; the lines before it stay.
[[nodiscard]] std::string ListCoordinates(std::string_view clipboardText);

// Append the listing line (with its CR LF) of one record to `listing`, from
// its fields as views (SplitFieldHead, or SplitTextRecordHead for the text
// kinds); each field is padded as the padded splitters pad it while it is
// written. Each throws StepFailure when the record lacks a field that its
// line reads; `listing` may then hold part of the line.
void ListPinRecord(const FieldHead& fields, std::string& listing);
void ListTextRecord(const FieldHead& fields, std::string& listing);
void ListLineRecord(const FieldHead& fields, std::string& listing);
void ListArcRecord(const FieldHead& fields, std::string& listing);

}  // namespace kelo
