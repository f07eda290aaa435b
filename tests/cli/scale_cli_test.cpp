#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "codepage/codepage.h"
#include "support/run_process.h"
#include "support/test_data.h"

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

TEST(CliScale, SizeOptions) {
    const std::string pin = "Pin 1000 500 1300 500 1\nRef \"U\" 1 1 50 0\nText \"t\" 1 1 50 0\n";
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
    for (const auto& args : usage) {
        SCOPED_TRACE(args[1]);
        const ProcessResult result = RunCli(args, "Junc 1 1\n");
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err.rfind("kelo-cli: ", 0), 0U) << result.err;
    }
    // No input text: nothing to do, as with a clipboard without text.
    EXPECT_EQ(RunCli({"scale"}, "").exitCode, 4);
    EXPECT_EQ(RunCli({"scale"}, "\xEF\xBB\xBF").exitCode, 4);
    // Bytes that are not UTF-8 are refused with their offset.
    const ProcessResult bad = RunCli({"scale"}, "Junc 1 1\n\xFF\n");
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("9"), std::string::npos) << bad.err;
}

TEST(CliScale, CodePage932InAndOut) {
    const std::string utf8 = "Text \"入力\" 1 2 50 0\n";
    const std::string cp932 = std::get<std::string>(Utf8ToCp932(utf8));
    ASSERT_NE(cp932, utf8);
    const ProcessResult result = RunCli({"scale", "--factor", "2.0", "--encoding", "cp932"}, cp932);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, std::get<std::string>(Utf8ToCp932("Text \"入力\" 2 4 100 0\r\n")));
}

TEST(CliScale, HelpAndVersion) {
    EXPECT_EQ(RunCli({"--version"}).out, "Ver100\n");
    const ProcessResult help = RunCli({"scale", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--factor"), std::string::npos);
}

}  // namespace
}  // namespace kelo::test
