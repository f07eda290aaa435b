#include <array>
#include <cstdint>
#include <string_view>

#include "edit/listing.h"
#include "record/numbers.h"
#include "record/text.h"

namespace kelo {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// "[ X1:" x "][ Y1:" y style coordinates: the label before each field.
void AppendLabelled(std::string& line, const FieldList& fields,
                    std::initializer_list<std::pair<std::string_view, std::size_t>> parts) {
    for (const auto& [label, index] : parts) {
        line += label;
        line += FieldAt(fields, index);
    }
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
void AppendArrows(std::string& line, const FieldList& fields, std::size_t startIndex) {
    if (LeadingNumber(FieldAt(fields, startIndex)) != 0.0) line += " 始矢";
    if (LeadingNumber(FieldAt(fields, startIndex + 1)) != 0.0) line += " 終矢";
}

// The field without its first two characters.
std::string DropTwoCharacters(const std::string& field) {
    std::size_t pos = CharacterLength(field, 0);
    pos += CharacterLength(field, pos);
    return field.substr(pos);
}

}  // namespace

std::string ListPinRecord(const FieldList& fields) {
    std::string line = FieldAt(fields, 0);
    AppendLabelled(line, fields, {{" [ X1:", 1}, {"][ Y1:", 2}, {"][ X2:", 3}, {"][ Y2:", 4}});
    line += "]";
    line += PinTypeName(ToInt32(StrictNumber(FieldAt(fields, 5))));
    line += kLineEnd;
    return line;
}

std::string ListTextRecord(const FieldList& fields) {
    std::string line = FieldAt(fields, 0);
    AppendLabelled(line, fields, {{" [ X1:", 2}, {"][ Y1:", 3}, {"][Siz:", 4}});
    const std::int32_t word = ToInt32(LeadingNumber(FieldAt(fields, 5)));
    line += "][";
    line += HorizontalPlacement(word);
    line += VerticalPlacement(word);
    line += Rotation(word);
    line += "]";
    line += FieldAt(fields, 1);
    line += kLineEnd;
    return line;
}

std::string ListLineRecord(const FieldList& fields) {
    std::string line = FieldAt(fields, 0);
    AppendLabelled(line, fields, {{" [ X1:", 1}, {"][ Y1:", 2}, {"][ X2:", 3}, {"][ Y2:", 4}});
    line += "][";
    if (LeadingNumber(FieldAt(fields, 5)) == 16.0) line += " 電源 ";
    line += LineKind(LeadingNumber(FieldAt(fields, 6)));
    AppendArrows(line, fields, 7);
    line += "]";
    line += kLineEnd;
    return line;
}

std::string ListArcRecord(FieldList fields) {
    FieldAt(fields, 4) = DropTwoCharacters(FieldAt(fields, 4));
    FieldAt(fields, 5) = DropTwoCharacters(FieldAt(fields, 5));
    std::string line = FieldAt(fields, 0);
    AppendLabelled(line, fields,
                   {{" [ X1:", 1}, {"][ Y1:", 2}, {"][  r:", 3}, {"][始", 4}, {"°終", 5}});
    line += "°][";
    line += ArcDash(ToInt32(LeadingNumber(FieldAt(fields, 7))));
    AppendArrows(line, fields, 8);
    line += "]";
    line += kLineEnd;
    return line;
}

}  // namespace kelo
