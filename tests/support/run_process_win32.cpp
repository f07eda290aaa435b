// RunProcess on Windows: CreateProcessW with a quoted wide command line and
// three pipes, fed and drained by threads so that no pipe fills up.
#include <windows.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/os/wide_text.h"
#include "support/run_process.h"

namespace kelo::test {
namespace {

std::wstring Wide(const std::string& utf8) {
    return kelo::system::WideFromUtf8(utf8);
}

// One argument quoted so that CommandLineToArgvW reads it back unchanged.
void AppendQuoted(std::wstring& line, const std::wstring& arg) {
    if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        line += arg;
        return;
    }
    line += L'"';
    std::size_t backslashes = 0;
    for (const wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes before a quote are doubled, and the quote escaped.
        line.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        line += c;
    }
    line.append(backslashes * 2, L'\\');
    line += L'"';
}

constexpr int kStartAttempts = 3;

struct Pipe {
    HANDLE read = nullptr;
    HANDLE write = nullptr;
};

// A pipe whose end `inherited` the child gets.
Pipe MakePipe(bool childReads) {
    SECURITY_ATTRIBUTES attributes{sizeof attributes, nullptr, TRUE};
    Pipe pipe;
    if (!CreatePipe(&pipe.read, &pipe.write, &attributes, 0)) {
        throw std::runtime_error("CreatePipe failed");
    }
    SetHandleInformation(childReads ? pipe.write : pipe.read, HANDLE_FLAG_INHERIT, 0);
    return pipe;
}

void Drain(HANDLE handle, std::string& into) {
    char buffer[65536];
    DWORD n = 0;
    while (ReadFile(handle, buffer, sizeof buffer, &n, nullptr) && n > 0) into.append(buffer, n);
}

}  // namespace

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::string& input, const OutputTarget& output) {
    using Kind = OutputTarget::Kind;
    const std::wstring application = Wide(program);
    std::wstring line;
    AppendQuoted(line, application);
    for (const std::string& arg : args) {
        line += L' ';
        AppendQuoted(line, Wide(arg));
    }
    Pipe in = MakePipe(true);
    Pipe out = MakePipe(false);
    Pipe err = MakePipe(false);
    if (output.kind != Kind::kCollected) {
        // kReaderGone: the reader closes the pipe before the program starts.
        CloseHandle(out.read);
        out.read = nullptr;
    }
    if (output.kind == Kind::kFile || output.kind == Kind::kClosed) {
        CloseHandle(out.write);
        out.write = nullptr;
    }
    if (output.kind == Kind::kFile) {
        SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
        out.write =
            CreateFileW(Wide(output.path).c_str(), GENERIC_WRITE,
                        FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited, OPEN_EXISTING, 0, nullptr);
        if (out.write == INVALID_HANDLE_VALUE) {
            throw std::runtime_error("cannot open " + output.path);
        }
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in.read;
    // kClosed: a handle that takes no write (Wine gives a null one a place).
    startup.hStdOutput = out.write != nullptr ? out.write : INVALID_HANDLE_VALUE;
    startup.hStdError = err.write;
    PROCESS_INFORMATION process{};
    // Under Wine on a loaded machine a process start fails now and then before
    // the program runs at all: not the program's doing, so it is tried again.
    BOOL started = FALSE;
    DWORD startError = 0;
    for (int attempt = 0; attempt < kStartAttempts && !started; ++attempt) {
        if (attempt > 0) Sleep(200);
        started = CreateProcessW(application.c_str(), line.data(), nullptr, nullptr, TRUE,
                                 CREATE_NO_WINDOW, nullptr, nullptr, &startup, &process);
        if (!started) startError = GetLastError();
    }
    CloseHandle(in.read);
    if (out.write != nullptr) CloseHandle(out.write);
    CloseHandle(err.write);
    ProcessResult result;
    if (!started) {
        for (HANDLE handle : {in.write, out.read, err.read}) {
            if (handle != nullptr) CloseHandle(handle);
        }
        result.exitCode = 127;
        result.err = "CreateProcess failed with error " + std::to_string(startError) + "\n";
        return result;
    }
    std::thread feeder([&] {
        std::size_t written = 0;
        while (written < input.size()) {
            DWORD n = 0;
            const auto chunk =
                static_cast<DWORD>(std::min<std::size_t>(input.size() - written, 1 << 16));
            if (!WriteFile(in.write, input.data() + written, chunk, &n, nullptr)) break;
            written += n;
        }
        CloseHandle(in.write);  // a child may exit before reading all input
    });
    std::thread errReader([&] { Drain(err.read, result.err); });
    if (out.read != nullptr) Drain(out.read, result.out);
    errReader.join();
    feeder.join();
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    result.exitCode = static_cast<int>(code);
    for (HANDLE handle : {process.hProcess, process.hThread, out.read, err.read}) {
        if (handle != nullptr) CloseHandle(handle);
    }
    return result;
}

}  // namespace kelo::test
