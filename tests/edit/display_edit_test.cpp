/*
 * Checks the display edit of text records together with two helpers. SnapToGrid rounds a
 * coordinate to a multiple of 100, and ReplaceBits writes a value into the masked bits of an
 * attribute word. ApplyDisplayEdit uses one DisplayRowValues row per record kind; the row holds a
 * horizontal item, a vertical item, a rotation text and a grid flag. These set placement and
 * rotation bits and may snap X and Y. Records whose row has nothing chosen stay untouched, and a
 * bad record returns "RefEditErr" after the records before it are edited.
 */
#include "edit/display_edit.h"

#include <gtest/gtest.h>

#include "edit/field_edits.h"

namespace kelo {
namespace {

// Halves round toward positive: 150 goes to 200, but -150 goes to -100 and -50 goes to 0.
TEST(SnapToGrid, RoundsToHundredsHalvesUp) {
    const std::pair<double, double> cases[] = {{149, 100}, {150, 200},   {-150, -100}, {-151, -200},
                                               {-50, 0},   {149.5, 100}, {0, 0}};
    for (const auto& [in, out] : cases) EXPECT_EQ(SnapToGrid(in), out) << in;
}

// 8193 with mask 24 and value 24 keeps its own bits and gains 24. -1 with mask 768 and value 0
// loses only bits 8 and 9.
TEST(ReplaceBits, KeepsBitsOutsideTheMask) {
    EXPECT_EQ(ReplaceBits(8193, 24, 24), 8217);
    EXPECT_EQ(ReplaceBits(-1, 768, 0), -769);
}

// Edits a single Ref line through the ref row alone and returns only its attribute word.
std::string EditRef(const std::string& word, DisplayRowValues row) {
    RecordLineList lines = {"Ref \"R1\" 100 200 65 " + word};
    DisplayEditValues values;
    values.ref = row;
    EXPECT_FALSE(ApplyDisplayEdit(lines, values));
    return std::string(lines[0].substr(std::string("Ref \"R1\" 100 200 65 ").size()));
}

// The horizontal item replaces the three low bits: 7 with 横：右 gives 2, and 8193 with 横：左 gives
// 8192. The vertical item replaces bits 8 and 16, so 24 with 縦：下 gives 8. Rotation replaces bits
// 256 and 512. The first case is 6 + 8 + 256 = 270.
TEST(DisplayEdit, WritesPlacementAndRotationBits) {
    const struct {
        const char* word;
        DisplayRowValues row;
        const char* expected;
    } cases[] = {
        {"0", {"横：中", "縦：下", "90", false}, "270"},
        {"24", {"", "縦：下", "", false}, "8"},
        {"6", {"", "縦：下", "", false}, "14"},
        {"8193", {"", "縦：中", "", false}, "8217"},
        {"8193", {"横：左", "", "", false}, "8192"},
        {"256", {"", "", "270", false}, "768"},
        {"768", {"", "", "0", false}, "0"},
        {"7", {"横：右", "", "", false}, "2"},
        {"1", {"", "", "90", false}, "257"},  // the rotation keeps bit 0
        {"1", {"", "", "180", false}, "513"},
        {"9", {"", "", "", false}, "9"},  // every box empty: nothing written
        {"5", {"not an item", "", "", false}, "5"},
    };
    // An item that is not in the list, like an all-empty row, writes nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(EditRef(c.word, c.row), c.expected);
    }
}

// The ref row snaps Ref to the grid. The name row sets the centre item and snaps Name, so 149 -151
// becomes 100 -200 with word 6.
TEST(DisplayEdit, RowsPinNamesAndGrid) {
    RecordLineList lines = {
        "Name \"first\" 149 -151 65 0",   "Pin 0 0 100 0 0",
        "  Name \"pin\"  149 151 65 0  ", "No \"1\" 149 151 65 0",
        "Name \"after No\" 149 151 65 0", "Val  \"V\" 150 250 65 0",
        "Ref \"R\" 149 -151 65  0",       "Text \"T\" 149 151 65 0",
    };
    DisplayEditValues values;
    values.ref.grid = true;
    values.name = {"横：中", "", "", true};
    // A Name directly after a Pin is only trimmed, whereas one after No is edited again. Val, No
    // and Text have no choices set and keep even their double blanks.
    ASSERT_FALSE(ApplyDisplayEdit(lines, values));
    const RecordLineList expected = {
        "Name \"first\" 100 -200 65 6", "Pin 0 0 100 0 0",
        "Name \"pin\"  149 151 65 0",  // a pin's name: only trimmed
        "No \"1\" 149 151 65 0",        "Name \"after No\" 100 200 65 6",
        "Val \"V\" 150 250 65 0",       "Ref \"R\" 100 -200 65 0",
        "Text \"T\" 149 151 65 0",
    };
    EXPECT_EQ(lines, expected);

    // A pin's name right after a Pin in the first line is left alone too.
    RecordLineList pinFirst = {"Pin 0 0 100 0 0", "Name \"pin\" 149 151 65 0"};
    ASSERT_FALSE(ApplyDisplayEdit(pinFirst, values));
    EXPECT_EQ(pinFirst[1], "Name \"pin\" 149 151 65 0");
}

// A Ref without a quote fails even with an empty row. The other bad Refs fail on a field that
// their chosen item or grid needs.
TEST(DisplayEdit, FailureStopsAtTheRecord) {
    const struct {
        const char* name;
        const char* bad;
        DisplayRowValues ref;
    } cases[] = {
        {"no quote", "  Ref R1 1 2 3 0 ", {}},
        {"missing word", "  Ref \"R\" 1 2 3 ", {"横：左", "", "", false}},
        {"missing Y with grid", "  Ref \"R\" 1 ", {"", "", "", true}},
        {"word beyond 32 bits", " Ref \"R\" 1 2 3 3e9", {"", "", "90", false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first Val gets rotation 90, which is word 256, before the bad Ref stops the run. The
        // bad record is only trimmed, and the second Val keeps its blanks.
        RecordLineList lines = {" Val \"V\"  1 2 3 0 ", c.bad, " Val \"W\"  1 2 3 0 "};
        DisplayEditValues values;
        values.ref = c.ref;
        values.val.rotation = "90";
        EXPECT_EQ(ApplyDisplayEdit(lines, values), "RefEditErr");
        EXPECT_EQ(lines, (RecordLineList{"Val \"V\" 1 2 3 256", std::string(TrimBlanks(c.bad)),
                                         " Val \"W\"  1 2 3 0 "}));
    }
}

}  // namespace
}  // namespace kelo
