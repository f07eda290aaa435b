#pragma once

#include <string>
#include <string_view>

#include "record/fields.h"

namespace kelo {

// The coordinate listing of a record text: one line per listed record, each
// ended by CR LF, as the listing box shows it. A record that fails stops the
// listing silently; the lines before it stay.
[[nodiscard]] std::string ListCoordinates(std::string_view clipboardText);

// The listing line (with its CR LF) of one record, from its padded field list
// (SplitFieldsPadded, or SplitFieldsQuoted for the text kinds). Each throws
// StepFailure when the record lacks a field that its line reads.
[[nodiscard]] std::string ListPinRecord(const FieldList& fields);
[[nodiscard]] std::string ListTextRecord(const FieldList& fields);
[[nodiscard]] std::string ListLineRecord(const FieldList& fields);
[[nodiscard]] std::string ListArcRecord(FieldList fields);

}  // namespace kelo
