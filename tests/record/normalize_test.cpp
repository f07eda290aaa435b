/*
 * Checks NormalizeRecordText against fixed examples and against LiteralNormalize. LiteralNormalize
 * applies the clean-up steps one at a time: tabs and returns become blanks, each "\n\n" becomes
 * "\n ", and blanks before a newline are dropped. The random test compares the two on thousands of
 * short texts built from newlines, returns, tabs, blanks and 'A'.
 */
#include "record/normalize.h"

#include <gtest/gtest.h>

#include <random>

namespace kelo {
namespace {

// The clean-up exactly as its steps read: repeated replacements.
std::string LiteralNormalize(std::string text) {
    for (auto& c : text) {
        if (c == '\t') c = ' ';
    }
    for (auto& c : text) {
        if (c == '\r') c = ' ';
    }
    // Each pass rescans from the start. For example, "A\n\n\nB" becomes "A\n \nB", and the next
    // step then turns it into "A\n\nB".
    for (auto pos = text.find("\n\n"); pos != std::string::npos; pos = text.find("\n\n")) {
        text.replace(pos, 2, "\n ");
    }
    // One pass drops only the blank right before the newline, so "A  \n" needs two passes to
    // become "A\n".
    while (text.find(" \n") != std::string::npos) {
        std::string next;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == ' ' && i + 1 < text.size() && text[i + 1] == '\n') continue;
            next += text[i];
        }
        text = next;
    }
    return text;
}

TEST(NormalizeRecordText, Examples) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"A\r\nB\r\n", "A\nB\n"},
        {"A\n\nB", "A\n B"},
        {"A\n\n\nB", "A\n\nB"},
        {"A\n\n\n\nB", "A\n\n B"},
        {"A  \r\nB\t1\r\n\r\nC", "A\nB 1\n\nC"},
        {"A\rB", "A B"},
        {"Line 1 2 3 4\nJunc 5 6\n", "Line 1 2 3 4\nJunc 5 6\n"},
        {"", ""},
        {"A  ", "A  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(NormalizeRecordText(c.in), c.out);
    }
}

TEST(NormalizeRecordText, EqualsTheLiteralReplacementsOnTrickyTexts) {
    std::mt19937 random(12345);
    const char alphabet[] = {'\n', '\n', '\r', '\t', ' ', ' ', 'A'};
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        const int length = static_cast<int>(random() % 40);
        for (int i = 0; i < length; ++i) text += alphabet[random() % sizeof alphabet];
        SCOPED_TRACE(testing::PrintToString(text));
        // ASSERT stops the round loop at the first mismatch, which keeps the failure output to one
        // text.
        ASSERT_EQ(NormalizeRecordText(text), LiteralNormalize(text));
    }
}

}  // namespace
}  // namespace kelo
