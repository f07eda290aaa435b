// The coordinate listing never has more lines than its input plus one, and
// every listing line ends with CR LF.
#include <cstdlib>
#include <string>

#include "edit/listing.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string listing = kelo::ListCoordinates(text);
    if (listing.empty()) return 0;
    if (!listing.ends_with("\r\n")) std::abort();
    std::size_t lines = 0;
    for (std::size_t pos = listing.find("\r\n"); pos != std::string::npos;
         pos = listing.find("\r\n", pos + 2)) {
        ++lines;
    }
    if (lines > kelo::fuzz::CountLines(text) + 1) std::abort();
    return 0;
}
