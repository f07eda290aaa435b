#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_process.h"
#include "support/test_data.h"

namespace kelo::test {
namespace {

std::size_t CountLines(const std::string& text) {
    std::size_t count = 0;
    for (const char c : text) count += c == '\n' ? 1 : 0;
    return count;
}

struct Case {
    std::vector<std::string> args;
    std::string input;
    int exitCode;
    std::string out;
    std::string err;
};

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

TEST(CliConnect, NothingToDoRefusalsAndUsage) {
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
    const ProcessResult result = RunCli({"list", DataPath("listing_input.txt")});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, ReadDataFile("listing_expected.txt"));
    EXPECT_EQ(result.err, "");
    RunCases({{{"list"}, "", 0, "", ""},
              {{"list", "--pairs", "ss"}, "", 2, "", "kelo-cli: unknown option '--pairs'\n"}});
}

TEST(CliShape, WavesWithDefaultsAndRewrites) {
    const ProcessResult sine = RunCli({"shape", "sine"});
    EXPECT_EQ(sine.exitCode, 0);
    EXPECT_EQ(CountLines(sine.out), 120U);
    EXPECT_EQ(sine.out.substr(0, 33), "Line 2000 2000 2008 2026 8 1 0 0\n");
    EXPECT_EQ(sine.err, "");

    const ProcessResult limited =
        RunCli({"shape", "sine", "--period", "5000", "--resolution", "low"});
    EXPECT_EQ(limited.exitCode, 0);
    EXPECT_EQ(limited.err, "kelo-cli: --periods set to 4\n");

    const ProcessResult square = RunCli({"shape", "square", "--high", "120"});
    EXPECT_EQ(square.exitCode, 0);
    EXPECT_EQ(CountLines(square.out), 20U);
    EXPECT_EQ(square.err, "kelo-cli: --high set to 50\n");
}

TEST(CliShape, EllipseAndPolygons) {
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
    const ProcessResult ellipse =
        RunCli({"shape", "ellipse", "--x-diameter", "15", "--resolution", "中"});
    EXPECT_EQ(ellipse.exitCode, 0);
    EXPECT_EQ(ellipse.err, "kelo-cli: --x-diameter set to 10\n");
}

TEST(CliShape, FailuresAndUsage) {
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
