#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "codepage/codepage.h"
#include "support/run_process.h"
#include "support/test_data.h"

namespace kelo::test {
namespace {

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

TEST(CliEdit, EditFailureStillWritesTheTextWithExitThree) {
    const ProcessResult result =
        RunCli({"edit", "--dx", "+1", "--elements", "--count", "3"},
               "Junc 1 1\r\nLine 5\r\nJunc 2 2\r\nPart 1 1 1 1 1 1 1 1\r\n");
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_EQ(result.err, "XyEditErr\n");
    EXPECT_EQ(result.out, "Junc 2 1\nLine 5\nJunc 2 2\nPart 1 1 1 1 1 1 1 3\n");
}

TEST(CliEdit, RefusalsAndEmptyInput) {
    const ProcessResult noLineFeed = RunCli({"edit", "--common"}, "Line 100 200 300 400 8 1 0 0");
    EXPECT_EQ(noLineFeed.exitCode, 1);
    EXPECT_EQ(noLineFeed.out, "");
    EXPECT_EQ(noLineFeed.err, "     NO! &hA\n  Command1 Err\n");

    const ProcessResult empty = RunCli({"edit", "--common"}, "");
    EXPECT_EQ(empty.exitCode, 4);
    EXPECT_EQ(empty.out, "");
    EXPECT_EQ(empty.err, "");
}

TEST(CliEdit, ValuesTheControlsCouldNotHoldAreUsageErrors) {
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
        {"edit", "--common", "--settings", DataPath("no_such_file.ini")},
        {"edit", "--common", "--settings", DataPath("edit_settings_bad.ini")},
        {"edit", "--common", "--frobnicate"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args.back());
        const ProcessResult result = RunCli(args, "Junc 1 1\n");
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err.rfind("kelo-cli: ", 0), 0U) << result.err;
    }
}

TEST(CliEdit, DigitBoxesAndFreeOffsets) {
    const std::string arc = "Arc 0 0 100 0 90 0 1 0 0\n";
    EXPECT_EQ(RunCli({"edit", "--arc-radius", "0050"}, arc).out, "Arc 0 0 50 0 90 0 1 0 0\n");
    EXPECT_EQ(RunCli({"edit", "--arc-radius", "9"}, arc).out, arc);  // cleared on leaving the box
    EXPECT_EQ(RunCli({"edit", "--arc-start", "", "--arc-end", "045"}, arc).out,
              "Arc 0 0 100 0 045 0 1 0 0\n");
    EXPECT_EQ(RunCli({"edit", "--start-dx", "12", "--end-dy", "x"}, "Line 1 2 3 4 8 1 0 0\n").out,
              "Line 13 2 3 4 8 1 0 0\n");
}

TEST(CliEdit, SettingsFileThenOptions) {
    // The file switches the common edit on with X "+2" and names "バス" as the
    // target for lines; its snap option is dropped because the arc edit is off.
    const std::string input = "Line 0 0 100 0 8 1 0 0\nArc 1250 -250 300 0 45 0 1 0 0\n";
    const std::string settings = DataPath("edit_settings.ini");
    const ProcessResult fromFile = RunCli({"edit", "--settings", settings, "--arc"}, input);
    EXPECT_EQ(fromFile.exitCode, 0);
    EXPECT_EQ(fromFile.out, "Line 2 0 102 0 8 1 0 0\nArc 1252 -250 300 0 45 0 1 0 0\n");

    const ProcessResult overridden =
        RunCli({"edit", "--settings", settings, "--dx", "-1", "--line-kind"}, input);
    EXPECT_EQ(overridden.out, "Line -1 0 99 0 24 2 0 0\nArc 1249 -250 300 0 45 0 1 0 0\n");
}

TEST(CliEdit, Cp932InAndOut) {
    const std::string input = std::get<std::string>(Utf8ToCp932("Text \"抵抗\" 10 20 65 0\r\n"));
    const ProcessResult result = RunCli({"edit", "--encoding", "cp932", "--dx", "+1"}, input);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, std::get<std::string>(Utf8ToCp932("Text \"抵抗\" 11 20 65 0\n")));
}

}  // namespace
}  // namespace kelo::test
