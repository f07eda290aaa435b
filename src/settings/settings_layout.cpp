/*
 * Describes the settings file line by line as a fixed table of rows, with one row for each line
 * index, and writes the file from the edit panel's values. Each row pairs a key with a form, an
 * accept rule and an accessor function that reaches into EditPanelValues. SettingsLayout hands out
 * the same table, so the row order is shared by everything that uses it. Blank rows separate the
 * groups of switches, and the last row is a notice line that has a key and no value.
 */
#include "settings/settings_layout.h"

#include "edit/choice_lists.h"

namespace kelo {
namespace {

using V = EditPanelValues;
using F = SettingsForm;
using A = SettingsAccept;

// An empty separator line. It has no key, accepts nothing and has no accessor, so it is written as
// an empty line.
constexpr SettingsRow Blank() {
    return {"", F::Blank, A::None, {}, "", nullptr, nullptr};
}

// A check box row, written as the key followed by ", 1 " or ", 0 ". For example, "円編集, 1 " is
// written when the arc switch is on. The flag accessor gives the bool that is read.
constexpr SettingsRow Check(std::string_view key, bool& (*flag)(V&)) {
    return {key, F::Number, A::Check, {}, "", flag, nullptr};
}

// An option button row, written as ",True" or ",False" after the key. For example, "始点グリッド,False"
// is written when snapStart is off.
constexpr SettingsRow Option(std::string_view key, bool& (*flag)(V&)) {
    return {key, F::Truth, A::Truth, {}, "", flag, nullptr};
}

// A free text row. `accept` names the rule its text is judged by, and formatting writes the text
// exactly as it is held. For example, "半径,100" is written for a radius of "100".
constexpr SettingsRow Text(std::string_view key, A accept, std::string& (*text)(V&)) {
    return {key, F::Text, accept, {}, "", nullptr, text};
}

// A list row. Formatting ignores `items` and `replacement`, which only travel in the row, and
// writes the text the same way a Text row does.
constexpr SettingsRow Choice(std::string_view key, std::span<const std::string_view> items,
                             std::string_view replacement, std::string& (*text)(V&)) {
    return {key, F::Text, A::List, items, replacement, nullptr, text};
}

// clang-format off
constexpr std::array<SettingsRow, kSettingsLineCount> kLayout = {
    Check("円編集", [](V& v) -> bool& { return v.switches.arc; }),                                       // 0 Check6
    Text("始点", A::Angle, [](V& v) -> std::string& { return v.arc.startAngle; }),                      // 1 Text1
    Text("終点", A::Angle, [](V& v) -> std::string& { return v.arc.endAngle; }),                        // 2 Text2
    Text("半径", A::Radius, [](V& v) -> std::string& { return v.arc.radius; }),                         // 3 Text3
    Choice("線種", kArcStyleItems, "", [](V& v) -> std::string& { return v.arc.style; }),              // 4 Combo1
    Choice("始点矢印", kArrowItems, "", [](V& v) -> std::string& { return v.arc.startArrow; }),        // 5 Combo13
    Choice("終点矢印", kArrowItems, "", [](V& v) -> std::string& { return v.arc.endArrow; }),          // 6 Combo14
    Check("グリッド", [](V& v) -> bool& { return v.arc.gridSnap; }),                                     // 7 Check2
    Option("始点グリッド", [](V& v) -> bool& { return v.arc.snapStart; }),                               // 8 Option1
    Option("終点グリッド", [](V& v) -> bool& { return v.arc.snapEnd; }),                                 // 9 Option2
    Option("中心グリッド", [](V& v) -> bool& { return v.arc.snapCentre; }),                              // 10 Option3
    Blank(),                                                                                             // 11
    Check("表示編集", [](V& v) -> bool& { return v.switches.display; }),                                 // 12 Check1
    Choice("Ref横", kHorizontalItems, "", [](V& v) -> std::string& { return v.display.ref.horizontal; }), // 13 Combo4
    Choice("Ref縦", kVerticalItems, "", [](V& v) -> std::string& { return v.display.ref.vertical; }),   // 14 Combo7
    Choice("Ref回転", kRotationItems, "", [](V& v) -> std::string& { return v.display.ref.rotation; }), // 15 Combo10
    Check("Refグリッド", [](V& v) -> bool& { return v.display.ref.grid; }),                              // 16 Check3
    Choice("Val横", kHorizontalItems, "", [](V& v) -> std::string& { return v.display.val.horizontal; }), // 17 Combo5
    Choice("Val縦", kVerticalItems, "", [](V& v) -> std::string& { return v.display.val.vertical; }),   // 18 Combo8
    Choice("Val回転", kRotationItems, "", [](V& v) -> std::string& { return v.display.val.rotation; }), // 19 Combo11
    Check("Valグリッド", [](V& v) -> bool& { return v.display.val.grid; }),                              // 20 Check4
    Choice("Name横", kHorizontalItems, "", [](V& v) -> std::string& { return v.display.name.horizontal; }), // 21 Combo6
    Choice("Name縦", kVerticalItems, "", [](V& v) -> std::string& { return v.display.name.vertical; }), // 22 Combo9
    Choice("Name回転", kRotationItems, "", [](V& v) -> std::string& { return v.display.name.rotation; }), // 23 Combo12
    Check("Nameグリッド", [](V& v) -> bool& { return v.display.name.grid; }),                            // 24 Check5
    Blank(),                                                                                             // 25
    Check("共通編集", [](V& v) -> bool& { return v.switches.common; }),                                  // 26 Check7
    Choice("X微動", kNudgeItems, "0", [](V& v) -> std::string& { return v.common.xOffset; }),          // 27 Combo2
    Choice("Y微動", kNudgeItems, "0", [](V& v) -> std::string& { return v.common.yOffset; }),          // 28 Combo3
    Check("フォント", [](V& v) -> bool& { return v.common.stripFonts; }),                                // 29 Check8
    Blank(),                                                                                             // 30
    Check("素子数値", [](V& v) -> bool& { return v.switches.elements; }),                                // 31 Check19
    Text("素子数", A::Count, [](V& v) -> std::string& { return v.elements.count; }),                    // 32 Text7
    Text("素子総数", A::Count, [](V& v) -> std::string& { return v.elements.total; }),                  // 33 Text8
    Blank(),                                                                                             // 34
    Check("ライン端点", [](V& v) -> bool& { return v.switches.lineEnds; }),                              // 35 Check9
    Check("始点グリッド", [](V& v) -> bool& { return v.lineEnds.startGrid; }),                           // 36 Check10
    Choice("始点X微動", kNudgeItems, "0", [](V& v) -> std::string& { return v.lineEnds.startDx; }),    // 37 Combo15
    Choice("始点Y微動", kNudgeItems, "0", [](V& v) -> std::string& { return v.lineEnds.startDy; }),    // 38 Combo16
    Check("終点グリッド", [](V& v) -> bool& { return v.lineEnds.endGrid; }),                             // 39 Check11
    Choice("終点X微動", kNudgeItems, "0", [](V& v) -> std::string& { return v.lineEnds.endDx; }),      // 40 Combo17
    Choice("終点Y微動", kNudgeItems, "0", [](V& v) -> std::string& { return v.lineEnds.endDy; }),      // 41 Combo18
    Blank(),                                                                                             // 42
    Check("Line変換", [](V& v) -> bool& { return v.switches.lineKind; }),                                // 43 Check20
    Choice("ライン", kLineTargetItems, "", [](V& v) -> std::string& { return v.lineKind.lineTo; }),    // 44 Combo19
    Choice("ワイヤ", kWireTargetItems, "", [](V& v) -> std::string& { return v.lineKind.wireTo; }),    // 45 Combo20
    Choice("バス", kBusTargetItems, "", [](V& v) -> std::string& { return v.lineKind.busTo; }),        // 46 Combo22
    Blank(),                                                                                             // 47
    {"注意：本設定ファイル内容変更しちゃダメ！！責任持ちません！！", F::Notice, A::None, {}, "", nullptr, nullptr},  // 48
};
// clang-format on

// `values` is a copy: the accessors hand out references, for the reader too.
std::string FormatLine(const SettingsRow& row, EditPanelValues& values) {
    // Each form uses only its own accessor: flag for Number and Truth, and text for Text. Blank
    // and Notice rows have neither accessor and give the key alone.
    std::string line(row.key);
    switch (row.form) {
        case F::Blank:
        case F::Notice:
            return line;
        case F::Number:
            // The blanks on both sides of the digit are part of the written form. The Truth form,
            // by contrast, has no blank.
            return line + (row.flag(values) ? ", 1 " : ", 0 ");
        case F::Truth:
            return line + (row.flag(values) ? ",True" : ",False");
        case F::Text:
            return line + "," + row.text(values);
    }
    // This is reached only by a form value outside the listed cases. The line is then the key
    // alone.
    return line;
}

}  // namespace

// The span views the static table, so it stays valid for the whole run.
std::span<const SettingsRow, kSettingsLineCount> SettingsLayout() {
    return kLayout;
}

std::array<std::string, kSettingsLineCount> FormatSettingsLines(const EditPanelValues& values) {
    // One copy serves all the rows, because the accessors need a non-const EditPanelValues. The
    // caller's values are left unchanged.
    EditPanelValues copy = values;
    std::array<std::string, kSettingsLineCount> lines;
    // Line i comes from row i, so a row's position in kLayout is its line number in the file.
    // Moving a row moves its line.
    for (std::size_t i = 0; i < kSettingsLineCount; ++i) lines[i] = FormatLine(kLayout[i], copy);
    return lines;
}

std::string FormatSettingsText(const EditPanelValues& values) {
    std::string text;
    // Every line ends with CR LF, including the last line and the blank ones.
    for (const std::string& line : FormatSettingsLines(values)) {
        text += line;
        text += "\r\n";
    }
    return text;
}

}  // namespace kelo
