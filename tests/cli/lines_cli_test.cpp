/*
 * Runs the connect, join, list and shape subcommands of kelo-cli as child processes through RunCli
 * and compares exit code, standard output and standard error with exact expected text. Most tests
 * build a list of Case records and pass it to RunCases, which feeds each case's input on standard
 * input and labels any mismatch with the joined arguments. The exit codes seen here are 0 for
 * success, 1 for a failure the command reports itself, 2 for a usage error with a "kelo-cli:"
 * message, and 4 when there is nothing to do. Every coordinate is pinned exactly, so a change in
 * rounding or record layout shows up here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_process.h"
#include "support/test_data.h"

namespace kelo::test {
namespace {

// Counts '\n' characters, so a final record without a newline is not counted; used to check how
// many Line records a shape produced.
std::size_t CountLines(const std::string& text) {
    std::size_t count = 0;
    for (const char c : text) count += c == '\n' ? 1 : 0;
    return count;
}

// One run of kelo-cli: its arguments, the text given on standard input, and the exact exit code,
// standard output and standard error expected.
struct Case {
    std::vector<std::string> args;
    std::string input;
    int exitCode;
    std::string out;
    std::string err;
};

// EXPECT_ rather than ASSERT_ keeps going after a mismatch, so every case runs; the trace
// (arguments joined, each followed by a space) tells which case failed.
void RunCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        std::string trace;
        for (const auto& arg : c.args) trace += arg + " ";
        SCOPED_TRACE(trace);
        const ProcessResult result = RunCli(c.args, c.input);
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.err, c.err);
    }
}

const std::string kTwoLines = "Line 0 0 100 0 8 1 0 0\nLine 300 50 300 200 8 1 0 0\n";

TEST(CliConnect, ShortestAndPairs) {
    // --pairs ss,ee writes one record per listed pair in that order: A's start to B's start, then
    // A's end to B's end; "-" reads the lines from standard input.
    const std::string file = DataPath("lines_two.txt");
    RunCases({
        {{"connect", "--shortest", file}, "", 0, "Line 100 0 300 50 8 1 0 0\n", ""},
        {{"connect", file, "--pairs", "ss,ee"},
         "",
         0,
         "Line 0 0 300 50 8 1 0 0\nLine 100 0 300 200 8 1 0 0\n",
         ""},
        // --shortest wins over --pairs.
        {{"connect", "--pairs", "ss", "--shortest", "-"},
         kTwoLines,
         0,
         "Line 100 0 300 50 8 1 0 0\n",
         ""},
    });
}

// The shortest pair is the first of equal distances in the order ss, se, es,
// ee; the new record takes plain attributes when the two lines differ, and
// always the tail 0 0.
TEST(CliConnect, ShortestPairTiesAttributesAndTail) {
    // Each input holds A then B on standard input; the expected record runs from A's chosen end to
    // B's chosen end, e.g. in the "only ee" case A's end (10,0) and B's end (11,0) are 1 apart,
    // less than any other pair.
    RunCases({
        // All four distances equal: the first pair, A start to B start.
        {{"connect", "--shortest"},
         "Line 0 0 100 0 8 1 0 0\nLine 50 50 50 -50 8 1 0 0\n",
         0,
         "Line 0 0 50 50 8 1 0 0\n",
         ""},
        // se and es tie at 10, below ss and ee: se comes first.
        {{"connect", "--shortest"},
         "Line 0 0 10 0 8 1 0 0\nLine 20 0 -10 0 8 1 0 0\n",
         0,
         "Line 0 0 -10 0 8 1 0 0\n",
         ""},
        // Only ee is shortest.
        {{"connect", "--shortest"},
         "Line 0 0 10 0 8 1 0 0\nLine 100 0 11 0 8 1 0 0\n",
         0,
         "Line 10 0 11 0 8 1 0 0\n",
         ""},
        // A wire and a bus: the record is a plain line; A's arrows are not copied.
        {{"connect", "--shortest"},
         "Line 0 0 100 0 8 0 100 100\nLine 300 50 300 200 24 2 0 0\n",
         0,
         "Line 100 0 300 50 8 1 0 0\n",
         ""},
        // Two buses keep A's attributes; a difference in field 5 alone resets only it.
        {{"connect", "--pairs", "ss"},
         "Line 0 0 100 0 24 2 0 0\nLine 300 50 300 200 24 2 0 0\n",
         0,
         "Line 0 0 300 50 24 2 0 0\n",
         ""},
        {{"connect", "--pairs", "ss"},
         "Line 0 0 100 0 24 2 0 0\nLine 300 50 300 200 16 2 0 0\n",
         0,
         "Line 0 0 300 50 8 2 0 0\n",
         ""},
        // Ends equal as text give no record; 100 and 100.0 differ.
        {{"connect", "--pairs", "ss,se,es,ee"},
         "Line 0 0 100 0 8 1 0 0\nLine 100.0 0 0 0 8 1 0 0\n",
         0,
         "Line 0 0 100.0 0 8 1 0 0\nLine 100 0 100.0 0 8 1 0 0\nLine 100 0 0 0 8 1 0 0\n",
         ""},
        // Records around the lines take no part; a Line inside a quoted text
        // is not a Line record.
        {{"connect", "--pairs", "es"},
         "Junc 5 5\nLine 0 0 100 0 8 1 0 0\nText \"Line 9\" 1 1 65 0\nLine 300 50 300 200 8 1 0 "
         "0\n",
         0,
         "Line 100 0 300 50 8 1 0 0\n",
         ""},
    });
}

TEST(CliConnect, NothingToDoRefusalsAndUsage) {
    // Exit 4 comes from empty input, an empty --pairs list, no pair option at all, a single line,
    // and two lines whose closest ends (100 0 and 100 0) are equal as text, so no record is made.
    // Four lines give exit 1 with the command's own message, and a last line without a newline
    // gives exit 1 with "  Command1 Err". A trailing comma in --pairs is an empty item, named as
    // '' in the usage error.
    RunCases({
        {{"connect", "--shortest"}, "", 4, "", ""},
        {{"connect", "--pairs", ""}, kTwoLines, 4, "", ""},
        {{"connect"}, kTwoLines, 4, "", ""},
        {{"connect", "--shortest"}, "Line 0 0 100 0 8 1 0 0\n", 4, "", ""},
        {{"connect", "--shortest"}, "Line 0 0 100 0 8 1 0 0\nLine 100 0 5 5 8 1 0 0\n", 4, "", ""},
        {{"connect"}, kTwoLines + kTwoLines, 1, "", "選択したラインが多い！\n"},
        {{"connect", "--shortest"},
         "Line 0 0 1 1 8 1 0 0\nLine 5 5 6 6 8 1 0 0",
         1,
         "",
         "  Command1 Err\n"},
        {{"connect", "--pairs", "ss,xx"},
         kTwoLines,
         2,
         "",
         "kelo-cli: --pairs takes ss, se, es or ee, not 'xx'\n"},
        {{"connect", "--pairs", "ss,"},
         kTwoLines,
         2,
         "",
         "kelo-cli: --pairs takes ss, se, es or ee, not ''\n"},
    });
}

TEST(CliJoin, MovesTheSecondLineAndKeepsCarriageReturns) {
    // join moves the whole second line so that the named end of B lands on the named end of A;
    // with kTwoLines and ss, B's start (300,50) moves to (0,0), a shift of (-300,-50), so B's end
    // (300,200) becomes (0,150). With the data file, the output lines end in CR LF.
    RunCases({
        {{"join", "--pair", "ee", DataPath("lines_two.txt")},
         "",
         0,
         "Line 0 0 100 0 8 1 0 0\r\nLine 100 -150 100 0 8 1 0 0\r\n",
         ""},
        {{"join", "--pair", "ss"},
         kTwoLines,
         0,
         "Line 0 0 100 0 8 1 0 0\nLine 0 0 0 150 8 1 0 0\n",
         ""},
        {{"join"}, kTwoLines, 4, "", ""},
        {{"join", "--pair", "ss"}, "", 4, "", ""},
        {{"join", "--pair", "ss"},
         "Line 0 0 1 1 8 1 0 0\nLine 0 0 1 1 8 1\n",
         1,
         "",
         "  Command1 Err\n"},
        {{"join", "--pair", "start"},
         kTwoLines,
         2,
         "",
         "kelo-cli: --pair takes ss, se, es or ee, not 'start'\n"},
    });
}

TEST(CliList, ListsEveryKindAndStopsSilentlyAtAFailure) {
    // The listing of the data file must match the stored expected listing byte for byte. Empty
    // input lists nothing and still exits 0, while --pairs belongs to connect, not list, so it is
    // a usage error.
    const ProcessResult result = RunCli({"list", DataPath("listing_input.txt")});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, ReadDataFile("listing_expected.txt"));
    EXPECT_EQ(result.err, "");
    RunCases({{{"list"}, "", 0, "", ""},
              {{"list", "--pairs", "ss"}, "", 2, "", "kelo-cli: unknown option '--pairs'\n"}});
}

// Pin type names come from the low four bits of field 5; an arc's dash style
// from the bits 0xF00 of its style word, its arrows from fields 8 and 9.
TEST(CliList, PinTypesAndArcStyles) {
    // Field 5 codes 16 and 31 check the four-bit mask: 16 has low bits 0 and lists as [Passive]
    // like code 0, and 31 has low bits 15 and lists as [Power] like code 15.
    std::string pins;
    for (const char* code :
         {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "13", "14", "15", "16", "31"}) {
        pins += std::string("Pin 1 2 3 4 ") + code + "\n";
    }
    // Each coordinate sits right-aligned in a field five wide, and each listing line ends in CR LF
    // although the input used LF.
    const std::string pinLine = "  Pin [ X1:    1][ Y1:    2][ X2:    3][ Y2:    4]";
    std::string pinListing;
    for (const char* name : {"[Passive]", "[Input]", "[Output]", "[3-State]", "[In-Out]",
                             "[Open-Low]", "[Open-High]", "[Passive-Down]", "[Passive-Up]", "", "",
                             "[No Connect]", "[Power]", "[Passive]", "[Power]"}) {
        // Codes 9 and 13 have no name, so their lines end right after the Y2 field with nothing
        // appended.
        pinListing += pinLine + name + "\r\n";
    }
    // Each tail is the style word followed by fields 8 and 9. 34305 and 1537 share the bits 0x600
    // and so list the same dash style, and 4609 shares 0x200 with 513. 256, 3841 and 2561 (bits
    // 0x100, 0xF00 and 0xA00) give an empty bracket. Nonzero arrow fields add the start arrow
    // (fields 100 0), the end arrow (0 100) or both (1 1).
    std::string arcs;
    for (const char* tail : {"1 0 0", "513 100 0", "1025 0 100", "1537 1 1", "2049 0 0",
                             "34305 0 0", "256 0 0", "3841 0 0", "4609 0 0", "2561 0 0"}) {
        arcs += std::string("Arc 10 20 30 0 90 0 ") + tail + "\n";
    }
    // The angles follow the radius, each in a field three wide.
    const std::string arcLine = "  Arc [ X1:   10][ Y1:   20][  r:   30][始  0°終 90°]";
    std::string arcListing;
    for (const char* style : {"[ 実線 ]", "[ 点線  始矢]", "[ 破線  終矢]", "[ 一点  始矢 終矢]",
                              "[ 二点 ]", "[ 一点 ]", "[]", "[]", "[ 点線 ]", "[]"}) {
        arcListing += arcLine + style + "\r\n";
    }
    // Both tables go through standard input in one RunCases call.
    RunCases({{{"list"}, pins, 0, pinListing, ""}, {{"list"}, arcs, 0, arcListing, ""}});
}

TEST(CliShape, WavesWithDefaultsAndRewrites) {
    // With no options sine writes 120 lines; the first starts at (2000,2000), the default base
    // point.
    const ProcessResult sine = RunCli({"shape", "sine"});
    EXPECT_EQ(sine.exitCode, 0);
    EXPECT_EQ(CountLines(sine.out), 120U);
    EXPECT_EQ(sine.out.substr(0, 33), "Line 2000 2000 2008 2026 8 1 0 0\n");
    EXPECT_EQ(sine.err, "");

    // A period of 5000 at low resolution makes the command lower the number of periods to 4; it
    // says so on standard error but still exits 0.
    const ProcessResult limited =
        RunCli({"shape", "sine", "--period", "5000", "--resolution", "low"});
    EXPECT_EQ(limited.exitCode, 0);
    EXPECT_EQ(limited.err, "kelo-cli: --periods set to 4\n");

    // A --high of 120 is lowered to 50 with a note; the square wave then has 20 lines.
    const ProcessResult square = RunCli({"shape", "square", "--high", "120"});
    EXPECT_EQ(square.exitCode, 0);
    EXPECT_EQ(CountLines(square.out), 20U);
    EXPECT_EQ(square.err, "kelo-cli: --high set to 50\n");
}

TEST(CliShape, EllipseAndPolygons) {
    // The default inscribed shape is a hexagon of radius 200 around (2000,2000): the corner at 30°
    // lies at 2000 − 200·cos 30° ≈ 1827. In hidden mode the square of radius 5000 turned 45° has
    // corners about 3536 from the centre. The lowest point 2000 − 3536 = −1536 moves the base up
    // by 1600 to 3600, so the shape spans 64 to 7136.
    RunCases({
        {{"shape", "inscribed"},
         "",
         0,
         "Line 2000 2200 1827 2100 8 1 0 0\nLine 1827 2100 1827 1900 8 1 0 0\n"
         "Line 1827 1900 2000 1800 8 1 0 0\nLine 2000 1800 2173 1900 8 1 0 0\n"
         "Line 2173 1900 2173 2100 8 1 0 0\nLine 2173 2100 2000 2200 8 1 0 0\n",
         ""},
        {{"shape", "inscribed", "--radius", "5000", "--corners", "4", "--rotation", "45",
          "--hidden-mode"},
         "",
         0,
         "Line 7136 7136 64 7136 8 1 0 0\nLine 64 7136 64 64 8 1 0 0\n"
         "Line 64 64 7136 64 8 1 0 0\nLine 7136 64 7136 7136 8 1 0 0\n",
         ""},
        // The panel's checks first: a triangle's radius 4500 becomes 4000.
        {{"shape", "circumscribed", "--radius", "4500", "--corners", "3", "--rotation", "0",
          "--panel-limits"},
         "",
         0,
         "Line 10000 2000 -2000 8928 8 1 0 0\nLine -2000 8928 -2000 -4928 8 1 0 0\n"
         "Line -2000 -4928 10000 2000 8 1 0 0\n",
         ""},
    });
    // An x diameter of 15 is raised to 10 with a note, and the resolution 中 is accepted.
    const ProcessResult ellipse =
        RunCli({"shape", "ellipse", "--x-diameter", "15", "--resolution", "中"});
    EXPECT_EQ(ellipse.exitCode, 0);
    EXPECT_EQ(ellipse.err, "kelo-cli: --x-diameter set to 10\n");
}

// The hidden mode raises the base point so that the shape starts at 0, in
// whole hundreds: a lowest point below -49 moves the base up.
TEST(CliShape, HiddenModePlacements) {
    // Each case holds a shape's own arguments, the expected first line and the expected number of
    // lines.
    const struct {
        std::vector<std::string> args;
        std::string firstLine;
        std::size_t lines;
    } cases[] = {
        {{"sine", "--amplitude", "3000"}, "Line 2000 3000 2017 4500 8 1 0 0\n", 13},
        {{"sine", "--amplitude", "2940"}, "Line 2000 2900 2017 4370 8 1 0 0\n", 13},
        {{"sine", "--amplitude", "2050"}, "Line 2000 2100 2017 3125 8 1 0 0\n", 13},
        {{"sine", "--amplitude", "2049"}, "Line 2000 2000 2017 3025 8 1 0 0\n", 13},
        {{"ellipse", "--x-diameter", "5000"}, "Line 2708 2050 2917 2049 8 1 0 0\n", 52},
        {{"ellipse", "--x-diameter", "4100"}, "Line 2271 2050 2442 2049 8 1 0 0\n", 52},
        {{"ellipse", "--x-diameter", "4098"}, "Line 2171 2050 2342 2049 8 1 0 0\n", 52},
        {{"circumscribed", "--radius", "3000", "--corners", "3", "--rotation", "90"},
         "Line 5200 12000 4 3000 8 1 0 0\n",
         3},
    };
    // Fixed options are added per shape so that only the varied argument changes the placement;
    // one period of 200 at low resolution gives 13 lines.
    for (const auto& c : cases) {
        std::vector<std::string> args = {"shape"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        if (c.args[0] == "sine") {
            args.insert(args.end(), {"--period", "200", "--periods", "1", "--resolution", "low"});
        } else if (c.args[0] == "ellipse") {
            args.insert(args.end(), {"--y-diameter", "100", "--resolution", "low"});
        }
        args.emplace_back("--hidden-mode");
        SCOPED_TRACE(c.firstLine);
        const ProcessResult result = RunCli(args);
        EXPECT_EQ(result.exitCode, 0);
        // Only the text up to and including the first '\n' is compared.
        EXPECT_EQ(result.out.substr(0, result.out.find('\n') + 1), c.firstLine);
        EXPECT_EQ(CountLines(result.out), c.lines);
    }
}

TEST(CliShape, FailuresAndUsage) {
    // A period of 0 fails inside the wave generators with their own messages and exit 1; for
    // square the --high note still comes out before the failure. 93 corners, and 0 corners without
    // --panel-limits, fail with "  Command1 Err", while --panel-limits raises 0 corners to a
    // triangle.
    RunCases({
        {{"shape", "sine", "--period", "0"}, "", 1, "", "SinData Err\n"},
        {{"shape", "square", "--period", "0"},
         "",
         1,
         "",
         "kelo-cli: --high set to 0\nPalData Err\n"},
        {{"shape", "inscribed", "--corners", "93"}, "", 1, "", "  Command1 Err\n"},
        // Without the panel's checks 0 corners fail; with them they become 3.
        {{"shape", "inscribed", "--corners", "0"}, "", 1, "", "  Command1 Err\n"},
        {{"shape", "inscribed", "--corners", "0", "--panel-limits"},
         "",
         0,
         "Line 2000 2200 1827 1900 8 1 0 0\nLine 1827 1900 2173 1900 8 1 0 0\n"
         "Line 2173 1900 2000 2200 8 1 0 0\n",
         ""},
        {{"shape"},
         "",
         2,
         "",
         "kelo-cli: shape needs a SHAPE: sine, square, ellipse, inscribed or circumscribed\n"},
        {{"shape", "circle"},
         "",
         2,
         "",
         "kelo-cli: unknown shape 'circle' (sine, square, ellipse, inscribed, circumscribed)\n"},
        {{"shape", "square", "--resolution", "high"},
         "",
         2,
         "",
         "kelo-cli: option --resolution does not apply to square\n"},
        {{"shape", "sine", "--amplitude", "12345"},
         "",
         2,
         "",
         "kelo-cli: --amplitude takes at most four characters, not '12345'\n"},
        {{"shape", "sine", "--resolution", "x"},
         "",
         2,
         "",
         "kelo-cli: --resolution takes high, medium, low, 高, 中 or 低, not 'x'\n"},
    });
}

}  // namespace
}  // namespace kelo::test
