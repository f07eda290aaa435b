/*
 * Checks the code page 932 backend against a table taken from Windows: every one- and two-byte
 * sequence must decode, and every Unicode scalar value must encode, exactly as the table says.
 * RowChecker counts the rows and reports the ones that differ. WindowsTable parses the data file
 * once and shares it between the two table tests. The last two tests check a round trip, the byte
 * offsets and descriptions that errors carry, and a pair that straddles a piece boundary of the
 * Windows backend.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "codepage/codepage.h"
#include "cp932_table.h"
#include "support/test_data.h"

namespace kelo::test {
namespace {

// Caps the ADD_FAILURE messages so that a backend differing on many rows still gives a readable
// report; failures past the cap are still counted.
constexpr int kRowsShown = 20;

// Collects failing rows; the first few are shown with their bytes.
class RowChecker {
  public:
    // Every row is counted; a differing row is counted as a failure, but only the first kRowsShown
    // failures are reported one by one, with the row's name and both texts.
    void Check(const std::string& row, const std::string& expected, const std::string& actual) {
        ++rows_;
        if (expected == actual) return;
        if (++failures_ <= kRowsShown) {
            ADD_FAILURE() << "row " << row << ": Windows gives " << expected << ", this backend "
                          << actual;
        }
    }
    // Lets a caller that has already compared results count a match without building the two
    // texts.
    void Pass() { ++rows_; }
    // The verdict comes when the checker leaves scope at the end of a test: one expectation with
    // the total failure count, so failures past kRowsShown are not lost.
    ~RowChecker() { EXPECT_EQ(failures_, 0) << "rows that differ, of " << rows_; }

  private:
    long rows_ = 0;
    long failures_ = 0;
};

// Function-local static: parsed on first use, then shared by every test in this binary.
const Cp932Table& WindowsTable() {
    static const Cp932Table table = ParseCp932Table(ReadDataFile("cp932_windows.txt"));
    return table;
}

TEST(Cp932Table, EveryByteAndEveryBytePairDecodesAsOnWindows) {
    const Cp932Table& table = WindowsTable();
    // A size floor catches an empty or truncated data file before the row checks run.
    ASSERT_GT(table.decode.size(), 7000U);
    RowChecker rows;
    // Each single byte, then each byte followed by every second byte: 256 + 65,536 = 65,792 rows,
    // including pairs whose first byte already decodes alone.
    for (unsigned first = 0; first < 0x100; ++first) {
        const std::string one(1, static_cast<char>(first));
        rows.Check(HexBytes(one), ExpectedDecode(table, one), ActualDecode(one));
        for (unsigned second = 0; second < 0x100; ++second) {
            const std::string two = one + static_cast<char>(second);
            rows.Check(HexBytes(two), ExpectedDecode(table, two), ActualDecode(two));
        }
    }
}

TEST(Cp932Table, EveryCharacterEncodesAsOnWindows) {
    const Cp932Table& table = WindowsTable();
    ASSERT_GT(table.encode.size(), 7000U);
    RowChecker rows;
    // All 0x110000 code points less the 2,048 surrogates, 1,112,064 rows; a surrogate has no UTF-8
    // form to pass to the encoder.
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;  // surrogates are not characters
        const EncodeResult expected = ExpectedEncode(table, c);
        const EncodeResult actual = ActualEncode(c);
        if (SameEncodeResult(expected, actual)) {
            rows.Pass();
        } else {
            rows.Check(CodePointName(c), EncodeResultText(expected), EncodeResultText(actual));
        }
    }
}

TEST(Cp932, TextsRoundTripAndErrorsNameTheirPlace) {
    const std::string utf8 = "Text \"入力ｱ\" 1 2 50 0\r\n\x7F";
    const EncodeResult encoded = Utf8ToCp932(utf8);
    ASSERT_TRUE(std::holds_alternative<std::string>(encoded));
    // "Text \"" is 6 bytes, so substr(6, 5) takes the encoded bytes of the three quoted
    // characters: two pairs and one single byte.
    EXPECT_EQ(HexBytes(std::get<std::string>(encoded).substr(6, 5)), "93 FC 97 CD B1");
    const DecodeResult decoded = Cp932ToUtf8(std::get<std::string>(encoded));
    ASSERT_TRUE(std::holds_alternative<std::string>(decoded));
    EXPECT_EQ(std::get<std::string>(decoded), utf8);

    // A lead byte at the end, a pair that is not defined, far into the text.
    const std::string longText(3 << 20, 'a');
    // longText is 3 << 20 = 3,145,728 bytes, three times the piece size, so offsets must be
    // counted across pieces. A lone lead byte at the end fails at its own offset.
    EXPECT_EQ(std::get<DecodeError>(Cp932ToUtf8(longText + "\x81")).offset, longText.size());
    // The error offset names the first byte of the undefined pair.
    EXPECT_EQ(std::get<DecodeError>(Cp932ToUtf8("ab\x85\x40")).offset, 2U);
    // A defined pair decodes to one character of three UTF-8 bytes, hence the size plus 3.
    EXPECT_EQ(std::get<std::string>(Cp932ToUtf8(longText + "\x81\x40")).size(),
              longText.size() + 3);

    struct Case {
        std::string text;
        std::size_t offset;
        char32_t character;
        std::string description;
    };
    // Each text fails at its first character that cannot be encoded; the offset counts bytes of
    // the UTF-8 input, so the character after longText reports 3,145,728. The last case is a
    // malformed byte, reported as kNotUtf8 in place of a code point.
    const Case cases[] = {
        {"x\xC2\xA5", 1, 0xA5, "U+00A5 at byte offset 1"},
        {longText + "\xE2\x88\x92", longText.size(), 0x2212,
         "U+2212 at byte offset " + std::to_string(longText.size())},
        {"ab\xF3\xA0\x80\x81", 2, 0xE0001, "U+E0001 at byte offset 2"},
        {"\xF0\x9F\x98\x80", 0, 0x1F600, "U+1F600 at byte offset 0"},
        {"a\xFF", 1, EncodeError::kNotUtf8, "bytes that are not UTF-8 at byte offset 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        const EncodeResult result = Utf8ToCp932(c.text);
        ASSERT_TRUE(std::holds_alternative<EncodeError>(result));
        const EncodeError error = std::get<EncodeError>(result);
        EXPECT_EQ(error.offset, c.offset);
        EXPECT_EQ(error.character, c.character);
        EXPECT_EQ(DescribeEncodeError(error), c.description);
    }
}

// The Windows backend converts 2^20 bytes at a time, each piece ending on a
// whole character: a pair that starts on a piece's last byte, for each edge of
// the lead-byte ranges, decodes as it does alone.
TEST(Cp932, APairAcrossAPieceBoundary) {
    // 2^20 - 1 filler bytes put each pair's first byte on the last byte of the first piece and its
    // second byte on the first byte of the next.
    const std::string run((1U << 20) - 1, 'a');
    for (const std::string pair : {"\x81\x40", "\x9F\xFC", "\xE0\x40", "\xFC\x4B"}) {
        SCOPED_TRACE(HexBytes(pair));
        const DecodeResult alone = Cp932ToUtf8(pair);
        const DecodeResult decoded = Cp932ToUtf8(run + pair);
        ASSERT_TRUE(std::holds_alternative<std::string>(alone));
        ASSERT_TRUE(std::holds_alternative<std::string>(decoded));
        // A boundary that split the pair would give an error or two characters instead of the
        // filler followed by the pair's lone decoding.
        EXPECT_EQ(std::get<std::string>(decoded), run + std::get<std::string>(alone));
    }
}

}  // namespace
}  // namespace kelo::test
