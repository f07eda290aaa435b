// Writes the code page 932 table of this build's backend to standard output
// (run under Wine, it gives Windows' table: tests/codepage/data/cp932_windows.txt).
#include <cstdio>

#include "cp932_table.h"
#include "platform/os/system_io.h"

int main() {
    kelo::system::UseBinaryStandardStreams();
    const std::string table = kelo::test::DumpCp932Table();
    std::fwrite(table.data(), 1, table.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
