/*
 * Checks ListCoordinates, which turns clipboard records into a readable listing. Each Pin, Ref,
 * Val, Name, No, Text, Line and Arc record becomes one CRLF-ended line, and Part and PartEnd each
 * become a bare line. Each value is right-aligned in a bracketed field. Attribute words are
 * decoded into placement, rotation, line style and arrow labels, and other records are skipped. A
 * malformed record ends the listing without any message.
 */
#include <gtest/gtest.h>

#include <string>

#include "edit/listing.h"

namespace kelo {
namespace {

// Joins the given number of copies of line into one text; zero copies give an empty text.
std::string Repeat(const std::string& line, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += line;
    return text;
}

// Counts listing lines by their CRLF endings, stepping past each found pair.
std::size_t CountLines(const std::string& listing) {
    std::size_t count = 0;
    for (std::size_t pos = listing.find("\r\n"); pos != std::string::npos;
         pos = listing.find("\r\n", pos + 2)) {
        ++count;
    }
    return count;
}

// Coordinates are padded to five characters, and 12000 gets one blank in front. The kind word
// picks the label, while 10 gives no label at all. A field after the kind is ignored.
TEST(ListingLinesTest, PinRecords) {
    struct Case {
        const char* record;
        const char* listed;
    };
    const Case cases[] = {
        {"Pin 1000 500 1300 500 1",
         "  Pin [ X1: 1000][ Y1:  500][ X2: 1300][ Y2:  500][Input]\r\n"},
        {"Pin 1000 500 12000 500 23 7",
         "  Pin [ X1: 1000][ Y1:  500][ X2: 12000][ Y2:  500][Passive-Down]\r\n"},
        {"Pin 0 0 0 0 10", "  Pin [ X1:    0][ Y1:    0][ X2:    0][ Y2:    0]\r\n"},
        {"Pin 0 0 0 0 14", "  Pin [ X1:    0][ Y1:    0][ X2:    0][ Y2:    0][No Connect]\r\n"},
        {"Pin 0 0 0 0 -1", "  Pin [ X1:    0][ Y1:    0][ X2:    0][ Y2:    0][Power]\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        EXPECT_EQ(ListCoordinates(std::string(c.record) + "\n"), c.listed);
    }
}

// 286 is 256 (90°) plus 24 and 6, shown as 中中. 522 is 512 (180°) plus 8 and 2, shown as 右下. In
// 788, the 20 left after 768 matches no placement, so only 270° appears. Record names are
// right-aligned in five characters.
TEST(ListingLinesTest, TextRecords) {
    struct Case {
        const char* record;
        const char* listed;
    };
    const Case cases[] = {
        {"Ref \"R1\" 1200 800 65 0", "  Ref [ X1: 1200][ Y1:  800][Siz:   65][左上  0°]\"R1\"\r\n"},
        {"Val \"10 k\" 1 2 65 286",
         "  Val [ X1:    1][ Y1:    2][Siz:   65][中中 90°]\"10 k\"\r\n"},
        {"Name \"A\" 1 2 65 522", " Name [ X1:    1][ Y1:    2][Siz:   65][右下180°]\"A\"\r\n"},
        {"No \"1\" 1 2 65 788", "   No [ X1:    1][ Y1:    2][Siz:   65][270°]\"1\"\r\n"},
        // Bits outside the placement and rotation masks change nothing.
        {"Ref \"R\" 1 2 65 9", "  Ref [ X1:    1][ Y1:    2][Siz:   65][左下  0°]\"R\"\r\n"},
        {"Val \"V\" 1 2 65 1281", "  Val [ X1:    1][ Y1:    2][Siz:   65][左上 90°]\"V\"\r\n"},
        {"Name \"N\" 1 2 65 25", " Name [ X1:    1][ Y1:    2][Siz:   65][左中  0°]\"N\"\r\n"},
        // Font flag set; two blanks after the closing quote read like one.
        {"Text \"say \"hi\"\"  1 2 65 8192",
         " Text [ X1:    1][ Y1:    2][Siz:   65][左上  0°]\"say \"hi\"\"\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        EXPECT_EQ(ListCoordinates(std::string(c.record) + "\n"), c.listed);
    }
}

// Field 6 picks the kind or dash label, and fields 7 and 8, when not 0, add the start and end
// arrow labels. Width 16 puts a prefix before the wire label, and kind 3 leaves the brackets
// empty.
TEST(ListingLinesTest, LineRecords) {
    const std::string head = " Line [ X1:  100][ Y1:  200][ X2:  300][ Y2:  400]";
    struct Case {
        const char* tail;
        const char* listed;
    };
    const Case cases[] = {
        {"8 0 0 0", "[ワイヤ]"},
        {"24 2 0 0", "[ バス ]"},
        {"8 1 0 0", "[ 実線 ]"},
        {"8 513 100 0", "[ 点線  始矢]"},
        {"8 1025 0 100", "[ 破線  終矢]"},
        {"8 1537 1 1", "[ 一点  始矢 終矢]"},
        {"8 2049 0 0", "[ 二点 ]"},
        {"16 0 0 0", "[ 電源 ワイヤ]"},
        {"8 3 0 0", "[]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tail);
        EXPECT_EQ(ListCoordinates("Line 100 200 300 400 " + std::string(c.tail) + "\n"),
                  head + c.listed + "\r\n");
    }
}

// Angles are padded to three characters. The style word is decoded like a Line's kind: 34305 gives
// the dash label with both arrows, and 769 gives empty brackets.
TEST(ListingLinesTest, ArcRecords) {
    EXPECT_EQ(ListCoordinates("Arc 1000 1000 200 0 90 0 1 0 0\n"),
              "  Arc [ X1: 1000][ Y1: 1000][  r:  200][始  0°終 90°][ 実線 ]\r\n");
    EXPECT_EQ(ListCoordinates("Arc 1 2 30 180 360 0 34305 100 100\n"),
              "  Arc [ X1:    1][ Y1:    2][  r:   30][始180°終360°][ 一点  始矢 終矢]\r\n");
    EXPECT_EQ(ListCoordinates("Arc 1 2 30 45 270 0 769 0 0\n"),
              "  Arc [ X1:    1][ Y1:    2][  r:   30][始 45°終270°][]\r\n");
    // Angles of four and more characters lose their blank and first character.
    EXPECT_EQ(ListCoordinates("Arc 1 2 30 1234 12345 0 0 0 0\n"),
              "  Arc [ X1:    1][ Y1:    2][  r:   30][始234°終2345°][ 実線 ]\r\n");
    EXPECT_EQ(ListCoordinates("Arc 1 2 30 角度 -1.5e2 0 0 0 0\n"),
              "  Arc [ X1:    1][ Y1:    2][  r:   30][始 角度°終1.5e2°][ 実線 ]\r\n");
}

// 日本 counts as two characters and gets three blanks; 日本語です counts as five and gets one.
TEST(ListingLinesTest, PaddingCountsCharactersAndGrowsWithTheField) {
    // Five characters and more: one blank before; Japanese counts by characters.
    EXPECT_EQ(ListCoordinates("Line 12345 123456 日本 日本語です 8 1 0 0\n"),
              " Line [ X1: 12345][ Y1: 123456][ X2:   日本][ Y2: 日本語です][ 実線 ]\r\n");
}

// The blanks before Part are dropped. Junc, Font, empty and unknown lines are skipped, and a pin
// kind of 0 is listed as Passive.
TEST(ListingTest, PartsKindsAndSkippedLines) {
    const std::string text =
        "  Part 0 0 0 0 0 0 1 1\r\nJunc 1 1\r\nFont 1 2 3\r\n\r\nrubbish\r\n"
        "Pin 1 2 3 4 0\r\nPartEnd\r\n";
    EXPECT_EQ(ListCoordinates(text),
              "Part\r\n"
              "  Pin [ X1:    1][ Y1:    2][ X2:    3][ Y2:    4][Passive]\r\n"
              "PartEnd\r\n");
    EXPECT_EQ(ListCoordinates(""), "");
}

TEST(ListingTest, LineLimitWithoutPart) {
    // Lines 0 to 200 are listed, then the listing stops.
    EXPECT_EQ(CountLines(ListCoordinates(Repeat("Line 1 2 3 4 8 1 0 0\n", 250))), 201U);
    // Pin, Ref and Val records are not held by the limit.
    const std::string text = Repeat("Junc 1 1\n", 200) + Repeat("Pin 1 2 3 4 0\n", 5) +
                             "Line 1 2 3 4 8 1 0 0\n" + "Pin 1 2 3 4 0\n";
    EXPECT_EQ(CountLines(ListCoordinates(text)), 6U);
}

TEST(ListingTest, PartBlockRunsToItsEnd) {
    // Lines 0..149 loose, a part from 150 to 260, then more loose lines.
    const std::string text = Repeat("Line 1 2 3 4 8 1 0 0\n", 150) + "Part 0 0 0 0 0 0 1 1\n" +
                             Repeat("Line 1 2 3 4 8 1 0 0\n", 109) + "PartEnd\n" +
                             Repeat("Line 1 2 3 4 8 1 0 0\n", 10);
    const std::string listing = ListCoordinates(text);
    EXPECT_EQ(CountLines(listing), 261U);
    EXPECT_EQ(listing.substr(listing.size() - 9), "PartEnd\r\n");
    // A part seen early lifts the limit for the loose lines after it.
    const std::string early =
        "Part 0 0 0 0 0 0 1 1\nPartEnd\n" + Repeat("Line 1 2 3 4 8 1 0 0\n", 300);
    EXPECT_EQ(CountLines(ListCoordinates(early)), 302U);
}

// Each bad record, from a Text without a quote to a Val word of 1e20, ends the listing right after
// the first good line. The good line after the bad record is not listed.
TEST(ListingTest, FailureStopsSilently) {
    const std::string ok = "Line 1 2 3 4 8 1 0 0\n";
    const std::string listedOk = " Line [ X1:    1][ Y1:    2][ X2:    3][ Y2:    4][ 実線 ]\r\n";
    for (const char* bad :
         {"Text no quote 1 2 65 0\n", "Line 1 2 3 4 8 1 0\n", "Pin 1 2 3 4 x\n",
          "Arc 1 2 3 4 5 6 7 8\n", "Ref \"R\" 1 2 65\n", "Val \"V\" 1 2 65 1e20\n"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(ListCoordinates(ok + bad + ok), listedOk);
    }
}

}  // namespace
}  // namespace kelo
