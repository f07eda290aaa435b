#include "edit/listing.h"

#include <algorithm>

#include "record/failure.h"
#include "record/growing_text.h"
#include "record/record_kind.h"
#include "record/text.h"

namespace kelo {

namespace {

// From this line number on, the listing stops at the next record that the
// line limit covers, unless a part has been seen.
constexpr std::size_t kLineLimit = 200;

constexpr std::initializer_list<RecordKind> kListingOrder = {
    RecordKind::Pin, RecordKind::No,  RecordKind::Name, RecordKind::Part, RecordKind::PartEnd,
    RecordKind::Ref, RecordKind::Val, RecordKind::Line, RecordKind::Text, RecordKind::Arc,
};

// Writes the listing line of a record of `kind` (not Part or PartEnd) at
// `out`, which has room for it; returns its end.
char* ListRecord(RecordKind kind, std::string_view line, FieldHead& fields, char* out) {
    switch (kind) {
        case RecordKind::Pin:
            SplitFieldHead(line, fields);
            return ListPinRecord(fields, out);
        case RecordKind::Line:
            SplitFieldHead(line, fields);
            return ListLineRecord(fields, out);
        case RecordKind::Arc:
            SplitFieldHead(line, fields);
            return ListArcRecord(fields, out);
        default:
            SplitTextRecordHead(line, fields);
            return ListTextRecord(fields, out);
    }
}

bool LineLimitApplies(RecordKind kind) {
    return kind == RecordKind::No || kind == RecordKind::Name || kind == RecordKind::Line ||
           kind == RecordKind::Text || kind == RecordKind::Arc;
}

}  // namespace

std::string ListCoordinates(std::string_view clipboardText) {
    // A listing line is about twice as long as its record.
    GrowingText listing(clipboardText.size() * 2 + 64);
    FieldHead fields;
    bool seenPart = false;
    std::size_t number = 0;
    std::size_t start = 0;
    try {
        for (; start <= clipboardText.size(); ++number) {
            std::size_t end = clipboardText.find('\n', start);
            if (end == std::string_view::npos) end = clipboardText.size();
            std::string_view line = TrimBlanks(clipboardText.substr(start, end - start));
            start = end + 1;
            line = line.substr(0, line.find('\r'));

            const auto kind = FindRecordKind(line, kListingOrder);
            if (!kind) continue;
            if (*kind == RecordKind::Part) {
                listing.Put("Part\r\n");
                seenPart = true;
            } else if (*kind == RecordKind::PartEnd) {
                listing.Put("PartEnd\r\n");
                if (number >= kLineLimit) break;
            } else {
                // A line is taken into the listing only once it is complete:
                // a record that fails adds nothing.
                char* const out = listing.RoomFor(line.size() + kListingLineRoom);
                listing.Done(ListRecord(*kind, line, fields, out));
                if (LineLimitApplies(*kind) && number >= kLineLimit && !seenPart) break;
            }
        }
    } catch (const StepFailure&) {
        // A record that cannot be listed ends the listing silently.
    }
    return listing.Take();
}

}  // namespace kelo
