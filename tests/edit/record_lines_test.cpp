#include "edit/record_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "edit/field_edits.h"
#include "record/fields.h"

namespace kelo {
namespace {

TEST(RecordLineList, CutAtLineFeedsLikeTheListSplitter) {
    for (const std::string text : {"", "\n", "a", "a\n", "a\nbb\n\nccc", "\n\n x \n"}) {
        SCOPED_TRACE(text);
        const auto expected = SplitAtLineFeeds(text);
        const RecordLineList lines = RecordLineList::CutAtLineFeeds(text);
        ASSERT_EQ(lines.size(), expected.size());
        for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], expected[i]);
        EXPECT_EQ(lines.Join("\r\n"), JoinLines(expected, "\r\n"));
    }
}

// A line rewritten in place or moved keeps its neighbours; a view of a line
// may be written back into it.
TEST(RecordLineList, SetKeepsNeighboursWhetherInPlaceOrMoved) {
    RecordLineList lines = RecordLineList::CutAtLineFeeds("  ab  \nc\nde");
    lines.Set(0, lines[0].substr(2, 2));
    EXPECT_EQ(lines, (RecordLineList{"ab", "c", "de"}));
    lines.Set(1, "a much longer line than before");
    lines.Set(2, "");
    EXPECT_EQ(lines, (RecordLineList{"ab", "a much longer line than before", ""}));
    lines.Set(1, lines[1].substr(2));
    lines.Set(2, std::string(3000000, 'x'));
    EXPECT_EQ(lines[0], "ab");
    EXPECT_EQ(lines[1], "much longer line than before");
    EXPECT_EQ(lines[2].size(), 3000000U);
    const RecordLineList copy = lines;
    EXPECT_EQ(copy, lines);
}

// A moved-from list is empty and takes new lines in room of its own: the
// list it moved to keeps its lines and its free room.
TEST(RecordLineList, AMovedFromListIsEmptyAndSharesNoRoom) {
    const auto expectApart = [](RecordLineList& from, RecordLineList& to) {
        EXPECT_TRUE(from.empty());
        from.Append("xy");
        to.Append("ef");
        EXPECT_EQ(from, (RecordLineList{"xy"}));
        EXPECT_EQ(to, (RecordLineList{"ab", "cd", "ef"}));
    };
    RecordLineList constructedFrom{"ab", "cd"};
    RecordLineList constructed(std::move(constructedFrom));
    expectApart(constructedFrom, constructed);  // NOLINT(bugprone-use-after-move)

    RecordLineList assignedFrom{"ab", "cd"};
    RecordLineList assigned{"old"};
    assigned = std::move(assignedFrom);
    expectApart(assignedFrom, assigned);  // NOLINT(bugprone-use-after-move)
}

TEST(RecordLineList, CompactDropsMarkersAndTrims) {
    RecordLineList lines = {" a ", "\n", "", "  ", "\n\n", "b  "};
    lines.Compact();
    EXPECT_EQ(lines, (RecordLineList{"a", "", "", "\n\n", "b"}));
    lines.Set(0, "longer than a");
    EXPECT_EQ(lines[0], "longer than a");
    EXPECT_EQ(lines[4], "b");
}

// A record rewritten through its first fields is written back as the padded
// list splitters and JoinTrimmedFields write it, however wide it is.
TEST(RecordFields, WritesLikeTheTrimmedJoinOfThePaddedFields) {
    const std::string lines[] = {
        "Line 1 2 3 4 8 1 0 0",
        "Line  1   2 3",
        "Part 1 2 3 4 5 6 7 8 9 10 11 12 13  14   15",
        "Ref \"a  b\"x 1  2 3 4 5 6 7 8 9 10 11 12 13",
        "Name \"q\"   1 2",
        "Text \"\"",
    };
    RecordFields fields;
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        const bool text = line.find('"') != std::string::npos;
        FieldList list =
            text ? DropEmptyFieldsAfterText(SplitFieldsQuoted(line)) : SplitFieldsPadded(line);
        if (text) {
            fields.ReadText(line);
        } else {
            fields.Read(line);
        }
        if (list.size() > 2) {
            list[2] = " 77 ";
            fields.Set(2, " 77 ");
        }
        std::string written;
        fields.WriteTo(written);
        EXPECT_EQ(written, JoinTrimmedFields(list));
        EXPECT_THROW(fields.Set(list.size(), "1"), StepFailure);
    }
}

}  // namespace
}  // namespace kelo
