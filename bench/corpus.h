#pragma once

#include <string>

namespace kelo::bench {

// The text of a corpus file in the folder named by KELO_BENCH_CORPUS
// ("bench/corpus" when unset), e.g. "realistic-1000000.txt". Read once and
// kept for the program's run; an empty text when the file is missing.
const std::string& Corpus(const std::string& name);

}  // namespace kelo::bench
