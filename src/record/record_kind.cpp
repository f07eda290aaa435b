#include "record/record_kind.h"

#include "record/text.h"

namespace kelo {

std::string_view KeywordText(RecordKind kind) {
    switch (kind) {
        case RecordKind::Part:
            return "Part ";
        case RecordKind::PartEnd:
            return "PartEnd";
        case RecordKind::Line:
            return "Line ";
        case RecordKind::Arc:
            return "Arc ";
        case RecordKind::Pin:
            return "Pin ";
        case RecordKind::Junc:
            return "Junc ";
        case RecordKind::No:
            return "No ";
        case RecordKind::Name:
            return "Name ";
        case RecordKind::Ref:
            return "Ref ";
        case RecordKind::Val:
            return "Val ";
        case RecordKind::Text:
            return "Text ";
        case RecordKind::Font:
            return "Font ";
    }
    return {};
}

bool HasRecordKind(std::string_view line, RecordKind kind) {
    const auto start = line.find_first_not_of(kBlank);
    if (start == std::string_view::npos) return false;
    return line.substr(start).starts_with(KeywordText(kind));
}

std::optional<RecordKind> FindRecordKind(std::string_view line, std::span<const RecordKind> order) {
    std::size_t start = 0;
    while (start < line.size() && line[start] == kBlank) ++start;
    const std::string_view rest = line.substr(start);
    if (rest.empty()) return std::nullopt;
    for (const RecordKind kind : order) {
        const std::string_view keyword = KeywordText(kind);
        if (rest.front() == keyword.front() && rest.starts_with(keyword)) return kind;
    }
    return std::nullopt;
}

std::optional<RecordKind> FindRecordKind(std::string_view line,
                                         std::initializer_list<RecordKind> order) {
    return FindRecordKind(line, std::span<const RecordKind>(order.begin(), order.size()));
}

bool IsTextKind(RecordKind kind) {
    switch (kind) {
        case RecordKind::No:
        case RecordKind::Name:
        case RecordKind::Ref:
        case RecordKind::Val:
        case RecordKind::Text:
            return true;
        default:
            return false;
    }
}

}  // namespace kelo
