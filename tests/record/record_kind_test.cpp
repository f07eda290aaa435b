#include "record/record_kind.h"

#include <gtest/gtest.h>

namespace kelo {
namespace {

constexpr RecordKind kOrder[] = {RecordKind::Part, RecordKind::PartEnd, RecordKind::Line,
                                 RecordKind::Text};

TEST(FindRecordKind, KeywordAfterLeadingBlanks) {
    EXPECT_EQ(FindRecordKind("PartEnd", kOrder), RecordKind::PartEnd);
    EXPECT_EQ(FindRecordKind("Part 100 200 300 400 500 600 1 1", kOrder), RecordKind::Part);
    EXPECT_EQ(FindRecordKind("   Line 1 2 3 4 8 1 0 0", kOrder), RecordKind::Line);
    EXPECT_EQ(FindRecordKind("Line", kOrder), std::nullopt);  // keyword text needs its blank
    EXPECT_EQ(FindRecordKind("line 1 2", kOrder), std::nullopt);
    EXPECT_EQ(FindRecordKind("", kOrder), std::nullopt);
    // A keyword inside a quoted text never decides the kind.
    EXPECT_EQ(FindRecordKind("Text \"Line 1\" 100 100 20 0", kOrder), RecordKind::Text);
    EXPECT_EQ(FindRecordKind("\tLine 1 2 3 4", kOrder), std::nullopt);
}

TEST(FindRecordKind, FirstOfTheCallersOrderWins) {
    EXPECT_EQ(FindRecordKind("Font x", {RecordKind::Line}), std::nullopt);
    EXPECT_EQ(FindRecordKind("Name \"a\" 1 2 3 4", {RecordKind::Ref, RecordKind::Name}),
              RecordKind::Name);
}

}  // namespace
}  // namespace kelo
