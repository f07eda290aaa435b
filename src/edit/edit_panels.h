#pragma once

#include <string>

namespace kelo {

// The control values that the six text edits read, one plain struct per
// panel: texts as the controls hold them, flags for check boxes and options.
// Defaults are the controls' initial values in the edit dialog.

// Common edit panel: Combo2, Combo3, Check8.
struct CommonEditValues {
    std::string xOffset = "0";  // Combo2 "Ｘ微動"
    std::string yOffset = "0";  // Combo3 "Ｙ微動"
    bool stripFonts = false;    // Check8 "フォント外す"
};

// Arc panel: Text1 to Text3, Combo1, Combo13, Combo14, Check2, Option1 to Option3.
struct ArcEditValues {
    std::string startAngle;   // Text1 "始点"
    std::string endAngle;     // Text2 "終点"
    std::string radius;       // Text3 "半径"
    std::string style;        // Combo1 "線種"
    std::string startArrow;   // Combo13 "始点矢印"
    std::string endArrow;     // Combo14 "終点矢印"
    bool gridSnap = false;    // Check2: enables the three snap options
    bool snapStart = false;   // Option1
    bool snapEnd = false;     // Option2
    bool snapCentre = false;  // Option3
};

// One row of the display panel (Ref, Val or Name).
struct DisplayRowValues {
    std::string horizontal;  // "横：左", "横：中", "横：右" or empty
    std::string vertical;    // "縦：上", "縦：中", "縦：下" or empty
    std::string rotation;    // "0", "90", "180", "270" or empty
    bool grid = false;       // "ｸﾞﾘｯﾄﾞ"
};

// Display panel: Ref row Combo4/Combo7/Combo10/Check3, Val row
// Combo5/Combo8/Combo11/Check4, Name row Combo6/Combo9/Combo12/Check5.
struct DisplayEditValues {
    DisplayRowValues ref;
    DisplayRowValues val;
    DisplayRowValues name;
};

// Line end-point panel: Check10, Combo15, Combo16, Check11, Combo17, Combo18.
struct LineEndPointValues {
    bool startGrid = false;     // Check10
    std::string startDx = "0";  // Combo15
    std::string startDy = "0";  // Combo16
    bool endGrid = false;       // Check11
    std::string endDx = "0";    // Combo17
    std::string endDy = "0";    // Combo18
};

// Element count panel: Text7 (element count, field 8), Text8 (total, field 7).
struct ElementCountValues {
    std::string count;  // Text7 "素子数"
    std::string total;  // Text8 "素子総数"
};

// Line kind panel: the target of each source kind, empty for no conversion.
struct LineKindValues {
    std::string lineTo;  // Combo19: "ワイヤ", "バス"
    std::string wireTo;  // Combo20: "ライン", "バス"
    std::string busTo;   // Combo22: "ワイヤ", "ライン"
};

// The check boxes that switch the text edits on.
struct TextEditSwitches {
    bool common = false;    // Check7 "共通編集"
    bool arc = false;       // Check6 "円編集"
    bool display = false;   // Check1 "表示編集"
    bool lineEnds = false;  // Check9 "ライン端点"
    bool elements = false;  // Check19 "素子数値"
    bool lineKind = false;  // Check20 "Ｌｉｎｅ変換"
};

// Everything the text-edit run reads from the edit dialog (and everything the
// settings file keeps).
struct EditPanelValues {
    TextEditSwitches switches;
    CommonEditValues common;
    ArcEditValues arc;
    DisplayEditValues display;
    LineEndPointValues lineEnds;
    ElementCountValues elements;
    LineKindValues lineKind;
};

}  // namespace kelo
