/*
 * Reads each named corpus file whole on its first request and keeps it in a static map for every
 * later call.
 */
#include "corpus.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace kelo::bench {

const std::string& Corpus(const std::string& name) {
    static std::map<std::string, std::string> loaded;
    const auto found = loaded.find(name);
    if (found != loaded.end()) return found->second;
    const char* dir = std::getenv("KELO_BENCH_CORPUS");
    std::ifstream in(std::string(dir != nullptr ? dir : "bench/corpus") + "/" + name,
                     std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // Map nodes never move on later inserts, so the returned reference stays valid.
    return loaded.emplace(name, bytes.str()).first->second;
}

}  // namespace kelo::bench
