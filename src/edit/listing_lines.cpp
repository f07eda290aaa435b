/*
 * Formats one listing line for a Pin, Text, Line or Arc record from its split fields, writing
 * straight into a buffer that the caller sized. LineWriter copies each piece with memcpy and never
 * checks room, so the buffer must hold the longest line these routines can write, plus the spare
 * blank bytes that Blanks stores. Numeric fields are right-aligned to their padding width, coded
 * words become fixed labels, and every line ends with CR LF. Each List function returns the end of
 * what it wrote, so the caller gets the length by subtracting `out` and can write the next line
 * from there.
 */
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "edit/listing.h"
#include "record/fields.h"
#include "record/numbers.h"
#include "record/record_codes.h"
#include "record/utf8.h"

namespace kelo {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Writes a listing line through a pointer into room that the caller made.
class LineWriter {
  public:
    // Holds only the write position and owns nothing; `out` must point at room for everything that
    // will be appended.
    explicit LineWriter(char* out) : out_(out) {}
    LineWriter& operator+=(std::string_view text) {
        // Copies exactly size bytes with no terminator, then advances; an empty view copies
        // nothing.
        std::memcpy(out_, text.data(), text.size());
        out_ += text.size();
        return *this;
    }
    // A literal: copied with its length known here.
    template <std::size_t N>
    LineWriter& operator+=(const char (&text)[N]) {
        // N counts the literal's closing NUL, so N - 1 bytes are copied and the NUL is left out;
        // "]" has N 2 and writes one byte.
        std::memcpy(out_, text, N - 1);
        out_ += N - 1;
        return *this;
    }
    // At most eight blanks, stored at once (the room holds them).
    void Blanks(std::size_t count) {
        // All eight blanks are stored every time but the position moves by only `count`, so the
        // bytes past it are overwritten by the next append; `count` must be at most 8 and eight
        // bytes must be free here.
        std::memcpy(out_, "        ", 8);
        out_ += count;
    }
    [[nodiscard]] char* End() const { return out_; }

  private:
    char* out_;
};

// A field as the padded splitters give it: right-aligned with blanks to its
// padding width. The fields a listing line shows are never the record's last
// one, the one field that those splitters leave unpadded.
void AppendPadded(LineWriter& line, std::string_view field) {
    // The count is of characters, not bytes, so a field of multibyte characters is padded by how
    // many characters it has.
    const std::size_t count = CharacterCount(field);
    // The blank count is the padding width less the character count, and it has to stay within the
    // eight that Blanks can write.
    line.Blanks(PaddingWidth(count) - count);
    line += field;
}

// "[ X1:" x "][ Y1:" y style coordinates: a label of six characters, then
// the padded field.
void AppendLabelled(LineWriter& line, const char (&label)[7], std::string_view field) {
    // The label goes in without its NUL, six bytes, as the array bound of 7 requires.
    line += label;
    AppendPadded(line, field);
}

std::string_view PinTypeName(std::int32_t code) {
    // Indexed by the masked type code; the empty entries 9 to 13 make those codes add nothing to
    // the line.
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
    return kNames[static_cast<std::size_t>(code & codes::kPinTypeMask)];
}

std::string_view HorizontalPlacement(std::int32_t word) {
    // Horizontal placement, vertical placement and rotation are separate bit fields of one word,
    // each taken out by its own mask; a value that matches no case writes nothing.
    switch (word & codes::kHorizontalMask) {
        case codes::kHorizontalLeft:
            return "左";
        case codes::kHorizontalRight:
            return "右";
        case codes::kHorizontalCentre:
            return "中";
        default:
            return "";
    }
}

std::string_view VerticalPlacement(std::int32_t word) {
    switch (word & codes::kVerticalMask) {
        case codes::kVerticalTop:
            return "上";
        case codes::kVerticalBottom:
            return "下";
        case codes::kVerticalMiddle:
            return "中";
        default:
            return "";
    }
}

std::string_view Rotation(std::int32_t word) {
    switch (word & codes::kRotationMask) {
        case 0:
            // Each rotation label is four characters wide, so the column stays aligned.
            return "  0°";
        case codes::kRotation90:
            return " 90°";
        case codes::kRotation180:
            return "180°";
        default:
            // Any masked value other than 0 and the 90 and 180 codes reads as 270°.
            return "270°";
    }
}

std::string_view LineKind(double code) {
    // The code is a double read from the record and is compared for exact equality; the dash
    // styles are flag bits ORed onto the solid-line code, and any other value writes nothing.
    if (code == codes::kWireCode) return "ワイヤ";
    if (code == codes::kBusCode) return " バス ";
    if (code == codes::kSolidLineCode) return " 実線 ";
    if (code == (codes::kSolidLineCode | codes::kDotted)) return " 点線 ";
    if (code == (codes::kSolidLineCode | codes::kDashed)) return " 破線 ";
    if (code == (codes::kSolidLineCode | codes::kDashDot)) return " 一点 ";
    if (code == (codes::kSolidLineCode | codes::kDashDotDot)) return " 二点 ";
    return "";
}

std::string_view ArcDash(std::int32_t style) {
    // The same dash flags as in LineKind, here taken from the masked style word, with 0 standing
    // for a solid arc.
    switch (style & codes::kArcDashMask) {
        case 0:
            return " 実線 ";
        case codes::kDotted:
            return " 点線 ";
        case codes::kDashed:
            return " 破線 ";
        case codes::kDashDot:
            return " 一点 ";
        case codes::kDashDotDot:
            return " 二点 ";
        default:
            return "";
    }
}

// " 始矢" and " 終矢" for the arrow fields that are not 0.
void AppendArrows(LineWriter& line, const FieldHead& fields, std::size_t startIndex) {
    // Fields startIndex and startIndex + 1 are the start and end arrow flags; any non-zero leading
    // number counts, so "2" marks an arrow as well.
    if (LeadingNumber(fields.At(startIndex)) != 0.0) line += " 始矢";
    if (LeadingNumber(fields.At(startIndex + 1)) != 0.0) line += " 終矢";
}

// The padded field without its first two characters: a field of up to three
// characters keeps three, right-aligned; a longer one loses its blank and its
// first character.
void AppendPaddedLessTwo(LineWriter& line, std::string_view field) {
    const std::size_t count = CharacterCount(field);
    const std::size_t blanks = PaddingWidth(count) - count;
    // With two or more blanks the two characters cut are both blanks, so the field itself is
    // written whole.
    if (blanks >= 2) {
        line.Blanks(blanks - 2);
        line += field;
    } else {
        // With fewer than two blanks no blank is written and the field loses its first character,
        // whose byte length CharacterLength gives, so a multibyte character is dropped whole.
        line += field.substr(CharacterLength(field, 0));
    }
}

// The keyword and the two end points of a Pin or Line record (fields 1 to 4).
void AppendKeywordAndEnds(LineWriter& line, const FieldHead& fields) {
    // Pin and Line records share this keyword, X1, Y1, X2, Y2 layout, which is why both call here.
    AppendPadded(line, fields.At(0));
    AppendLabelled(line, " [ X1:", fields.At(1));
    AppendLabelled(line, "][ Y1:", fields.At(2));
    AppendLabelled(line, "][ X2:", fields.At(3));
    AppendLabelled(line, "][ Y2:", fields.At(4));
}

}  // namespace

// Pin: field 5, read with StrictNumber, is the pin type, named right after the bracket that closes
// the coordinates.
char* ListPinRecord(const FieldHead& fields, char* out) {
    LineWriter line(out);
    AppendKeywordAndEnds(line, fields);
    line += "]";
    line += PinTypeName(ToInt32(StrictNumber(fields.At(5))));
    line += kLineEnd;
    return line.End();
}

// Text records hold the text in field 1 and the position and size in fields 2 to 4, so the text is
// written last, after every bracketed value.
char* ListTextRecord(const FieldHead& fields, char* out) {
    LineWriter line(out);
    AppendPadded(line, fields.At(0));
    AppendLabelled(line, " [ X1:", fields.At(2));
    AppendLabelled(line, "][ Y1:", fields.At(3));
    AppendLabelled(line, "][Siz:", fields.At(4));
    // Field 5 is one word carrying both placements and the rotation; it is read once and decoded
    // by three masks.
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

// After the end points, one bracket holds the power label when field 5 equals the power attribute,
// the line kind from field 6 and the arrows from fields 7 and 8.
char* ListLineRecord(const FieldHead& fields, char* out) {
    LineWriter line(out);
    AppendKeywordAndEnds(line, fields);
    line += "][";
    if (LeadingNumber(fields.At(5)) == codes::kPowerLineAttribute) line += " 電源 ";
    line += LineKind(LeadingNumber(fields.At(6)));
    AppendArrows(line, fields, 7);
    line += "]";
    line += kLineEnd;
    return line.End();
}

// Arc: centre in fields 1 and 2, radius in field 3, start and end angles in fields 4 and 5 with
// two characters cut to fit beside their labels, dash style from field 7 and arrows from fields 8
// and 9; field 6 is not shown.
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
