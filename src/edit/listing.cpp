#include "edit/listing.h"

#include "record/failure.h"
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

// Appends the listing line of a record of `kind` (not Part or PartEnd).
void ListRecord(RecordKind kind, std::string_view line, FieldHead& fields, std::string& listing) {
    switch (kind) {
        case RecordKind::Pin:
            SplitFieldHead(line, fields);
            return ListPinRecord(fields, listing);
        case RecordKind::Line:
            SplitFieldHead(line, fields);
            return ListLineRecord(fields, listing);
        case RecordKind::Arc:
            SplitFieldHead(line, fields);
            return ListArcRecord(fields, listing);
        default:
            SplitTextRecordHead(line, fields);
            return ListTextRecord(fields, listing);
    }
}

bool LineLimitApplies(RecordKind kind) {
    return kind == RecordKind::No || kind == RecordKind::Name || kind == RecordKind::Line ||
           kind == RecordKind::Text || kind == RecordKind::Arc;
}

}  // namespace

std::string ListCoordinates(std::string_view clipboardText) {
    std::string listing;
    FieldHead fields;
    std::size_t complete = 0;  // the size of the listing's complete lines
    bool seenPart = false;
    std::size_t number = 0;
    std::size_t start = 0;
    try {
        for (; start <= clipboardText.size(); ++number) {
            complete = listing.size();
            std::size_t end = clipboardText.find('\n', start);
            if (end == std::string_view::npos) end = clipboardText.size();
            std::string_view line = TrimBlanks(clipboardText.substr(start, end - start));
            start = end + 1;
            line = line.substr(0, line.find('\r'));

            const auto kind = FindRecordKind(line, kListingOrder);
            if (!kind) continue;
            if (*kind == RecordKind::Part) {
                listing += "Part\r\n";
                seenPart = true;
            } else if (*kind == RecordKind::PartEnd) {
                listing += "PartEnd\r\n";
                if (number >= kLineLimit) break;
            } else {
                ListRecord(*kind, line, fields, listing);
                if (LineLimitApplies(*kind) && number >= kLineLimit && !seenPart) break;
            }
        }
    } catch (const StepFailure&) {
        // A record that cannot be listed ends the listing silently, and adds
        // nothing of its line.
        listing.resize(complete);
    }
    return listing;
}

}  // namespace kelo
