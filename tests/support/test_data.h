#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace kelo::test {

// A fixture file of the including test folder's data/ directory.
inline std::string DataPath(const std::string& name) {
    return std::string(KELO_TEST_DATA_DIR) + "/" + name;
}

// The bytes of a fixture file, unchanged.
inline std::string ReadDataFile(const std::string& name) {
    std::ifstream in(DataPath(name), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace kelo::test
