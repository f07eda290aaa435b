// File names and arguments in Japanese, and bytes that text-mode streams
// would change, the same on every platform.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/run_process.h"
#include "support/test_data.h"

namespace kelo::test {
namespace {

namespace fs = std::filesystem;

// Turns a path into its UTF-8 bytes in a plain std::string through u8string, so the Japanese names
// reach kelo-cli as UTF-8 whatever the native path encoding is.
std::string Utf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// A folder of its own under the system's temporary folder, removed afterwards.
class JapaneseNames : public ::testing::Test {
  protected:
    // The folder name carries the test's name so tests do not share a folder; the gtest name is
    // reinterpreted as char8_t bytes, and whatever an earlier run left is removed first.
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 fs::path(u8"kelo-名前-" +
                          std::u8string(reinterpret_cast<const char8_t*>(
                              ::testing::UnitTest::GetInstance()->current_test_info()->name())));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // A copy of a fixture under a Japanese name; its path as UTF-8.
    std::string Copy(const std::string& fixture, const char8_t* name) {
        // copy_file with default options fails if the target exists, which the fresh folder from
        // SetUp rules out.
        const fs::path target = folder / fs::path(name);
        fs::copy_file(fs::path(DataPath(fixture)), target);
        return Utf8(target);
    }

    fs::path folder;
};

TEST_F(JapaneseNames, InputAndSettingsFilesOpen) {
    const std::string input = Copy("scale_input.txt", u8"入力 図面.txt");
    const ProcessResult scaled = RunCli({"scale", "--factor", "2.0", input});
    EXPECT_EQ(scaled.exitCode, 0) << scaled.err;
    EXPECT_EQ(scaled.out, ReadDataFile("scale_expected_2.0.txt"));

    const std::string settings = Copy("edit_settings.ini", u8"設定.ini");
    const ProcessResult edited = RunCli(
        {"edit", "--settings", settings, "--arc", "--ref-v", "縦：下"}, "Line 0 0 100 0 8 1 0 0\n");
    EXPECT_EQ(edited.exitCode, 0) << edited.err;
    // The expected x shift of 2 comes from the settings file together with the --ref-v choice.
    EXPECT_EQ(edited.out, "Line 2 0 102 0 8 1 0 0\n");
}

TEST_F(JapaneseNames, AnInputThatCannotBeOpenedIsAUsageErrorNamingIt) {
    const std::string missing = Utf8(folder / fs::path(u8"無い.txt"));
    // A missing input file, a folder given to list, and a missing settings file must each end in
    // exit 2, print nothing to standard output, and name the path that failed: the folder for
    // list, the missing file otherwise.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"scale", missing},
                                                 {"list", Utf8(folder)},
                                                 {"edit", "--common", "--settings", missing}}) {
        SCOPED_TRACE(args.front());
        const ProcessResult result = RunCli(args, "Junc 1 1\n");
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.out, "");
        // rfind with position 0 equal to 0 tests that the message starts with the prefix.
        EXPECT_EQ(result.err.rfind("kelo-cli: cannot ", 0), 0U) << result.err;
        EXPECT_NE(result.err.find(args.back() == missing ? missing : Utf8(folder)),
                  std::string::npos)
            << result.err;
    }
}

TEST(CliStreams, BytesPassUnchanged) {
    // CR LF stays CR LF; a Ctrl-Z ends nothing; a CR alone stays.
    const ProcessResult joined =
        RunCli({"join", "--pair", "es"}, "Line 0 0 10 0 8 1 0 0\r\nLine 20 0 30 0 8 1 0 0\r\n");
    EXPECT_EQ(joined.exitCode, 0) << joined.err;
    EXPECT_NE(joined.out.find("\r\n"), std::string::npos);
    const ProcessResult edited =
        RunCli({"edit", "--dx", "+1"}, "Text \"a\x1A\rb\" 1 1 50 0\nJunc 1 1\n");
    EXPECT_EQ(edited.exitCode, 0) << edited.err;
    EXPECT_EQ(edited.out, "Text \"a\x1A b\" 2 1 50 0\nJunc 2 1\n");
}

}  // namespace
}  // namespace kelo::test
