#include "record/fields.h"

#include <gtest/gtest.h>

#include <random>

#include "record/failure.h"

namespace kelo {
namespace {

using Fields = FieldList;

TEST(SplitFields, RunsOfBlanksSeparate) {
    EXPECT_EQ(SplitFields("  Line   100  200 300 400 8 1 0 0  "),
              SplitFields("Line 100 200 300 400 8 1 0 0"));
    EXPECT_EQ(SplitFields("Line 100 200"), (Fields{"Line", "100", "200"}));
    EXPECT_EQ(SplitFields(""), (Fields{""}));
    EXPECT_EQ(SplitFields("    "), (Fields{""}));
    EXPECT_EQ(SplitFields("PartEnd"), (Fields{"PartEnd"}));
    EXPECT_EQ(SplitFields("a\tb c"), (Fields{"a\tb", "c"}));
}

TEST(SplitFieldsPadded, RightAlignsAllButTheLast) {
    EXPECT_EQ(SplitFieldsPadded("Pin 1000 12345 5 0"),
              (Fields{"  Pin", " 1000", " 12345", "    5", "0"}));
    EXPECT_EQ(SplitFieldsPadded("Junc"), (Fields{"Junc"}));
    // Widths count characters, not bytes.
    EXPECT_EQ(SplitFieldsPadded("日本 x"), (Fields{"   日本", "x"}));
}

TEST(SplitFieldsQuoted, QuotedTextIsOneField) {
    EXPECT_EQ(SplitFieldsQuotedUnpadded("Text \"a \"b\" c\" 100 200 20 6"),
              (Fields{"Text", "\"a \"b\" c\"", "100", "200", "20", "6"}));
    EXPECT_EQ(SplitFieldsQuoted("Text \"a b\" 100 2000 20 6"),
              (Fields{" Text", "\"a b\"", "  100", " 2000", "   20", "6"}));
}

TEST(SplitFieldsQuoted, EdgeShapes) {
    // A single quote: field 1 is the quote alone; the rest starts two characters after it.
    EXPECT_EQ(SplitFieldsQuotedUnpadded("Name \" 100 200"), (Fields{"Name", "\"", "100", "200"}));
    // Two blanks after the closing quote: an empty field 2.
    EXPECT_EQ(SplitFieldsQuotedUnpadded("Ref \"R1\"  10 20"),
              (Fields{"Ref", "\"R1\"", "", "10", "20"}));
    EXPECT_EQ(SplitFieldsQuoted("Ref \"R1\"  10 20"),
              (Fields{"  Ref", "\"R1\"", "     ", "   10", "20"}));
    // Closing quote at the end of the line: an empty last field.
    EXPECT_EQ(SplitFieldsQuotedUnpadded("Val \"10k\""), (Fields{"Val", "\"10k\"", ""}));
    // The skipped character after the closing quote may be anything, also multi-byte.
    EXPECT_EQ(SplitFieldsQuotedUnpadded("Text \"a\"日1 2"), (Fields{"Text", "\"a\"", "1", "2"}));
    EXPECT_THROW((void)SplitFieldsQuotedUnpadded("Text abc 1 2"), StepFailure);
    EXPECT_THROW((void)SplitFieldsQuoted("Text abc 1 2"), StepFailure);
}

TEST(JoinFields, SingleBlanks) {
    const std::string line = "Line 100 200 300 400 8 1 0 0";
    EXPECT_EQ(JoinFields(SplitFields(line)), line);
    EXPECT_EQ(JoinFields({"a", "", "b", ""}), "a  b ");
    EXPECT_EQ(JoinTrimmedFields(SplitFieldsPadded("Pin 1000 12345 5 0")), "Pin 1000 12345 5 0");
}

TEST(FieldHead, HoldsTheFirstFieldsAndTheRestAfterThem) {
    FieldHead head;
    SplitFieldHead("  a b  c d e f g h i j k l   m  n ", head);
    EXPECT_EQ(head.count, FieldHead::kCapacity);
    EXPECT_EQ(head.At(11), "l");
    EXPECT_EQ(head.rest, "m  n");
    SplitFieldHead("a b c d e f g h i j k l", head);
    EXPECT_EQ(head.rest, "");
    SplitFieldHead("Junc 1", head);
    EXPECT_EQ(head.At(1), "1");
    EXPECT_THROW((void)head.At(2), StepFailure);
    SplitFieldHead("   ", head);
    EXPECT_EQ(head.count, 1U);
    EXPECT_EQ(head.At(0), "");
}

TEST(FieldAt, MissingFieldFails) {
    const Fields fields{"Junc", "1"};
    EXPECT_EQ(FieldAt(fields, 1), "1");
    EXPECT_THROW((void)FieldAt(fields, 2), StepFailure);
}

TEST(DropEmptyFieldsAfterText, ReadsLikeSingleBlanks) {
    EXPECT_EQ(DropEmptyFieldsAfterText(SplitFieldsQuoted("Ref \"R1\"  10 20")),
              (Fields{"  Ref", "\"R1\"", "   10", "20"}));
    // Fields 0 and 1 stay even when blank; only later blank fields go.
    EXPECT_EQ(DropEmptyFieldsAfterText({"Ref", " ", "", "10", "  ", "20"}),
              (Fields{"Ref", " ", "10", "20"}));
}

// The view splitters that the conversion uses read every line exactly as the
// list splitters do.
TEST(FieldViews, MatchTheListSplitters) {
    const auto strings = [](const FieldViews& views) { return Fields(views.begin(), views.end()); };
    std::mt19937 random(4711);
    const char alphabet[] = {' ', ' ', ' ', '"', 'a', '1', '-', '\t', 'R'};
    FieldViews views;
    FieldHead head;
    // The head's fields, then those of its rest.
    const auto headFields = [&] {
        Fields fields(head.fields.begin(), head.fields.begin() + head.count);
        if (!head.rest.empty()) {
            EXPECT_EQ(head.count, FieldHead::kCapacity);
            for (auto& field : SplitFields(head.rest)) fields.push_back(field);
            std::string single;
            AppendSingleBlanked(single, head.rest);
            EXPECT_EQ(single, JoinFields(SplitFields(head.rest)));
        }
        return fields;
    };
    for (int round = 0; round < 5000; ++round) {
        std::string line;
        // Up to 60 characters: lines with more fields than the head holds.
        const int length = static_cast<int>(random() % (round % 2 == 0 ? 24 : 60));
        for (int i = 0; i < length; ++i) line += alphabet[random() % sizeof alphabet];
        if (round % 7 == 0) line += "日";
        SCOPED_TRACE(line);
        SplitFieldViews(line, views);
        EXPECT_EQ(strings(views), SplitFields(line));
        SplitFieldHead(line, head);
        EXPECT_EQ(headFields(), SplitFields(line));
        if (line.find('"') == std::string::npos) {
            EXPECT_THROW(SplitTextRecordViews(line, views), StepFailure);
            EXPECT_THROW(SplitTextRecordHead(line, head), StepFailure);
            continue;
        }
        SplitTextRecordViews(line, views);
        EXPECT_EQ(strings(views), DropEmptyFieldsAfterText(SplitFieldsQuotedUnpadded(line)));
        SplitTextRecordHead(line, head);
        EXPECT_EQ(headFields(), strings(views));
    }
}

}  // namespace
}  // namespace kelo
