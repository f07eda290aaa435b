/*
 * Runs kelo-cli scale on files and standard input and pins its exact output, refusals, factor
 * rules, range limits and size options. Scaled records are written with CR LF endings even when
 * the input used LF. A refusal exits 1 with only the command's message, a usage error exits 2 with
 * a "kelo-cli: " message, and empty input exits 4. The last test checks that code page 932 input
 * and output go through the same path as UTF-8.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "codepage/codepage.h"
#include "support/run_process.h"
#include "support/test_data.h"
#include "version.h"

namespace kelo::test {
namespace {

TEST(CliScale, ConvertsAFileAtFactorTwo) {
    const ProcessResult result = RunCli({"scale", "--factor", "2.0", DataPath("scale_input.txt")});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, ReadDataFile("scale_expected_2.0.txt"));
    EXPECT_EQ(result.err, "");
    // Standard input, options after FILE, the last value of a repeated option.
    const ProcessResult piped = RunCli({"scale", "-", "--factor", "0.5", "--factor", "2.0"},
                                       ReadDataFile("scale_input.txt"));
    EXPECT_EQ(piped.out, ReadDataFile("scale_expected_2.0.txt"));
}

TEST(CliScale, RefusalsWriteTheMessageAndNothingElse) {
    struct Case {
        std::vector<std::string> args;
        std::string input;
        std::string err;
    };
    // The first two inputs end without a newline or with an unreadable record. Junc 16384 doubled
    // is 32768, just past 32767, so both range messages appear. A factor of 1 followed by 400
    // zeros is refused as data even with --release-range. An empty --part-text-size is the one
    // case that succeeds.
    const Case cases[] = {
        {{"scale"}, "Junc 1 2", "予期せぬデータ\n"},
        {{"scale"}, "Junc 1 2\nrubbish", "予期せぬデータ\n"},
        {{"scale", "--factor", "2.0"}, "Junc 16384 0\n", "表示位置枠外？\nデータ範囲外？\n"},
        {{"scale", "--factor", "1" + std::string(400, '0'), "--release-range"},
         "",
         "予期せぬデータ\n"},
        {{"scale", "--part-text-size", ""}, "Ref \"x\" 1 1 1 0\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        const ProcessResult result = RunCli(c.args, c.input);
        if (c.err.empty()) {
            // Ref's size 1 comes out as 20, so an empty box gives the lower limit.
            EXPECT_EQ(result.exitCode, 0);  // an empty size box is clamped, not refused
            EXPECT_EQ(result.out, "Ref \"x\" 1 1 20 0\r\n");
            continue;
        }
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, c.err);
    }
}

TEST(CliScale, FactorRules) {
    struct Case {
        std::vector<std::string> args;
        std::string out;
    };
    // Without --release-range, 0.7 and 1.4 act as about 0.7071 and 1.414, so 1000 becomes 707 and
    // 1414. With it, the factor is used as written: 1000 becomes 700, and 1.50, −1 and 40 are
    // allowed. An empty factor, "." or "-" leaves the values unchanged.
    const Case cases[] = {
        {{"--factor", "0.7"}, "Junc 707 4\r\n"},
        {{"--factor", "0.7", "--release-range"}, "Junc 700 3\r\n"},
        {{"--factor", "1.4"}, "Junc 1414 7\r\n"},
        {{"--factor", ""}, "Junc 1000 5\r\n"},
        {{"--factor", "."}, "Junc 1000 5\r\n"},
        {{"--factor", "-"}, "Junc 1000 5\r\n"},
        {{"--factor", "1.50", "--release-range"}, "Junc 1500 8\r\n"},
        {{"--factor", "-1", "--release-range"}, "Junc -1000 -5\r\n"},
        {{"--factor", "2.0", "--no-range-check"}, "Junc 2000 10\r\n"},
        {{"--factor", "40", "--release-range"}, "Junc 40000 200\r\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"scale"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        SCOPED_TRACE(c.args.front() + " " + c.args[1]);
        const ProcessResult result = RunCli(args, "Junc 1000 5\n");
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out, c.out);
    }
    // The hidden mode skips the range check but keeps the factor rules.
    EXPECT_EQ(RunCli({"scale", "--factor", "40", "--no-range-check"}, "Junc 1 1\n").exitCode, 2);
    EXPECT_EQ(RunCli({"scale", "--factor", "2.0", "--no-range-check"}, "Junc 20000 1\n").out,
              "Junc 40000 2\r\n");
}

// Edge values: the coordinate range's limits, the 32-bit limits with the
// range check off, the arrow cap at 255, text sizes made positive, the
// exponent form from 10^15, pins whose ends coincide.
TEST(CliScale, RangeLimitsCapsAndSizes) {
    const std::string range = "表示位置枠外？\nデータ範囲外？\n";
    const struct {
        std::vector<std::string> args;
        std::string input;
        int exitCode;
        std::string out;
        std::string err;
    } cases[] = {
        {{}, "Junc 32767 0\n", 0, "Junc 32767 0\r\n", ""},
        {{}, "Junc 32768 0\n", 1, "", range},
        {{}, "Junc 0 -1\n", 1, "", range},
        {{"--factor", "0.5"}, "Junc 65534 1\n", 0, "Junc 32767 1\r\n", ""},
        {{"--factor", "0.5"}, "Junc 65535 1\n", 1, "", range},
        {{"--no-range-check"},
         "Junc 2147483647 -2147483648\n",
         0,
         "Junc 2147483647 -2147483648\r\n",
         ""},
        {{"--no-range-check"}, "Junc 2147483648 0\n", 1, "", "予期せぬデータ\n"},
        {{"--no-range-check"}, "Junc -2147483649 0\n", 1, "", "予期せぬデータ\n"},
        {{"--factor", "2.0"},
         "Line 0 0 1 1 8 1 127 128\nArc 1 1 1 0 90 0 1 -300 255\n",
         0,
         "Line 0 0 2 2 8 1 254 255\r\nArc 2 2 2 0 90 0 1 -600 255\r\n",
         ""},
        {{}, "Line 0 0 1 1 8 1 255 256\n", 0, "Line 0 0 1 1 8 1 255 255\r\n", ""},
        {{"--factor", "0.5"},
         "Ref \"a\" 1 1 -50 0\nText \"b\" 1 1 9 0\n",
         0,
         "Ref \"a\" 1 1 25 0\r\nText \"b\" 1 1 5 0\r\n",
         ""},
        {{"--factor", "0.5", "--part-text-size", "9", "--text-size", "301"},
         "Ref \"a\" 1 1 -50 0\nText \"b\" 1 1 9 0\n",
         0,
         "Ref \"a\" 1 1 20 0\r\nText \"b\" 1 1 300 0\r\n",
         ""},
        {{},
         "Text \"a\" 1 1 999999999999999 0\nText \"a\" 1 1 1e15 0\n",
         0,
         "Text \"a\" 1 1 999999999999999 0\r\nText \"a\" 1 1 1E+15 0\r\n",
         ""},
        {{"--pin-length", "9"},
         "Pin 1000 500 1000 500 1\nPin 1000 500 999 500 1\nPin 1 1 2 2 1\n",
         0,
         "Pin 1000 500 1000 490 1\r\nPin 1000 500 990 500 1\r\nPin 1 1 2 2 1\r\n",
         ""},
        {{"--pin-length", "601"},
         "Pin 1000 500 1000 501 1\nPin 1000 500 1001 500 1\n",
         0,
         "Pin 1000 500 1000 1100 1\r\nPin 1000 500 1600 500 1\r\n",
         ""},
    };
    // The shared "scale" verb is put in front of each case's options, and the input text goes on
    // standard input.
    for (const auto& c : cases) {
        std::vector<std::string> args = {"scale"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        SCOPED_TRACE(c.input);
        const ProcessResult result = RunCli(args, c.input);
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.err, c.err);
    }
}

TEST(CliScale, SizeOptions) {
    const std::string pin = "Pin 1000 500 1300 500 1\nRef \"U\" 1 1 50 0\nText \"t\" 1 1 50 0\n";
    // --pin-length 200 shortens the 300-long horizontal pin, so its end moves from 1300 to 1200.
    // 999 is limited to 600, part text size 5 is raised to 20 and text size 301 is lowered to 300.
    EXPECT_EQ(RunCli({"scale", "--pin-length", "200"}, pin).out,
              "Pin 1000 500 1200 500 1\r\nRef \"U\" 1 1 50 0\r\nText \"t\" 1 1 50 0\r\n");
    EXPECT_EQ(
        RunCli({"scale", "--pin-length", "999", "--part-text-size", "5", "--text-size", "301"}, pin)
            .out,
        "Pin 1000 500 1600 500 1\r\nRef \"U\" 1 1 20 0\r\nText \"t\" 1 1 300 0\r\n");
}

TEST(CliScale, UsageErrorsAndNothingToDo) {
    const std::vector<std::vector<std::string>> usage = {
        {"scale", "--factor", "2"},
        {"scale", "--factor", "2x", "--release-range"},
        {"scale", "--pin-length", "1000"},
        {"scale", "--text-size", "-5"},
        {"scale", "--bogus"},
        {"scale", "/nonexistent/file"},
        {"scale", "--encoding", "latin1"},
        {"scale", "a", "b"},
    };
    // Each case must exit 2 with empty output and a message starting with "kelo-cli: ".
    for (const auto& args : usage) {
        SCOPED_TRACE(args[1]);
        const ProcessResult result = RunCli(args, "Junc 1 1\n");
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err.rfind("kelo-cli: ", 0), 0U) << result.err;
    }
    // No input text: nothing to do, as with a clipboard without text.
    EXPECT_EQ(RunCli({"scale"}, "").exitCode, 4);
    // A UTF-8 byte order mark alone counts as no text.
    EXPECT_EQ(RunCli({"scale"}, "\xEF\xBB\xBF").exitCode, 4);
    // Bytes that are not UTF-8 are refused with their offset.
    const ProcessResult bad = RunCli({"scale"}, "Junc 1 1\n\xFF\n");
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("9"), std::string::npos) << bad.err;
}

TEST(CliScale, CodePage932InAndOut) {
    const std::string utf8 = "Text \"入力\" 1 2 50 0\n";
    // std::get throws if the conversion returned its other alternative. ASSERT_NE makes sure the
    // cp932 bytes differ from UTF-8, so a pass shows that --encoding was honoured.
    const std::string cp932 = std::get<std::string>(Utf8ToCp932(utf8));
    ASSERT_NE(cp932, utf8);
    const ProcessResult result = RunCli({"scale", "--factor", "2.0", "--encoding", "cp932"}, cp932);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, std::get<std::string>(Utf8ToCp932("Text \"入力\" 2 4 100 0\r\n")));
}

TEST(CliScale, HelpAndVersion) {
    // The program's name and the project version, never the main window's label.
    EXPECT_EQ(RunCli({"--version"}).out, std::string("kelo-cli ") + kelo::kProgramVersion + "\n");
    const ProcessResult help = RunCli({"scale", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--factor"), std::string::npos);
}

}  // namespace
}  // namespace kelo::test
