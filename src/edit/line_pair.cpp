/*
 * Finds the two Line records that connect and join work on. The clipboard text is scanned line by
 * line for a Line record. TakeLineRecord cuts one record out of a working copy and keeps the
 * trimmed text after it. FindLinePair takes two records this way, looks for a third, and splits
 * the two at every blank, keeping the first record's text for join.
 */
#include "edit/line_pair.h"

#include "edit/line_operations.h"
#include "record/failure.h"
#include "record/record_kind.h"
#include "record/text.h"

namespace kelo {

namespace {

// Byte offset of the first line that is a Line record, or npos.
std::size_t FindLineRecordStart(std::string_view text) {
    std::size_t start = 0;
    // The `<=` also tests the empty line after a final LF; empty text is tested as one empty line.
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::string_view line = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (HasRecordKind(line, RecordKind::Line)) return start;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return std::string_view::npos;
}

}  // namespace

bool HoldsLineRecord(std::string_view text) {
    return FindLineRecordStart(text) != std::string_view::npos;
}

std::string TakeLineRecord(std::string& rest) {
    const std::size_t start = FindLineRecordStart(rest);
    if (start == std::string::npos) throw StepFailure("no Line record");
    const std::size_t end = rest.find('\n', start);
    if (end == std::string::npos) throw StepFailure("Line record without line feed");
    std::string record(TrimBlanks(std::string_view(rest).substr(start, end - start)));
    // Text before the record is dropped too, so the next search starts after this record.
    rest = std::string(TrimBlanks(std::string_view(rest).substr(end + 1)));
    return record;
}

std::vector<std::string> SplitAtEachBlank(std::string_view record) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t blank = record.find(' ', start);
        // The text after the last blank becomes the last field. A trailing blank gives an empty
        // final field, and "a  b" gives "a", "", "b".
        if (blank == std::string_view::npos) {
            fields.emplace_back(record.substr(start));
            return fields;
        }
        fields.emplace_back(record.substr(start, blank - start));
        start = blank + 1;
    }
}

LinePairSearch FindLinePair(std::string_view clipboardText) {
    LinePairSearch search;
    std::string rest(clipboardText);
    // With fewer than two records, neither pair nor tooMany is set.
    if (!HoldsLineRecord(rest)) return search;
    std::string first = TakeLineRecord(rest);
    if (!HoldsLineRecord(rest)) return search;
    const std::string second = TakeLineRecord(rest);
    // With a third record, pair stays unset, so the caller only shows the message.
    if (HoldsLineRecord(rest)) {
        search.tooMany = true;
        return search;
    }
    LinePair pair;
    pair.first = SplitAtEachBlank(first);
    pair.second = SplitAtEachBlank(second);
    // The first record is moved only after splitting, because the split fields are copies of it.
    pair.firstRecord = std::move(first);
    search.pair = std::move(pair);
    return search;
}

}  // namespace kelo
