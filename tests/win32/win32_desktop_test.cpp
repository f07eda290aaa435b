// The Win32 desktop calls against a stand-in process with real windows. Under
// Wine they need an X display with a window manager.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/os/wide_text.h"
#include "platform/win32/win32_desktop.h"

namespace kelo::test {
namespace {

constexpr wchar_t kStandInClass[] = L"KeloStandIn";
constexpr auto kBound = std::chrono::seconds(20);

// Waits for a condition, checking it every few milliseconds, at most kBound.
bool WaitFor(const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + kBound;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

std::wstring Wide(const std::string& utf8) {
    return kelo::system::WideFromUtf8(utf8);
}

// Under Wine the window manager focuses newly shown windows on its own time,
// and Wine then moves its foreground to them: this waits until the foreground
// has stayed the same for half a second, so that no late focus undoes an
// activation under test.
void WaitForSettledForeground() {
    HWND last = GetForegroundWindow();
    auto since = std::chrono::steady_clock::now();
    WaitFor([&] {
        const HWND now = GetForegroundWindow();
        if (now != last) {
            last = now;
            since = std::chrono::steady_clock::now();
        }
        return std::chrono::steady_clock::now() - since > std::chrono::milliseconds(500);
    });
}

// The stand-in process with its windows, ended when this goes.
class StandIn {
  public:
    explicit StandIn(const std::vector<std::string>& titles) {
        std::wstring line = L"\"" + Wide(KELO_STAND_IN_PATH) + L"\"";
        for (const std::string& title : titles) line += L" \"" + Wide(title) + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        started_ = CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                  nullptr, &startup, &process_) != FALSE;
    }
    ~StandIn() {
        if (!started_) return;
        TerminateProcess(process_.hProcess, 0);
        WaitForSingleObject(process_.hProcess, INFINITE);
        CloseHandle(process_.hProcess);
        CloseHandle(process_.hThread);
    }
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

    [[nodiscard]] bool Started() const { return started_; }

    // The stand-in's window with exactly this title, once it exists.
    static HWND Window(const std::string& title) {
        HWND window = nullptr;
        WaitFor([&] {
            window = FindWindowW(kStandInClass, Wide(title).c_str());
            return window != nullptr;
        });
        return window;
    }

  private:
    bool started_ = false;
    PROCESS_INFORMATION process_{};
};

TEST(Win32Activation, PicksExactOverPrefixRestoresAndReadsWideTitles) {
    struct Case {
        std::vector<std::string> windows;  // "min:" first: minimised
        std::string wanted;
        std::string activated;  // empty: none, the foreground stays
    };
    // Later windows lie above earlier ones, so the prefix match is met first.
    const Case cases[] = {
        {{"Kelo", "Vindor ", "Vindor - x"}, "Vindor ", "Vindor "},
        {{"Kelo", "Vindor - x"}, "Vindor ", "Vindor - x"},
        {{"Kelo", "min:Vindor "}, "Vindor ", "Vindor "},
        {{"Kelo", "Vindor設計"}, "Vindor設", "Vindor設計"},
        {{"Kelo", "Vindor", "vindor - x"}, "Vindor ", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wanted + " -> " + c.activated);
        StandIn standIn(c.windows);
        ASSERT_TRUE(standIn.Started());
        const HWND kelo = StandIn::Window("Kelo");
        ASSERT_NE(kelo, nullptr);
        for (const std::string& title : c.windows) {
            ASSERT_NE(StandIn::Window(title.starts_with("min:") ? title.substr(4) : title), nullptr)
                << title;
        }
        // "Kelo" in front, and still there once the window manager is done.
        WaitForSettledForeground();
        for (int attempt = 0; attempt < 3 && GetForegroundWindow() != kelo; ++attempt) {
            ASSERT_TRUE(platform::win32::ActivateWindowByTitle("Kelo"));
            ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == kelo; }));
            WaitForSettledForeground();
        }
        ASSERT_EQ(GetForegroundWindow(), kelo);

        EXPECT_EQ(platform::win32::ActivateWindowByTitle(c.wanted), !c.activated.empty());
        const HWND expected = c.activated.empty() ? kelo : StandIn::Window(c.activated);
        EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == expected; }));
        EXPECT_FALSE(IsIconic(expected));
    }
}

TEST(Win32Help, NothingIsOpenedWithoutTheHelpFile) {
    wchar_t temp[MAX_PATH];
    ASSERT_GT(GetTempPathW(MAX_PATH, temp), 0U);
    std::wstring folder = std::wstring(temp) + L"kelo-help-テスト";
    CreateDirectoryW(folder.c_str(), nullptr);
    std::string utf8(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, folder.c_str(), -1,
                                                                  nullptr, 0, nullptr, nullptr)),
                     '\0');
    WideCharToMultiByte(CP_UTF8, 0, folder.c_str(), -1, utf8.data(), static_cast<int>(utf8.size()),
                        nullptr, nullptr);
    utf8.pop_back();
    EXPECT_FALSE(platform::win32::ShowWindowsHelp(nullptr, utf8));
    // A folder named like the help file is not the help file.
    const std::wstring notAFile = folder + L"\\Kelo.HLP";
    CreateDirectoryW(notAFile.c_str(), nullptr);
    EXPECT_FALSE(platform::win32::ShowWindowsHelp(nullptr, utf8));
    RemoveDirectoryW(notAFile.c_str());
    RemoveDirectoryW(folder.c_str());
}

}  // namespace
}  // namespace kelo::test
