#include "record/record_kind.h"

#include "record/text.h"

namespace kelo {

namespace {

// The keyword texts in the order of RecordKind.
constexpr std::string_view kKeywords[] = {
    "Part ", "PartEnd", "Line ", "Arc ", "Pin ",  "Junc ",
    "No ",   "Name ",   "Ref ",  "Val ", "Text ", "Font ",
};

}  // namespace

std::string_view KeywordText(RecordKind kind) {
    return kKeywords[static_cast<std::size_t>(kind)];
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
        if (rest.front() != keyword.front() || rest.size() < keyword.size()) continue;
        std::size_t k = 1;
        while (k < keyword.size() && rest[k] == keyword[k]) ++k;
        if (k == keyword.size()) return kind;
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
