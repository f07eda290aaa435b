/*
 * Runs kelo-cli render and checks its SVG output byte for byte against stored pictures, the
 * default picture for empty input, and the exact wording of each usage error. Records that cannot
 * be drawn do not fail the run: the command counts them on standard error and still exits 0. Usage
 * errors exit 2 with nothing on standard output.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_process.h"
#include "support/test_data.h"

namespace kelo::test {
namespace {

TEST(CliRender, PictureOfASmallFileByteForByte) {
    const ProcessResult result =
        RunCli({"render", "--size", "400x300", DataPath("render_small.txt")});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, ReadDataFile("render_small.svg"));
    // The count of records that were skipped is reported on standard error even though the run
    // succeeds.
    EXPECT_EQ(result.err, "kelo-cli: 1 lines not drawn\n");
}

TEST(CliRender, TheTextBeforeBeneathFromStandardInput) {
    const ProcessResult result =
        RunCli({"render", "--under", DataPath("render_before.txt"), "--size", "400x300"},
               ReadDataFile("render_small.txt"));
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, ReadDataFile("render_small_under.svg"));
}

TEST(CliRender, EmptyTextGivesAnEmptyPicture) {
    const ProcessResult result = RunCli({"render"}, "");
    EXPECT_EQ(result.exitCode, 0);
    // Without --size the picture is 800 by 600, and with no records the drawing group is empty.
    EXPECT_NE(result.out.find("width=\"800\" height=\"600\""), std::string::npos);
    EXPECT_NE(result.out.find("<g id=\"drawing\">\n</g>"), std::string::npos);
    EXPECT_EQ(result.err, "");
}

TEST(CliRender, UsageErrors) {
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    // --size needs two whole numbers from 1 to 20000 joined by x; each bad value is echoed in the
    // message exactly as given.
    const Case cases[] = {
        {{"render", "--size", "800"},
         "kelo-cli: --size needs WxH, W and H whole numbers from 1 to 20000 (got '800')\n"},
        {{"render", "--size", "0x600"},
         "kelo-cli: --size needs WxH, W and H whole numbers from 1 to 20000 (got '0x600')\n"},
        {{"render", "--size", "20001x600"},
         "kelo-cli: --size needs WxH, W and H whole numbers from 1 to 20000 (got '20001x600')\n"},
        {{"render", "--size", "-8x6"},
         "kelo-cli: --size needs WxH, W and H whole numbers from 1 to 20000 (got '-8x6')\n"},
        {{"render", "/nonexistent/a.txt"},
         "kelo-cli: cannot open /nonexistent/a.txt: No such file or directory\n"},
        {{"render", "--under", "/nonexistent/b.txt", "-"},
         "kelo-cli: cannot open /nonexistent/b.txt: No such file or directory\n"},
        {{"render", "--under", "-"},
         "kelo-cli: --under - needs FILE: both cannot be standard input\n"},
        {{"render", "--frame"}, "kelo-cli: unknown option '--frame'\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        // Every case gets a valid record on standard input, so only the arguments can cause the
        // exit 2.
        const ProcessResult result = RunCli(c.args, "Line 0 0 1 1 8 1 0 0\n");
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, c.err);
    }
}

TEST(CliRender, BinaryInputIsAUsageErrorOnlyWhenItIsNotUtf8) {
    EXPECT_EQ(RunCli({"render"}, "Line 0 0 1 1 8 1 0 0\n\xff\n").exitCode, 2);
    // sizeof bytes − 1 drops only the terminating '\0' and keeps the embedded one. These bytes are
    // valid UTF-8, so they are accepted, and two records come out as not drawn; the 0xFF byte
    // above is not UTF-8 and gives exit 2.
    const char bytes[] = "\x01\x02 junk\0\nLine 1e999 0";
    const ProcessResult junk = RunCli({"render"}, std::string(bytes, sizeof bytes - 1));
    EXPECT_EQ(junk.exitCode, 0);
    EXPECT_EQ(junk.err, "kelo-cli: 2 lines not drawn\n");
}

}  // namespace
}  // namespace kelo::test
