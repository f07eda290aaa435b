// Code page 932 through the Windows API itself.
#include <windows.h>

#include <algorithm>
#include <optional>

#include "codepage/codepage.h"
#include "codepage/lead_bytes.h"
#include "platform/os/wide_text.h"
#include "record/utf8.h"

namespace kelo {
namespace {

constexpr UINT kCodePage = 932;
// Pieces handed to one API call stay far below INT_MAX.
constexpr std::size_t kPiece = 1U << 20;

// One code page 932 sequence (one or two bytes) to its character; false when
// the code page does not define it. With MB_ERR_INVALID_CHARS, Wine refuses
// the single bytes 0xA0 and 0xFD to 0xFF that Windows reads as U+F8F0 to
// U+F8F3; a sequence read without it counts when its character is written
// back as the same bytes (an undefined pair reads as the default character,
// which is written otherwise).
bool DecodeSequence(std::string_view sequence, std::wstring& wide) {
    const int length = static_cast<int>(sequence.size());
    wchar_t one[2];
    int count =
        MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, sequence.data(), length, one, 2);
    if (count <= 0) {
        count = MultiByteToWideChar(kCodePage, 0, sequence.data(), length, one, 2);
        char back[4];
        BOOL usedDefault = FALSE;
        if (count != 1 ||
            WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, one, 1, back, sizeof back, nullptr,
                                &usedDefault) != length ||
            usedDefault || std::string_view(back, sequence.size()) != sequence) {
            return false;
        }
    }
    wide.append(one, static_cast<std::size_t>(count));
    return true;
}

// A piece decoded one sequence at a time; the offset of the first sequence
// that the code page does not define, or nothing.
std::optional<std::size_t> DecodeBySequence(std::string_view piece, std::wstring& wide) {
    wide.clear();
    std::size_t pos = 0;
    while (pos < piece.size()) {
        const std::size_t length =
            codepage::IsLeadByte(static_cast<unsigned char>(piece[pos])) ? 2 : 1;
        if (pos + length > piece.size() || !DecodeSequence(piece.substr(pos, length), wide)) {
            return pos;
        }
        pos += length;
    }
    return std::nullopt;
}

// One character's UTF-16 form to code page 932; false when it has no exact form.
bool EncodeWide(const wchar_t* wide, int length, std::string& out) {
    BOOL usedDefault = FALSE;
    const int size = WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, wide, length, nullptr, 0,
                                         nullptr, &usedDefault);
    if (size <= 0 || usedDefault) return false;
    const std::size_t start = out.size();
    out.resize(start + static_cast<std::size_t>(size));
    WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, wide, length, out.data() + start, size,
                        nullptr, &usedDefault);
    return usedDefault == FALSE;
}

// The first character of a piece of valid UTF-8 that the code page cannot
// hold, as an error at `base` plus its offset.
EncodeError FirstUnencodable(std::string_view piece, std::size_t base) {
    std::size_t pos = 0;
    while (pos < piece.size()) {
        const auto [c, length] = DecodeUtf8(piece, pos);
        const std::wstring wide = system::WideFromUtf8(piece.substr(pos, length));
        std::string ignored;
        if (!EncodeWide(wide.data(), static_cast<int>(wide.size()), ignored)) {
            return EncodeError{base + pos, c};
        }
        pos += length;
    }
    return EncodeError{base + piece.size(), EncodeError::kNotUtf8};
}

}  // namespace

DecodeResult Cp932ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    std::wstring wide;
    std::size_t start = 0;
    while (start < bytes.size()) {
        // A piece ends on a sequence boundary.
        std::size_t end = start;
        const std::size_t limit = std::min(bytes.size(), start + kPiece);
        while (end < limit) {
            end += codepage::IsLeadByte(static_cast<unsigned char>(bytes[end])) ? 2 : 1;
        }
        end = std::min(end, bytes.size());
        const std::string_view piece = bytes.substr(start, end - start);
        const int length = MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, piece.data(),
                                               static_cast<int>(piece.size()), nullptr, 0);
        if (length > 0) {
            wide.resize(static_cast<std::size_t>(length));
            MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, piece.data(),
                                static_cast<int>(piece.size()), wide.data(), length);
        } else if (const auto bad = DecodeBySequence(piece, wide)) {
            return DecodeError{start + *bad};
        }
        out += system::Utf8FromWide(wide);
        start = end;
    }
    return out;
}

EncodeResult Utf8ToCp932(std::string_view text) {
    if (const auto bad = FindInvalidUtf8(text)) return EncodeError{*bad, EncodeError::kNotUtf8};
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    while (start < text.size()) {
        // A piece ends on a character boundary.
        std::size_t end = std::min(text.size(), start + kPiece);
        while (end < text.size() && IsContinuationByte(text[end])) {
            ++end;
        }
        const std::string_view piece = text.substr(start, end - start);
        const std::wstring wide = system::WideFromUtf8(piece);
        if (!EncodeWide(wide.data(), static_cast<int>(wide.size()), out)) {
            return FirstUnencodable(piece, start);
        }
        start = end;
    }
    return out;
}

}  // namespace kelo
