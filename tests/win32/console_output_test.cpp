// kelo-cli.exe in a console: messages and results go through the console's
// wide-character output, so that Japanese shows whatever the console's code
// page; redirected, the bytes stay UTF-8 as before. The console is this
// test's own, read back cell by cell.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/os/wide_text.h"
#include "support/run_process.h"

namespace kelo::test {
namespace {

namespace fs = std::filesystem;

// A console of this process's own, emptied for each test.
class ConsoleTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        FreeConsole();
        ASSERT_TRUE(AllocConsole());
        // A code page that has no Japanese: bytes could not show it.
        SetConsoleOutputCP(1252);
    }

    void SetUp() override {
        screen =
            CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(screen, INVALID_HANDLE_VALUE);
        CONSOLE_SCREEN_BUFFER_INFO info{};
        ASSERT_TRUE(GetConsoleScreenBufferInfo(screen, &info));
        width = info.dwSize.X;
        DWORD written = 0;
        FillConsoleOutputCharacterW(screen, L' ', static_cast<DWORD>(width * info.dwSize.Y),
                                    COORD{0, 0}, &written);
        SetConsoleCursorPosition(screen, COORD{0, 0});
        file = fs::temp_directory_path() / "kelo-console-input.txt";
    }
    void TearDown() override {
        CloseHandle(screen);
        fs::remove(file);
    }

    // Runs kelo-cli.exe on the console (no handles of its own) with FILE as
    // input, and returns its exit status.
    DWORD RunOnConsole(const std::wstring& args, const std::string& input) {
        std::ofstream(file, std::ios::binary) << input;
        std::wstring line = L"kelo-cli.exe " + args + L" \"" + file.wstring() + L"\"";
        const std::wstring program = system::WideFromUtf8(KELO_CLI_PATH);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                            nullptr, &startup, &process)) {
            ADD_FAILURE() << "CreateProcess failed: " << GetLastError();
            return 127;
        }
        WaitForSingleObject(process.hProcess, INFINITE);
        DWORD code = 0;
        GetExitCodeProcess(process.hProcess, &code);
        CloseHandle(process.hProcess);
        CloseHandle(process.hThread);
        return code;
    }

    // The console's rows up to the cursor, blanks at their ends dropped, as
    // UTF-8 lines.
    std::string Screen() {
        CONSOLE_SCREEN_BUFFER_INFO info{};
        GetConsoleScreenBufferInfo(screen, &info);
        std::string all;
        for (SHORT y = 0; y < info.dwCursorPosition.Y; ++y) {
            std::wstring row(static_cast<std::size_t>(width), L' ');
            DWORD read = 0;
            ReadConsoleOutputCharacterW(screen, row.data(), static_cast<DWORD>(width), COORD{0, y},
                                        &read);
            row.resize(read);
            row.erase(row.find_last_not_of(L' ') + 1);
            all += system::Utf8FromWide(row) + "\n";
        }
        return all;
    }

    HANDLE screen = INVALID_HANDLE_VALUE;
    SHORT width = 0;
    fs::path file;
};

constexpr const char* kThreeLines =
    "Line 0 0 10 0 8 1 0 0\nLine 20 0 30 0 8 1 0 0\nLine 40 0 50 0 8 1 0 0\n";

TEST_F(ConsoleTest, AJapaneseMessageShowsIntact) {
    EXPECT_EQ(RunOnConsole(L"connect --shortest", kThreeLines), 1U);
    EXPECT_EQ(Screen(), "選択したラインが多い！\n");
}

TEST_F(ConsoleTest, AResultShowsAsTextInEitherEncoding) {
    EXPECT_EQ(RunOnConsole(L"edit --dx +1", "Text \"日本語\" 1 1 50 0\n"), 0U);
    EXPECT_EQ(
        RunOnConsole(L"edit --dx +1 --encoding cp932", "Text \"\x93\xFA\x96{\x8C\xEA\" 1 1 50 0\n"),
        0U);
    EXPECT_EQ(Screen(), "Text \"日本語\" 2 1 50 0\nText \"日本語\" 2 1 50 0\n");
}

TEST(RedirectedOutput, KeepsItsBytes) {
    const ProcessResult message = RunCli({"connect", "--shortest"}, kThreeLines);
    EXPECT_EQ(message.exitCode, 1);
    EXPECT_EQ(message.err, "選択したラインが多い！\n");
    const ProcessResult result = RunCli({"edit", "--dx", "+1", "--encoding", "cp932"},
                                        "Text \"\x93\xFA\x96{\x8C\xEA\" 1 1 50 0\n");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "Text \"\x93\xFA\x96{\x8C\xEA\" 2 1 50 0\n");
}

}  // namespace
}  // namespace kelo::test
