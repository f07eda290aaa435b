// Code page 932 through the C library's iconv (glibc), with the few fix-ups
// that make it give Windows' bytes: glibc leaves out the single bytes 0x80,
// 0xA0 and 0xFD to 0xFF (U+0080, U+F8F0 to U+F8F3), writes nine characters
// that Windows has no exact form for (one way only: U+00A5 as 0x5C, U+2212 as
// 0x817C, ...) and drops the tag characters without a word.
#include <iconv.h>

#include <cerrno>
#include <optional>
#include <stdexcept>

#include "codepage/codepage.h"
#include "codepage/lead_bytes.h"
#include "record/utf8.h"

namespace kelo {
namespace {

// One iconv conversion descriptor per thread and direction, opened on first use.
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

    // Converts a whole run and appends it; the number of bytes of the run
    // that were converted before a sequence that could not be.
    std::size_t Convert(std::string_view run, std::string& out) {
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        char* in = const_cast<char*>(run.data());
        std::size_t inLeft = run.size();
        char buffer[4096];
        while (inLeft > 0) {
            char* outPtr = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t rc = iconv(handle_, &in, &inLeft, &outPtr, &outLeft);
            out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
            if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) break;
        }
        return run.size() - inLeft;
    }

  private:
    iconv_t handle_;
};

Converter& Decoder() {
    thread_local Converter converter("UTF-8", "CP932");
    return converter;
}

Converter& Encoder() {
    thread_local Converter converter("CP932", "UTF-8");
    return converter;
}

// The single bytes that glibc leaves out, with their characters.
struct SingleByte {
    unsigned char byte;
    char32_t character;
};
constexpr SingleByte kSingleBytes[] = {
    {0x80, 0x0080}, {0xA0, 0xF8F0}, {0xFD, 0xF8F1}, {0xFE, 0xF8F2}, {0xFF, 0xF8F3},
};

// Characters that glibc writes but Windows has no exact form for.
constexpr char32_t kOneWayCharacters[] = {
    0x00A2, 0x00A3, 0x00A5, 0x00AC, 0x2014, 0x2016, 0x203E, 0x2212, 0x301C,
};

std::optional<char32_t> SingleByteCharacter(unsigned char byte) {
    for (const SingleByte& single : kSingleBytes) {
        if (single.byte == byte) return single.character;
    }
    return std::nullopt;
}

// What Windows writes for a character where glibc's answer differs: its
// byte, or nothing for "no exact form"; not special otherwise.
enum class Special { kNone, kByte, kNoForm };
Special SpecialCharacter(char32_t c, char& byte) {
    for (const SingleByte& single : kSingleBytes) {
        if (single.character == c) {
            byte = static_cast<char>(single.byte);
            return Special::kByte;
        }
    }
    for (const char32_t oneWay : kOneWayCharacters) {
        if (oneWay == c) return Special::kNoForm;
    }
    if (c >= 0xE0000 && c <= 0xE007F) return Special::kNoForm;  // tag characters
    return Special::kNone;
}

}  // namespace

DecodeResult Cp932ToUtf8(std::string_view bytes) {
    Converter& converter = Decoder();
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    std::size_t runStart = 0;
    std::size_t pos = 0;
    // Runs between the single bytes that glibc leaves out go through iconv.
    const auto flushRun = [&](std::size_t end) -> std::optional<std::size_t> {
        const std::string_view run = bytes.substr(runStart, end - runStart);
        const std::size_t converted = converter.Convert(run, out);
        if (converted < run.size()) return runStart + converted;
        return std::nullopt;
    };
    while (pos < bytes.size()) {
        const auto byte = static_cast<unsigned char>(bytes[pos]);
        if (codepage::IsLeadByte(byte)) {
            pos += 2;
            continue;
        }
        if (const auto character = SingleByteCharacter(byte)) {
            if (const auto bad = flushRun(pos)) return DecodeError{*bad};
            AppendUtf8(out, *character);
            runStart = ++pos;
            continue;
        }
        ++pos;
    }
    if (const auto bad = flushRun(bytes.size())) return DecodeError{*bad};
    return out;
}

EncodeResult Utf8ToCp932(std::string_view text) {
    if (const auto bad = FindInvalidUtf8(text)) return EncodeError{*bad, EncodeError::kNotUtf8};
    Converter& converter = Encoder();
    std::string out;
    out.reserve(text.size());
    std::size_t runStart = 0;
    std::size_t pos = 0;
    const auto flushRun = [&](std::size_t end) -> std::optional<EncodeError> {
        const std::string_view run = text.substr(runStart, end - runStart);
        const std::size_t converted = converter.Convert(run, out);
        if (converted == run.size()) return std::nullopt;
        return EncodeError{runStart + converted, DecodeUtf8(text, runStart + converted).code};
    };
    while (pos < text.size()) {
        if (static_cast<unsigned char>(text[pos]) < 0x80U) {
            ++pos;
            continue;
        }
        const auto [c, length] = DecodeUtf8(text, pos);
        char byte = 0;
        const Special special = SpecialCharacter(c, byte);
        if (special != Special::kNone) {
            if (const auto error = flushRun(pos)) return *error;
            if (special == Special::kNoForm) return EncodeError{pos, c};
            out += byte;
            runStart = pos + length;
        }
        pos += length;
    }
    if (const auto error = flushRun(text.size())) return *error;
    return out;
}

}  // namespace kelo
