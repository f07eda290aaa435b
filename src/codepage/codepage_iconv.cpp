#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

#include "codepage/codepage.h"
#include "record/text.h"

namespace kelo {
namespace {

// One iconv conversion descriptor, closed when it goes out of scope.
class Converter {
  public:
    Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {
        if (handle_ == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error("code page 932 conversion is not available");
        }
    }
    ~Converter() { iconv_close(handle_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts as much as it can; returns false when it stops at an invalid or
    // incomplete sequence (in/inLeft then point at it).
    bool Convert(char*& in, std::size_t& inLeft, std::string& out) {
        char buffer[4096];
        while (inLeft > 0) {
            char* outPtr = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t rc = iconv(handle_, &in, &inLeft, &outPtr, &outLeft);
            out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
            if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) return false;
        }
        return true;
    }

  private:
    iconv_t handle_;
};

}  // namespace

DecodeResult Cp932ToUtf8(std::string_view bytes) {
    Converter converter("UTF-8", "CP932");
    std::string copy(bytes);
    char* in = copy.data();
    std::size_t inLeft = copy.size();
    std::string out;
    out.reserve(bytes.size() * 3 / 2);
    if (!converter.Convert(in, inLeft, out)) {
        return DecodeError{static_cast<std::size_t>(in - copy.data())};
    }
    return out;
}

std::string Utf8ToCp932(std::string_view text) {
    Converter converter("CP932", "UTF-8");
    std::string copy(text);
    char* in = copy.data();
    std::size_t inLeft = copy.size();
    std::string out;
    out.reserve(text.size());
    while (!converter.Convert(in, inLeft, out)) {
        // Not in the code page (or not UTF-8): one "?" for the character.
        out += '?';
        const std::size_t offset = static_cast<std::size_t>(in - copy.data());
        const std::size_t length = std::max<std::size_t>(1, CharacterLength(copy, offset));
        in += length;
        inLeft -= length;
    }
    return out;
}

}  // namespace kelo
