// Reading an input whole: a file cut short after it was opened is a failure,
// never a shorter text and never a crash, also while kelo-cli works on it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/os/input_file.h"
#include "support/run_process.h"

namespace kelo::test {
namespace {

namespace fs = std::filesystem;

class InputFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        path = fs::temp_directory_path() /
               ("kelo-input-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    }
    void TearDown() override { fs::remove(path); }

    void Write(const std::string& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    std::string Name() const {
        const std::u8string name = path.u8string();
        return {name.begin(), name.end()};
    }

    fs::path path;
};

std::string Text(const system::ReadBytes& read) {
    return {read.block.get(), read.size};
}

TEST_F(InputFileTest, ReadsTheWholeFileAndWhatGrewAfterOpening) {
    Write("Junc 1 1\n");
    system::InputFile file(Name());
    ASSERT_TRUE(file.Opened());
    std::ofstream(path, std::ios::binary | std::ios::app) << std::string(3 << 20, 'x');
    const system::ReadBytes read = file.ReadAll();
    EXPECT_FALSE(read.failure);
    EXPECT_EQ(Text(read), "Junc 1 1\n" + std::string(3 << 20, 'x'));
}

TEST_F(InputFileTest, AFileCutShortAfterOpeningIsAFailure) {
    Write(std::string(100000, 'a'));
    system::InputFile file(Name());
    ASSERT_TRUE(file.Opened());
    fs::resize_file(path, 10);
    const system::ReadBytes read = file.ReadAll();
    EXPECT_EQ(read.failure, "the file shrank while it was read");
}

TEST_F(InputFileTest, AFileCutShortWhileKeloCliWorksOnItNeverEndsItByASignal) {
    // Scaling 10 MB takes a while; the file is cut short at several moments
    // of it. Whatever the moment, kelo-cli scales the text it read in full or
    // reports the shrunk file (exit 2), and is never killed (a mapped input
    // ended it by SIGBUS here).
    std::string text;
    for (int i = 0; i < 300000; ++i) text += "Line 1000 2000 3000 4000 8 1 0 0\n";
    const std::vector<std::string> scale = {"scale", "--factor", "2.0", Name()};
    const std::string kept = text.substr(0, 33 * 100);
    Write(kept);
    const ProcessResult keptResult = RunCli(scale);
    ASSERT_EQ(keptResult.exitCode, 0) << keptResult.err;
    Write(text);
    const ProcessResult whole = RunCli(scale);
    ASSERT_EQ(whole.exitCode, 0) << whole.err;
    for (const int ms : {0, 10, 30, 100, 300}) {
        SCOPED_TRACE(ms);
        Write(text);
        std::thread cutter([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            std::error_code error;  // a system that refuses leaves the file whole
            fs::resize_file(path, kept.size(), error);
        });
        const ProcessResult result = RunCli(scale);
        cutter.join();
        if (result.exitCode == 2) {
            EXPECT_EQ(result.err,
                      "kelo-cli: cannot read " + Name() + ": the file shrank while it was read\n");
        } else {
            ASSERT_EQ(result.exitCode, 0) << result.err;
            EXPECT_TRUE(result.out == whole.out || result.out == keptResult.out)
                << result.out.size() << " bytes written";
        }
    }
}

}  // namespace
}  // namespace kelo::test
