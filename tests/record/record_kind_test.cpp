/*
 * Checks the record keyword matching. FindRecordKind looks for a keyword after leading blanks, but
 * only among the kinds the caller lists. LeadingRecordKind and HasRecordKind are compared with a
 * plain prefix search over all twelve keyword texts. The lines include each keyword exactly, cut
 * short, run on, behind blanks, and a set of fixed near misses.
 */
#include "record/record_kind.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kelo {
namespace {

// Text is listed so that a line whose quoted text holds "Line" is still found as Text.
constexpr RecordKind kKinds[] = {RecordKind::Part, RecordKind::PartEnd, RecordKind::Line,
                                 RecordKind::Text};

TEST(FindRecordKind, KeywordAfterLeadingBlanks) {
    EXPECT_EQ(FindRecordKind("PartEnd", kKinds), RecordKind::PartEnd);
    EXPECT_EQ(FindRecordKind("Part 100 200 300 400 500 600 1 1", kKinds), RecordKind::Part);
    EXPECT_EQ(FindRecordKind("   Line 1 2 3 4 8 1 0 0", kKinds), RecordKind::Line);
    EXPECT_EQ(FindRecordKind("Line", kKinds), std::nullopt);  // keyword text needs its blank
    EXPECT_EQ(FindRecordKind("line 1 2", kKinds), std::nullopt);
    EXPECT_EQ(FindRecordKind("", kKinds), std::nullopt);
    // A keyword inside a quoted text never decides the kind.
    EXPECT_EQ(FindRecordKind("Text \"Line 1\" 100 100 20 0", kKinds), RecordKind::Text);
    // Only blanks count as leading space; a tab before the keyword gives no kind.
    EXPECT_EQ(FindRecordKind("\tLine 1 2 3 4", kKinds), std::nullopt);
}

TEST(FindRecordKind, OnlyTheCallersKindsAreFound) {
    EXPECT_EQ(FindRecordKind("Font x", {RecordKind::Line}), std::nullopt);
    EXPECT_EQ(FindRecordKind("Name \"a\" 1 2 3 4", {RecordKind::Ref, RecordKind::Name}),
              RecordKind::Name);
}

// Every keyword text, cut short, run on, and behind blanks: the kind found
// equals the one whose keyword text the line begins with, searched plainly.
TEST(LeadingRecordKind, EqualsAPlainSearchOverAllKeywords) {
    constexpr RecordKind kAll[] = {RecordKind::Part, RecordKind::PartEnd, RecordKind::Line,
                                   RecordKind::Arc,  RecordKind::Pin,     RecordKind::Junc,
                                   RecordKind::No,   RecordKind::Name,    RecordKind::Ref,
                                   RecordKind::Val,  RecordKind::Text,    RecordKind::Font};
    // Near misses: blank lines, single letters shared by several keywords, and keyword-like words
    // such as "PartEn" and "Parts".
    std::vector<std::string> lines = {"", " ", "P", "Pa", "Pi", "N", "Na", "PartEn", "Parts 1"};
    for (const RecordKind kind : kAll) {
        const std::string keyword(KeywordText(kind));
        lines.push_back(keyword);
        lines.push_back("  " + keyword + "1 2");
        lines.push_back(keyword.substr(0, keyword.size() - 1));
        lines.push_back(keyword.substr(0, keyword.size() - 1) + "x");
        lines.push_back(keyword + "x");
    }
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        std::optional<RecordKind> expected;
        // For an all-blank line, find_first_not_of returns npos, which the min clamps to the size,
        // leaving rest empty.
        const std::string_view rest =
            std::string_view(line).substr(std::min(line.size(), line.find_first_not_of(' ')));
        for (const RecordKind kind : kAll) {
            // When more than one keyword text is a prefix, the one later in kAll is the expected
            // kind.
            if (rest.starts_with(KeywordText(kind))) expected = kind;
        }
        EXPECT_EQ(LeadingRecordKind(line), expected);
        for (const RecordKind kind : kAll) {
            // HasRecordKind must be true only for the expected kind, and false for every kind when
            // none is expected.
            EXPECT_EQ(HasRecordKind(line, kind), expected == kind);
        }
    }
}

}  // namespace
}  // namespace kelo
