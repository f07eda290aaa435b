#include "record/record_kind.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "record/text.h"

namespace kelo {

namespace {

// The keyword texts in the order of RecordKind.
constexpr std::string_view kKeywords[] = {
    "Part ", "PartEnd", "Line ", "Arc ", "Pin ",  "Junc ",
    "No ",   "Name ",   "Ref ",  "Val ", "Text ", "Font ",
};

// A keyword text (at most eight bytes) as a word read from memory lowest
// address first, and the mask of its bytes.
struct KeywordWord {
    std::uint64_t word = 0;
    std::uint64_t mask = 0;
    std::size_t size = 0;
};

constexpr std::array<KeywordWord, std::size(kKeywords)> kKeywordWords = [] {
    std::array<KeywordWord, std::size(kKeywords)> words{};
    for (std::size_t k = 0; k < words.size(); ++k) {
        const std::string_view keyword = kKeywords[k];
        for (std::size_t i = 0; i < keyword.size(); ++i) {
            words[k].word |= std::uint64_t{static_cast<unsigned char>(keyword[i])} << (8 * i);
        }
        words[k].mask = (std::uint64_t{1} << (8 * keyword.size())) - 1;
        words[k].size = keyword.size();
    }
    return words;
}();

}  // namespace

std::string_view KeywordText(RecordKind kind) {
    return kKeywords[static_cast<std::size_t>(kind)];
}

bool HasRecordKind(std::string_view line, RecordKind kind) {
    return LeadingRecordKind(line) == kind;
}

std::optional<RecordKind> LeadingRecordKind(std::string_view line) {
    std::size_t start = 0;
    while (start < line.size() && line[start] == kBlank) ++start;
    const std::string_view rest = line.substr(start);
    if (rest.empty()) return std::nullopt;
    // No keyword text begins another ("Part " and "PartEnd" part at their
    // fifth character), so the first character leaves at most three
    // candidates, and at most one of them matches.
    // The line's first eight bytes as one word, compared with each candidate
    // keyword under its mask.
    std::uint64_t word = 0;
    if (rest.size() >= sizeof word) {
        std::memcpy(&word, rest.data(), sizeof word);
    } else {
        for (std::size_t i = 0; i < rest.size(); ++i) {
            word |= std::uint64_t{static_cast<unsigned char>(rest[i])} << (8 * i);
        }
    }
    const auto kindIf = [word, &rest](RecordKind kind) -> std::optional<RecordKind> {
        const KeywordWord& keyword = kKeywordWords[static_cast<std::size_t>(kind)];
        if (rest.size() >= keyword.size && (word & keyword.mask) == keyword.word) return kind;
        return std::nullopt;
    };
    switch (rest.front()) {
        case 'P':
            if (const auto part = kindIf(RecordKind::Part)) return part;
            if (const auto partEnd = kindIf(RecordKind::PartEnd)) return partEnd;
            return kindIf(RecordKind::Pin);
        case 'N':
            if (const auto no = kindIf(RecordKind::No)) return no;
            return kindIf(RecordKind::Name);
        case 'L':
            return kindIf(RecordKind::Line);
        case 'A':
            return kindIf(RecordKind::Arc);
        case 'J':
            return kindIf(RecordKind::Junc);
        case 'R':
            return kindIf(RecordKind::Ref);
        case 'V':
            return kindIf(RecordKind::Val);
        case 'T':
            return kindIf(RecordKind::Text);
        case 'F':
            return kindIf(RecordKind::Font);
        default:
            return std::nullopt;
    }
}

std::optional<RecordKind> FindRecordKind(std::string_view line, std::span<const RecordKind> kinds) {
    const auto kind = LeadingRecordKind(line);
    if (!kind) return std::nullopt;
    for (const RecordKind wanted : kinds) {
        if (wanted == *kind) return kind;
    }
    return std::nullopt;
}

std::optional<RecordKind> FindRecordKind(std::string_view line,
                                         std::initializer_list<RecordKind> kinds) {
    return FindRecordKind(line, std::span<const RecordKind>(kinds.begin(), kinds.size()));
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
