/*
 * Rewrites the Line records outside part blocks through RewriteLinesOutsideParts, which calls
 * EditLineRecord for each record with a RecordFields it supplies. Solid lines, whose field 6 reads
 * 1, have each end either snapped to the grid or moved by the panel's offsets. Every other record
 * is written back from its trimmed fields.
 */
#include "edit/line_end_point_edit.h"

#include "edit/edit_messages.h"
#include "edit/field_edits.h"
#include "record/numbers.h"

namespace kelo {
namespace {

// One end of the line: its X and Y fields, the converted coordinates, its
// grid flag and offsets.
void MoveEnd(RecordFields& fields, std::size_t xField, std::int32_t x, std::int32_t y, bool grid,
             double dx, double dy) {
    if (grid) {
        // Snapping starts from the rounded integer, not from the field text. For example, "149.5"
        // rounds half to even to 150, which snaps to 200, while snapping 149.5 directly would give
        // 100.
        fields.Set(xField, NumberText(SnapToGrid(x)));
        fields.Set(xField + 1, NumberText(SnapToGrid(y)));
    } else {
        MoveField(fields, xField, dx);
        MoveField(fields, xField + 1, dy);
    }
}

void EditLineRecord(std::string_view line, const LineEndPointValues& values, RecordFields& fields,
                    std::string& out) {
    fields.Read(line);
    // A field reading "1.0" counts as solid, and "1.5" does not.
    if (LeadingNumber(fields.At(6)) == 1.0) {
        // All four coordinates are converted before either end changes. A value beyond 32 bits
        // therefore fails the record even when both ends only move by offsets.
        const std::int32_t x1 = FieldAsInt32(fields, 1);
        const std::int32_t y1 = FieldAsInt32(fields, 2);
        const std::int32_t x2 = FieldAsInt32(fields, 3);
        const std::int32_t y2 = FieldAsInt32(fields, 4);
        MoveEnd(fields, 1, x1, y1, values.startGrid, LeadingNumber(values.startDx),
                LeadingNumber(values.startDy));
        MoveEnd(fields, 3, x2, y2, values.endGrid, LeadingNumber(values.endDx),
                LeadingNumber(values.endDy));
    }
    fields.WriteTo(out);
}

}  // namespace

EditFailure ApplyLineEndPointEdit(RecordLineList& lines, const LineEndPointValues& values) {
    return RewriteLinesOutsideParts(lines, kLineEndPointEditErr, values, EditLineRecord);
}

}  // namespace kelo
