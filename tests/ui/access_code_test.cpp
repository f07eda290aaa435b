/*
 * Tests the hidden-mode key handling and the key mapping it relies on. FeedAccessKey takes one
 * virtual-key code at a time into a HiddenMode. Its on flag rises once PLUMEX arrives as the first
 * keys since the start or since a Q, and a Q empties its keyBuffer. VirtualKeyCode turns a Qt key
 * and a keypad flag into such codes.
 */
#include "ui/access_code.h"
#include "ui/virtual_key.h"

#include <QtCore/qnamespace.h>
#include <gtest/gtest.h>

#include <string_view>

namespace kelo::ui {
namespace {

// Shift 16, Control 17: every key counts, not only letters.
HiddenMode Feed(std::initializer_list<int> keys, HiddenMode mode = {}) {
    // The mode arrives by value, so passing in an earlier result continues from its buffer and
    // state.
    for (int key : keys) FeedAccessKey(mode, key);
    return mode;
}

TEST(AccessCode, CodeAsFirstKeysSwitchesOn) {
    const HiddenMode mode = Feed({'P', 'L', 'U', 'M', 'E', 'X'});
    EXPECT_TRUE(mode.on);
    EXPECT_EQ(mode.keyBuffer, "PLUMEX");
}

// The second case switches on because Q clears what Shift and A left, so PLUMEX again comes first.
TEST(AccessCode, AnyEarlierKeyBlocksTheCodeUntilQ) {
    EXPECT_FALSE(Feed({16, 'P', 'L', 'U', 'M', 'E', 'X'}).on);
    EXPECT_TRUE(Feed({16, 'A', 'Q', 'P', 'L', 'U', 'M', 'E', 'X'}).on);
}

TEST(AccessCode, FurtherKeysLeaveTheModeOn) {
    EXPECT_TRUE(Feed({'P', 'L', 'U', 'M', 'E', 'X', 'A', 16}).on);
}

TEST(AccessCode, QSwitchesOffAndEmptiesTheBuffer) {
    HiddenMode mode = Feed({'P', 'L', 'U', 'M', 'E', 'X'});
    FeedAccessKey(mode, 'Q');
    EXPECT_FALSE(mode.on);
    EXPECT_EQ(mode.keyBuffer, "");
}

TEST(AccessCode, LowerCaseLettersAreOtherKeys) {
    // Virtual-key codes name letters by their upper case; 'p' (0x70) is F1.
    EXPECT_FALSE(Feed({'p', 'l', 'u', 'm', 'e', 'x'}).on);
}

TEST(VirtualKey, QtKeysToPlatformCodes) {
    struct Case {
        int qtKey;
        bool keypad;
        int code;
    };
    // The keypad flag matters: Minus gives 109 on the pad and 189 on the main keys.
    const Case cases[] = {
        {Qt::Key_P, false, 'P'},     {Qt::Key_Q, false, 'Q'},      {Qt::Key_0, false, '0'},
        {Qt::Key_7, true, 103},      {Qt::Key_Shift, false, 16},   {Qt::Key_Control, false, 17},
        {Qt::Key_Return, false, 13}, {Qt::Key_F1, false, 112},     {Qt::Key_Minus, true, 109},
        {Qt::Key_Minus, false, 189}, {Qt::Key_Exclam, false, 255},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VirtualKeyCode(c.qtKey, c.keypad), c.code) << c.qtKey;
    }
}

}  // namespace
}  // namespace kelo::ui
