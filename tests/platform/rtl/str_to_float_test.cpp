// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/rtl/str_to_float.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>

#include "platform/rtl/decimal_separator.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/extended_math.h"
#include "tests/support/extended_limit.h"
#include "tests/support/raises_error.h"
#include "tests/support/scoped_decimal_separator.h"

namespace {

using rtl::RoundToDouble;
using test_support::RaisesError;

class StrToFloatTest : public testing::Test {
  protected:
    test_support::ScopedDecimalSeparator comma_{','};
};

std::string InvalidMessage(const std::string& text) {
    return "'" + text + "' is not a valid floating point value";
}

struct Accepted {
    const char* text;
    double stored;  // the double the value rounds to
    friend void PrintTo(const Accepted& row, std::ostream* os) { *os << row.text; }
};

class StrToFloatAccepts : public StrToFloatTest, public testing::WithParamInterface<Accepted> {};

TEST_P(StrToFloatAccepts, StoresNearestDouble) {
    EXPECT_EQ(RoundToDouble(StrToFloat(GetParam().text)), GetParam().stored) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, StrToFloatAccepts,
    testing::Values(Accepted{"2,4", 2.4}, Accepted{" 2,4 ", 2.4}, Accepted{"+2,4", 2.4},
                    Accepted{"24E-1", 2.4}, Accepted{"0,24e1", 2.4}, Accepted{"5,75E2", 575},
                    Accepted{"2,", 2}, Accepted{",4", 0.4}, Accepted{",", 0}, Accepted{"-,", 0},
                    Accepted{"1E", 1}, Accepted{"1e+", 1}, Accepted{"1E-", 1},
                    Accepted{"1E-400", 0}, Accepted{"   -36   ", -36}, Accepted{"575", 575},
                    Accepted{"0,1", 0.1}, Accepted{"-0,000001", -1e-6},
                    Accepted{"123456789012345678901234567890", 1.2345678901234568e29},
                    Accepted{"0,30000000000000000000000000000001", 0.3}, Accepted{"1E308", 1e308},
                    Accepted{"4,9E-324", 4.9e-324},
                    // The exponent is read up to the digit that reaches 500.
                    Accepted{"1E0000000000000000000000005", 1e5}, Accepted{"1E-0499", 0},
                    Accepted{"1E307", 1e307}, Accepted{"1000000000000000000000000E-24", 1}));

// Values inside the extended range but beyond the double range convert, and
// their store fails.
TEST_F(StrToFloatTest, ValueBeyondDoubleRangeFailsAtTheStore) {
    // The last lies between the largest extended value (1,18973149535723176502...E4932)
    // and the midpoint above it, so rounds down to that value.
    for (const char* text :
         {"1E1000", "1E400", "-2E308", "1E500", "1,189731495357231765053E4932"}) {
        const long double value = StrToFloat(text);
        EXPECT_TRUE(std::isfinite(value)) << text;
        EXPECT_TRUE(
            RaisesError<EOverflow>([&] { RoundToDouble(value); }, "Floating point overflow"))
            << text;
    }
    // Just above the largest double, but rounding down to it.
    EXPECT_EQ(RoundToDouble(StrToFloat("1,7976931348623158E308")), DBL_MAX);
}

TEST_F(StrToFloatTest, KeepsExtendedPrecision) {
    // 1 + 2^-60 needs the 64-bit significand; a double would give 1.
    EXPECT_NE(StrToFloat("1,000000000000000000867361737988403547205962240695953369140625"), 1.0L);
    EXPECT_EQ(StrToFloat("1E-4940") > 0, true);  // an extended subnormal
}

class StrToFloatRejects : public StrToFloatTest, public testing::WithParamInterface<std::string> {};

TEST_P(StrToFloatRejects, RaisesConvertErrorQuotingTheText) {
    const std::string& text = GetParam();
    EXPECT_TRUE(RaisesError<EConvertError>([&] { StrToFloat(text); }, InvalidMessage(text)));
}

INSTANTIATE_TEST_SUITE_P(
    Table, StrToFloatRejects,
    testing::Values("2.4", "E1", "1 000", "1,0,5", "1E5000", "1E4999", "1E-5000", "-", "", " ",
                    "+-1", "1E+-1", "INF", "NAN", "nan", "\t1", "1\t", "1e1e1", "0x10", "$10",
                    "36a", "1,5 mm", "- 1", "+", "e", "Küllő", "1" + std::string(4933, '0'),
                    // Digits that alone exceed the extended range, even when scaled down.
                    std::string(4940, '9') + "E-499", "<i>1</i>",
                    // Just above the midpoint 1,18973149535723176505351...E4932
                    // between the largest extended value and 2^16384, though
                    // below the largest binary128 value (1,18973149535723176508...E4932).
                    "1,189731495357231765054E4932",
                    std::string("1\0"
                                "2",
                                3)));

TEST_F(StrToFloatTest, DigitsAsOneNumberWithinRangeAreAccepted) {
    // Many digits after the separator: the whole number is 1, its value tiny.
    EXPECT_EQ(RoundToDouble(StrToFloat("0," + std::string(6000, '0') + "1")), 0.0);
    EXPECT_EQ(RoundToDouble(StrToFloat(std::string(100000, '0') + "2,5")), 2.5);
}

// The mantissa's digits, gathered as one whole number, must fit the extended
// range by themselves, whatever they are (zeros too) and whatever the exponent
// does afterwards. The edge is the whole number that rounds beyond the largest
// extended value: 4933 digits, 1189731...
std::string BelowThreshold() {
    std::string digits = test_support::ExtendedOverflowThreshold();
    --digits.back();  // it ends in an even digit
    return digits;
}

struct MantissaCase {
    const char* name;
    std::string text;
    friend void PrintTo(const MantissaCase& row, std::ostream* os) { *os << row.name; }
};

class MantissaBeyondRange : public StrToFloatTest,
                            public testing::WithParamInterface<MantissaCase> {};

TEST_P(MantissaBeyondRange, IsInvalid) {
    const std::string& text = GetParam().text;
    EXPECT_TRUE(RaisesError<EConvertError>([&] { StrToFloat(text); }, InvalidMessage(text)));
}

const std::string kZeros4932(4932, '0');
const MantissaCase kBeyondRange[] = {
    {"TwoThen4932Zeros", "2," + kZeros4932},
    {"TwoThen4932ZerosAndOne", "2," + kZeros4932 + "1"},
    {"Rim575Then5000Zeros", "575," + std::string(5000, '0')},
    {"WithoutSeparator", "2" + kZeros4932},
    {"ExponentScalesDown", "2," + kZeros4932 + "E-499"},
    {"ExponentScalesUp", "2," + kZeros4932 + "e+5"},
    {"LeadingZerosAndSign", " -0002," + kZeros4932 + " "},
    {"SeparatorAtTheStart", "," + std::string(4933, '9')},
    {"ExactlyTheThreshold", test_support::ExtendedOverflowThreshold()},
    {"ThresholdScaledDown", test_support::ExtendedOverflowThreshold() + "E-499"},
    {"ThresholdAsFraction", "0," + test_support::ExtendedOverflowThreshold()},
    {"OneMoreDigit", BelowThreshold() + "0E-499"},
};

INSTANTIATE_TEST_SUITE_P(Table, MantissaBeyondRange, testing::ValuesIn(kBeyondRange),
                         [](const auto& info) { return std::string(info.param.name); });

struct MantissaValue {
    const char* name;
    std::string text;
    double stored;
    friend void PrintTo(const MantissaValue& row, std::ostream* os) { *os << row.name; }
};

class MantissaWithinRange : public StrToFloatTest,
                            public testing::WithParamInterface<MantissaValue> {};

TEST_P(MantissaWithinRange, IsAccepted) {
    EXPECT_EQ(RoundToDouble(StrToFloat(GetParam().text)), GetParam().stored);
}

const MantissaValue kWithinRange[] = {
    {"OneThen4932Zeros", "1," + kZeros4932, 1},
    {"NineThen4931Zeros", "9," + std::string(4931, '0'), 9},
    {"LeadingZerosDoNotCount", std::string(3000, '0') + "1," + kZeros4932, 1},
    {"ZerosBeforeTheFirstDigit", "0,0002" + std::string(4931, '0'), 0.0002},
    {"JustBelowTheThresholdScaled", BelowThreshold() + "E-4932", 1.1897314953572317},
    {"JustBelowTheThresholdAsFraction", "0," + BelowThreshold(), 0.11897314953572317},
};

INSTANTIATE_TEST_SUITE_P(Table, MantissaWithinRange, testing::ValuesIn(kWithinRange),
                         [](const auto& info) { return std::string(info.param.name); });

// Just below the threshold the number rounds to the largest extended value,
// also where long double is binary128, which holds the threshold
// (2^65 - 1) * 2^16319 itself: the number lies 1 below it, far within half a
// unit in binary128's last place (2^16270), and so rounds onto it first.
TEST_F(StrToFloatTest, MantissaJustBelowTheThresholdIsTheLargestExtended) {
    constexpr long double kNearest = 0x1.fffffffffffffffep+16383L;
    EXPECT_EQ(StrToFloat(BelowThreshold()), kNearest);
    EXPECT_EQ(StrToFloat("-" + BelowThreshold() + "E0"), -kNearest);
}

TEST_F(StrToFloatTest, FollowsTheCurrentSeparator) {
    const test_support::ScopedDecimalSeparator point('.');
    EXPECT_EQ(RoundToDouble(StrToFloat("2.4")), 2.4);
    EXPECT_THROW(StrToFloat("2,4"), EConvertError);
}

TEST_F(StrToFloatTest, IgnoresTheCLibraryLocale) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string saved = previous ? previous : "C";
    for (const char* name : {"de_DE.UTF-8", "hu_HU.UTF-8", "C.UTF-8"}) {
        if (!std::setlocale(LC_ALL, name)) continue;
        EXPECT_EQ(RoundToDouble(StrToFloat("12345678901234567890123,5E-3")), 1.2345678901234568e19)
            << name;
        EXPECT_THROW(StrToFloat("2.4"), EConvertError) << name;
    }
    std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
