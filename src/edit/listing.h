#pragma once

#include <string>
#include <string_view>

#include "record/fields.h"

namespace kelo {

// The coordinate listing of a record text: one line per listed record, each
// ended by CR LF, as the listing box shows it. A record that fails stops the
// listing silently; the lines before it stay.
[[nodiscard]] std::string ListCoordinates(std::string_view clipboardText);

// The most bytes by which a listing line is longer than its record's line:
// its labels and names, the padding of at most six fields, its CR LF.
inline constexpr std::size_t kListingLineRoom = 256;

// Each writes the listing line (with its CR LF) of one record at `out`, which
// has room for the record line's length plus kListingLineRoom bytes, from its
// fields as views (SplitFieldHead, or SplitTextRecordHead for the text kinds),
// and returns the end of what it wrote. Each field is padded as the padded
// splitters pad it while it is written. Each throws StepFailure when the
// record lacks a field that its line reads; `out` may then hold part of the
// line.
[[nodiscard]] char* ListPinRecord(const FieldHead& fields, char* out);
[[nodiscard]] char* ListTextRecord(const FieldHead& fields, char* out);
[[nodiscard]] char* ListLineRecord(const FieldHead& fields, char* out);
[[nodiscard]] char* ListArcRecord(const FieldHead& fields, char* out);

}  // namespace kelo
