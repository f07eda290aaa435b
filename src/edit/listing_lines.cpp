#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "edit/listing.h"
#include "record/fields.h"
#include "record/numbers.h"
#include "record/text.h"

namespace kelo {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Writes a listing line through a pointer into room that the caller made.
class LineWriter {
  public:
    explicit LineWriter(char* out) : out_(out) {}
    LineWriter& operator+=(std::string_view text) {
        std::memcpy(out_, text.data(), text.size());
        out_ += text.size();
        return *this;
    }
    // A literal: copied with its length known here.
    template <std::size_t N>
    LineWriter& operator+=(const char (&text)[N]) {
        std::memcpy(out_, text, N - 1);
        out_ += N - 1;
        return *this;
    }
    // At most eight blanks, stored at once (the room holds them).
    void Blanks(std::size_t count) {
        std::memcpy(out_, "        ", 8);
        out_ += count;
    }
    [[nodiscard]] char* End() const { return out_; }

  private:
    char* out_;
};

// The characters of a short field: its bytes that do not continue a UTF-8
// sequence.
std::size_t Characters(std::string_view field) {
    std::size_t count = 0;
    for (const char c : field) count += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
    return count;
}

// A field as the padded splitters give it: right-aligned with blanks to its
// padding width. The fields a listing line shows are never the record's last
// one, the one field that those splitters leave unpadded.
void AppendPadded(LineWriter& line, std::string_view field) {
    const std::size_t count = Characters(field);
    line.Blanks(PaddingWidth(count) - count);
    line += field;
}

// "[ X1:" x "][ Y1:" y style coordinates: a label of six characters, then
// the padded field.
void AppendLabelled(LineWriter& line, const char (&label)[7], std::string_view field) {
    line += label;
    AppendPadded(line, field);
}

std::string_view PinTypeName(std::int32_t code) {
    static constexpr std::array<std::string_view, 16> kNames = {"[Passive]",
                                                                "[Input]",
                                                                "[Output]",
                                                                "[3-State]",
                                                                "[In-Out]",
                                                                "[Open-Low]",
                                                                "[Open-High]",
                                                                "[Passive-Down]",
                                                                "[Passive-Up]",
                                                                "",
                                                                "",
                                                                "",
                                                                "",
                                                                "",
                                                                "[No Connect]",
                                                                "[Power]"};
    return kNames[static_cast<std::size_t>(code & 15)];
}

std::string_view HorizontalPlacement(std::int32_t word) {
    switch (word & 6) {
        case 0:
            return "左";
        case 2:
            return "右";
        case 6:
            return "中";
        default:
            return "";
    }
}

std::string_view VerticalPlacement(std::int32_t word) {
    switch (word & 24) {
        case 0:
            return "上";
        case 8:
            return "下";
        case 24:
            return "中";
        default:
            return "";
    }
}

std::string_view Rotation(std::int32_t word) {
    switch (word & 768) {
        case 0:
            return "  0°";
        case 256:
            return " 90°";
        case 512:
            return "180°";
        default:
            return "270°";
    }
}

std::string_view LineKind(double code) {
    if (code == 0.0) return "ワイヤ";
    if (code == 2.0) return " バス ";
    if (code == 1.0) return " 実線 ";
    if (code == 513.0) return " 点線 ";
    if (code == 1025.0) return " 破線 ";
    if (code == 1537.0) return " 一点 ";
    if (code == 2049.0) return " 二点 ";
    return "";
}

std::string_view ArcDash(std::int32_t style) {
    switch (style & 0xF00) {
        case 0:
            return " 実線 ";
        case 512:
            return " 点線 ";
        case 1024:
            return " 破線 ";
        case 1536:
            return " 一点 ";
        case 2048:
            return " 二点 ";
        default:
            return "";
    }
}

// " 始矢" and " 終矢" for the arrow fields that are not 0.
void AppendArrows(LineWriter& line, const FieldHead& fields, std::size_t startIndex) {
    if (LeadingNumber(fields.At(startIndex)) != 0.0) line += " 始矢";
    if (LeadingNumber(fields.At(startIndex + 1)) != 0.0) line += " 終矢";
}

// The padded field without its first two characters: a field of up to three
// characters keeps three, right-aligned; a longer one loses its blank and its
// first character.
void AppendPaddedLessTwo(LineWriter& line, std::string_view field) {
    const std::size_t count = Characters(field);
    const std::size_t blanks = PaddingWidth(count) - count;
    if (blanks >= 2) {
        line.Blanks(blanks - 2);
        line += field;
    } else {
        line += field.substr(CharacterLength(field, 0));
    }
}

// The keyword and the two end points of a Pin or Line record (fields 1 to 4).
void AppendKeywordAndEnds(LineWriter& line, const FieldHead& fields) {
    AppendPadded(line, fields.At(0));
    AppendLabelled(line, " [ X1:", fields.At(1));
    AppendLabelled(line, "][ Y1:", fields.At(2));
    AppendLabelled(line, "][ X2:", fields.At(3));
    AppendLabelled(line, "][ Y2:", fields.At(4));
}

}  // namespace

char* ListPinRecord(const FieldHead& fields, char* out) {
    LineWriter line(out);
    AppendKeywordAndEnds(line, fields);
    line += "]";
    line += PinTypeName(ToInt32(StrictNumber(fields.At(5))));
    line += kLineEnd;
    return line.End();
}

char* ListTextRecord(const FieldHead& fields, char* out) {
    LineWriter line(out);
    AppendPadded(line, fields.At(0));
    AppendLabelled(line, " [ X1:", fields.At(2));
    AppendLabelled(line, "][ Y1:", fields.At(3));
    AppendLabelled(line, "][Siz:", fields.At(4));
    const std::int32_t word = ToInt32(LeadingNumber(fields.At(5)));
    line += "][";
    line += HorizontalPlacement(word);
    line += VerticalPlacement(word);
    line += Rotation(word);
    line += "]";
    line += fields.At(1);
    line += kLineEnd;
    return line.End();
}

char* ListLineRecord(const FieldHead& fields, char* out) {
    LineWriter line(out);
    AppendKeywordAndEnds(line, fields);
    line += "][";
    if (LeadingNumber(fields.At(5)) == 16.0) line += " 電源 ";
    line += LineKind(LeadingNumber(fields.At(6)));
    AppendArrows(line, fields, 7);
    line += "]";
    line += kLineEnd;
    return line.End();
}

char* ListArcRecord(const FieldHead& fields, char* out) {
    LineWriter line(out);
    AppendPadded(line, fields.At(0));
    AppendLabelled(line, " [ X1:", fields.At(1));
    AppendLabelled(line, "][ Y1:", fields.At(2));
    AppendLabelled(line, "][  r:", fields.At(3));
    line += "][始";
    AppendPaddedLessTwo(line, fields.At(4));
    line += "°終";
    AppendPaddedLessTwo(line, fields.At(5));
    line += "°][";
    line += ArcDash(ToInt32(LeadingNumber(fields.At(7))));
    AppendArrows(line, fields, 8);
    line += "]";
    line += kLineEnd;
    return line.End();
}

}  // namespace kelo
