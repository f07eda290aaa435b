/*
 * Runs the command-line tool's edit command as a separate process through RunCli, giving it
 * arguments and standard input, and checks its exit code, standard output and standard error. The
 * expected values show its exit codes: 0 for success, 1 for text it refuses, 2 for usage errors
 * prefixed "kelo-cli: ", 3 when an edit fails yet the text is still written, and 4 for empty
 * input. Records read with CR LF come out with LF alone. Some runs compare with expected files
 * from the test data, others with strings built in the test.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <variant>
#include <vector>

#include "codepage/codepage.h"
#include "support/run_process.h"
#include "support/test_data.h"

namespace kelo::test {
namespace {

// One expected file serves both runs; the piped one names values by their Japanese list items,
// passes "-" for standard input and leaves out --line-ends, --elements and --line-kind, yet must
// give the same text.
TEST(CliEdit, AllSixEditsOnAFile) {
    const std::vector<std::string> options = {
        "edit",   "--dx",        "+1",           "--strip-fonts", "--arc-snap", "start", "--ref-v",
        "bottom", "--line-ends", "--start-grid", "--elements",    "--count",    "2",     "--total",
        "4",      "--line-kind", "--line-to",    "bus",           "--wire-to",  "line"};
    std::vector<std::string> args = options;
    args.push_back(DataPath("edit_input.txt"));
    const ProcessResult result = RunCli(args);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, ReadDataFile("edit_expected_all.txt"));
    // The same from standard input, with the list items instead of the words.
    const ProcessResult piped =
        RunCli({"edit", "--dx", "+1", "--strip-fonts", "--arc-snap", "start", "--ref-v", "縦：下",
                "--start-grid", "--count", "2", "--total", "4", "--line-to", "バス", "--wire-to",
                "ライン", "-"},
               ReadDataFile("edit_input.txt"));
    EXPECT_EQ(piped.exitCode, 0);
    EXPECT_EQ(piped.out, ReadDataFile("edit_expected_all.txt"));
}

// The Junc before the short Line record moves by +1 while the records after it keep their
// coordinates, yet the Part's element count still becomes 3; XyEditErr goes to standard error and
// the text comes out with LF endings.
TEST(CliEdit, EditFailureStillWritesTheTextWithExitThree) {
    const ProcessResult result =
        RunCli({"edit", "--dx", "+1", "--elements", "--count", "3"},
               "Junc 1 1\r\nLine 5\r\nJunc 2 2\r\nPart 1 1 1 1 1 1 1 1\r\n");
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_EQ(result.err, "XyEditErr\n");
    EXPECT_EQ(result.out, "Junc 2 1\nLine 5\nJunc 2 2\nPart 1 1 1 1 1 1 1 3\n");
}

TEST(CliEdit, RefusalsAndEmptyInput) {
    // Input whose last record has no line feed is refused whole: nothing on standard output and
    // exit 1.
    const ProcessResult noLineFeed = RunCli({"edit", "--common"}, "Line 100 200 300 400 8 1 0 0");
    EXPECT_EQ(noLineFeed.exitCode, 1);
    EXPECT_EQ(noLineFeed.out, "");
    EXPECT_EQ(noLineFeed.err, "     NO! &hA\n  Command1 Err\n");

    // Empty input exits 4 with nothing on either stream.
    const ProcessResult empty = RunCli({"edit", "--common"}, "");
    EXPECT_EQ(empty.exitCode, 4);
    EXPECT_EQ(empty.out, "");
    EXPECT_EQ(empty.err, "");
}

TEST(CliEdit, ValuesTheControlsCouldNotHoldAreUsageErrors) {
    // Each case must fail with exit 2 and no output: values out of range ("+7", "361", "5001"), of
    // the wrong form ("9a", "0090"), unknown or empty words, a target equal to its source kind, no
    // edit at all, an unknown option, and a settings file that is missing or bad.
    const std::vector<std::vector<std::string>> cases = {
        {"edit"},
        {"edit", "--dx", "+7"},
        {"edit", "--dy", ""},
        {"edit", "--arc-start", "361"},
        {"edit", "--arc-end", "9a"},
        {"edit", "--arc-start", "0090"},
        {"edit", "--arc-radius", "5001"},
        {"edit", "--arc-style", "bold"},
        {"edit", "--arc-start-arrow", "maybe"},
        {"edit", "--arc-snap", "middle"},
        {"edit", "--ref-h", "middle"},
        {"edit", "--name-rot", "45"},
        {"edit", "--count", "100"},
        {"edit", "--total", "-1"},
        {"edit", "--line-to", "line"},
        {"edit", "--wire-to", "wire"},
        {"edit", "--bus-to", "bus"},
        {"edit", "--line-to", ""},
        {"edit", "--wire-to", ""},
        {"edit", "--arc-style", ""},
        {"edit", "--common", "--settings", DataPath("no_such_file.ini")},
        {"edit", "--common", "--settings", DataPath("edit_settings_bad.ini")},
        {"edit", "--common", "--frobnicate"},
    };
    // SCOPED_TRACE tells the cases apart by their last argument; rfind at position 0 checks that
    // standard error starts with the prefix.
    for (const auto& args : cases) {
        SCOPED_TRACE(args.back());
        const ProcessResult result = RunCli(args, "Junc 1 1\n");
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err.rfind("kelo-cli: ", 0), 0U) << result.err;
    }
}

// The style word keeps only its fill flag (32768 and above) under a line
// style; the fill items set or clear bit 15 and keep the other bits. The
// arrows write 100 or 0.
TEST(CliEdit, ArcStyleWordsAndArrows) {
    // Every word goes through every style: under "dashed", 33281 becomes 33793, that is 32768 plus
    // the dashed value 1025, while 513 becomes 1025; under "fill", 1 becomes 32769 and 32768
    // stays.
    const char* const words[] = {"1", "513", "32767", "32768", "33281", "65535", "98304"};
    std::string input;
    for (const char* word : words) input += std::string("Arc 0 0 100 0 90 0 ") + word + " 5 5\n";
    const struct {
        const char* style;
        std::vector<std::string> words;
    } cases[] = {
        {"solid", {"1", "1", "1", "32769", "32769", "32769", "32769"}},
        {"dotted", {"513", "513", "513", "33281", "33281", "33281", "33281"}},
        {"dashed", {"1025", "1025", "1025", "33793", "33793", "33793", "33793"}},
        {"dash-dot", {"1537", "1537", "1537", "34305", "34305", "34305", "34305"}},
        {"dash-dot-dot", {"2049", "2049", "2049", "34817", "34817", "34817", "34817"}},
        {"fill", {"32769", "33281", "65535", "32768", "33281", "65535", "98304"}},
        {"no-fill", {"1", "513", "32767", "0", "513", "32767", "0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        std::string expected;
        for (const std::string& word : c.words) expected += "Arc 0 0 100 0 90 0 " + word + " 5 5\n";
        const ProcessResult result = RunCli({"edit", "--arc-style", c.style}, input);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.out, expected);
    }
    const std::string arc = "Arc 0 0 100 0 90 0 1 5 5\n";
    // The arrow items write the last two fields: yes gives 100 and no gives 0, and the items 有 and
    // 無 do the same.
    EXPECT_EQ(RunCli({"edit", "--arc-start-arrow", "yes", "--arc-end-arrow", "no"}, arc).out,
              "Arc 0 0 100 0 90 0 1 100 0\n");
    EXPECT_EQ(RunCli({"edit", "--arc-start-arrow", "無", "--arc-end-arrow", "有"}, arc).out,
              "Arc 0 0 100 0 90 0 1 0 100\n");
    // A style word that is no number fails even with no style chosen.
    const ProcessResult bad =
        RunCli({"edit", "--arc-start-arrow", "yes"}, "Arc 0 0 1 0 90 0 x 5 5\nJunc 1 1\n");
    // A failing arc edit gives exit 3 and ArcEditErr, and the text comes out as it went in.
    EXPECT_EQ(bad.exitCode, 3);
    EXPECT_EQ(bad.err, "ArcEditErr\n");
    EXPECT_EQ(bad.out, "Arc 0 0 1 0 90 0 x 5 5\nJunc 1 1\n");
}

// The source kind is field 6 AND 7: 0 and 4 wires, 1 lines, 2 buses, 3 and 5
// to 7 never converted; records inside a part block are left alone.
TEST(CliEdit, LineKindsByTheirLowThreeBits) {
    // Through the low three bits, 8 and 10 act as 0 and 2, and 513 as 1. Converted records get the
    // target's width and kind and zeroed last fields (wire to line "8 1 0 0", line to bus "24 2 0
    // 0", bus to wire "8 0 0 0"); the rest keep width 16 and "100 100".
    const char* const kinds[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "513"};
    const char* const converted[] = {"8 1 0 0", "24 2 0 0",     "8 0 0 0",      "16 3 100 100",
                                     "8 1 0 0", "16 5 100 100", "16 6 100 100", "16 7 100 100",
                                     "8 1 0 0", "24 2 0 0",     "8 0 0 0",      "24 2 0 0"};
    std::string input;
    std::string expected;
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        input += std::string("Line 0 0 100 0 16 ") + kinds[i] + " 100 100\n";
        expected += std::string("Line 0 0 100 0 ") + converted[i] + "\n";
    }
    // The wire inside the Part block would become a line if it were edited; the expected text
    // keeps it as "8 0 0 0".
    const std::string part = "Part 0 0 0 0 0 0 1 1\nLine 0 0 100 0 8 0 0 0\nPartEnd\n";
    input = part + input;
    expected = part + expected;
    const ProcessResult result =
        RunCli({"edit", "--line-to", "bus", "--wire-to", "line", "--bus-to", "wire"}, input);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, expected);
}

TEST(CliEdit, DigitBoxesAndFreeOffsets) {
    const std::string arc = "Arc 0 0 100 0 90 0 1 0 0\n";
    // "0050" gives radius 50, while "9" leaves the radius unchanged.
    EXPECT_EQ(RunCli({"edit", "--arc-radius", "0050"}, arc).out, "Arc 0 0 50 0 90 0 1 0 0\n");
    EXPECT_EQ(RunCli({"edit", "--arc-radius", "9"}, arc).out, arc);  // cleared on leaving the box
    // An empty start leaves its field alone, and the end's "045" is written as given, leading zero
    // included.
    EXPECT_EQ(RunCli({"edit", "--arc-start", "", "--arc-end", "045"}, arc).out,
              "Arc 0 0 100 0 045 0 1 0 0\n");
    // Free offsets take numbers where they can: --start-dx 12 moves the first x from 1 to 13, and
    // the non-number "x" for --end-dy changes nothing instead of failing.
    EXPECT_EQ(RunCli({"edit", "--start-dx", "12", "--end-dy", "x"}, "Line 1 2 3 4 8 1 0 0\n").out,
              "Line 13 2 3 4 8 1 0 0\n");
}

TEST(CliEdit, SettingsFileThenOptions) {
    // The file switches the common edit on with X "+2" and names "バス" as the
    // target for lines; its snap option is dropped because the arc edit is off.
    const std::string input = "Line 0 0 100 0 8 1 0 0\nArc 1250 -250 300 0 45 0 1 0 0\n";
    const std::string settings = DataPath("edit_settings.ini");
    // Both records move by the file's X of +2.
    const ProcessResult fromFile = RunCli({"edit", "--settings", settings, "--arc"}, input);
    EXPECT_EQ(fromFile.exitCode, 0);
    EXPECT_EQ(fromFile.out, "Line 2 0 102 0 8 1 0 0\nArc 1252 -250 300 0 45 0 1 0 0\n");

    // --dx -1 replaces the file's +2, and --line-kind turns on the kind edit whose target for
    // lines, from the file, is a bus: width 24, kind 2.
    const ProcessResult overridden =
        RunCli({"edit", "--settings", settings, "--dx", "-1", "--line-kind"}, input);
    EXPECT_EQ(overridden.out, "Line -1 0 99 0 24 2 0 0\nArc 1249 -250 300 0 45 0 1 0 0\n");
}

TEST(CliEdit, Cp932InAndOut) {
    // Utf8ToCp932 gives a variant whose string holds the encoded bytes; both input and expected
    // output are CP932, and CR LF again comes out as LF.
    const std::string input = std::get<std::string>(Utf8ToCp932("Text \"抵抗\" 10 20 65 0\r\n"));
    const ProcessResult result = RunCli({"edit", "--encoding", "cp932", "--dx", "+1"}, input);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, std::get<std::string>(Utf8ToCp932("Text \"抵抗\" 11 20 65 0\n")));
}

}  // namespace
}  // namespace kelo::test
