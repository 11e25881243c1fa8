// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/rtl/short_decimal.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include "platform/rtl/extended_math.h"
#include "platform/rtl/str_to_float.h"
#include "platform/rtl/str_to_int.h"
#include "tests/support/scoped_decimal_separator.h"

namespace {

// Holds the short readers for integers and reals against the general conversions StrToInt and
// StrToFloat. A text the short readers take must give the same value, for reals the same double
// after rounding. A text they decline must return false and leave the output as it was. Fixed
// tables cover the edges and a long random run covers the rest, with the comma as separator unless
// a test sets another.
class ShortDecimal : public testing::Test {
  protected:
    test_support::ScopedDecimalSeparator comma_{','};
};

TEST_F(ShortDecimal, ReadsPlainTextsAsTheGeneralConversionsDo) {
    for (const char* text : {"0", "36", "036", "999999999", "000000001"}) {
        // No text in the table gives -1, so a reader that returned true without storing a value
        // would fail the comparison.
        int32_t value = -1;
        ASSERT_TRUE(rtl::ReadShortInteger(text, value)) << text;
        EXPECT_EQ(value, StrToInt(text)) << text;
    }
    // 9007199254740993 is 2^53 + 1, midway between two doubles, and must round to the even one,
    // 9007199254740992. 9999999999999999999 has 19 digits and exceeds a signed 64-bit integer, but
    // fits an unsigned one.
    for (const char* text : {"575", "2,4", "2,", ",4", "0,1", "0,30000000000000000", "1,5",
                             "9999999999999999999", "9007199254740993", "0,000000000000000001",
                             "1234567890123456789", "1,234567890123456789"}) {
        double value = -1;
        ASSERT_TRUE(rtl::ReadShortReal(text, value)) << text;
        EXPECT_EQ(value, rtl::RoundToDouble(StrToFloat(text))) << text;
    }
}

// Anything else goes to the general conversions.
TEST_F(ShortDecimal, DeclinesEveryOtherText) {
    // 1234567890 would fit an int32_t but has ten digits. Nine digits reach at most 999999999, so
    // a text of that length cannot overflow.
    for (const char* text : {"", "1234567890", "-1", "+1", " 1", "1 ", "$24", "0x24", "3,6"}) {
        int32_t value = 7;
        EXPECT_FALSE(rtl::ReadShortInteger(text, value)) << text;
        EXPECT_EQ(value, 7);
    }
    // The two long numbers have 20 digits, one more than the longest accepted above; the separator
    // does not count as a digit.
    for (const char* text : {"", ",", "-2,4", "+2,4", " 2,4", "2,4 ", "2.4", "1,0,5", "2,4E1",
                             "12345678901234567890", "1234567890,1234567890", "1E400", "INF"}) {
        double value = 7;
        EXPECT_FALSE(rtl::ReadShortReal(text, value)) << text;
        EXPECT_EQ(value, 7);
    }
    const test_support::ScopedDecimalSeparator point('.');
    double value = 7;
    EXPECT_FALSE(rtl::ReadShortReal("2,4", value));
    EXPECT_TRUE(rtl::ReadShortReal("2.4", value));
    EXPECT_EQ(value, 2.4);
}

// Up to 19 random digits with the separator anywhere, against StrToFloat
// rounded to double, to the last bit.
TEST_F(ShortDecimal, AgreesWithStrToFloatOnRandomTexts) {
    // The seed is fixed and printed so that a failure can be repeated. The standard fixes the
    // generator's sequence but not the distribution's, so another standard library may draw other
    // texts from the same seed.
    constexpr unsigned kSeed = 4933;
    std::printf("random texts from seed %u\n", kSeed);
    std::mt19937 random(kSeed);
    for (int i = 0; i < 1000000; ++i) {
        const int digits = std::uniform_int_distribution<int>(1, 19)(random);
        std::string text;
        for (int d = 0; d < digits; ++d) {
            text += static_cast<char>('0' + std::uniform_int_distribution<int>(0, 9)(random));
        }
        // Both ends of the range are included, so the comma can also come before the first digit
        // or after the last.
        text.insert(text.begin() + std::uniform_int_distribution<int>(0, digits)(random), ',');
        double value;
        ASSERT_TRUE(rtl::ReadShortReal(text, value)) << text;
        ASSERT_EQ(value, rtl::RoundToDouble(StrToFloat(text))) << "seed " << kSeed << ": " << text;
    }
}

}  // namespace
