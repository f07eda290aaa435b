#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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

// The lines of a text, without their line feeds.
inline std::vector<std::string> TextLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

}  // namespace kelo::test
