#include "edit/record_lines.h"

#include "record/record_kind.h"

namespace kelo {

void CompactRecordLines(RecordLineList& lines) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == "\n") continue;
        const std::string_view trimmed = TrimBlanks(lines[i]);
        if (trimmed.size() != lines[i].size()) lines[i] = std::string(trimmed);
        if (kept != i) lines[kept] = std::move(lines[i]);
        ++kept;
    }
    lines.resize(kept);
}

bool IsLineOutsideParts(std::string_view line, bool& insidePart) {
    if (HasRecordKind(line, RecordKind::Part)) {
        insidePart = true;
        return false;
    }
    if (HasRecordKind(line, RecordKind::PartEnd)) {
        insidePart = false;
        return false;
    }
    return !insidePart && HasRecordKind(line, RecordKind::Line);
}

}  // namespace kelo
