// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/rtl/float_to_str.h"

#include <gtest/gtest.h>

#include "tests/support/scoped_decimal_separator.h"

namespace {

struct Formatted {
    long double value;
    const char* text;
    friend void PrintTo(const Formatted& row, std::ostream* os) { *os << row.value; }
};

class FloatToStrTest : public testing::TestWithParam<Formatted> {
  protected:
    test_support::ScopedDecimalSeparator comma_{','};
};

TEST_P(FloatToStrTest, GeneralFormatWith15Digits) {
    EXPECT_EQ(FloatToStr(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FloatToStrTest,
    testing::Values(Formatted{279.8, "279,8"}, Formatted{282, "282"}, Formatted{0.5, "0,5"},
                    Formatted{0, "0"}, Formatted{-0.0L, "0"}, Formatted{2798 * 0.1, "279,8"},
                    Formatted{214748364.7, "214748364,7"}, Formatted{-2.5, "-2,5"},
                    Formatted{0.0001, "0,0001"}, Formatted{0.00001, "1E-5"},
                    Formatted{0.000015, "1,5E-5"}, Formatted{1e20L, "1E20"},
                    Formatted{999999999999999.0L, "999999999999999"}, Formatted{1e15L, "1E15"},
                    Formatted{1.0L / 3, "0,333333333333333"},
                    Formatted{2.0L / 3, "0,666666666666667"}, Formatted{1e-300L, "1E-300"},
                    Formatted{123456789012345678.0L, "1,23456789012346E17"},
                    Formatted{9.9999999999999999L, "10"},
                    // Doubles whose shortest text has more than 15 digits.
                    Formatted{0.1 + 0.2, "0,3"}, Formatted{0.1 + 0.7, "0,8"},
                    Formatted{1.0 / 3, "0,333333333333333"},
                    // Shortest texts ending in a 5 at the 16th digit, below and above the
                    // midpoint of the value itself.
                    Formatted{6954616786449.2354, "6954616786449,24"},
                    Formatted{2701895721841.8252, "2701895721841,83"},
                    Formatted{7.3713030335399493e-311, "7,37130303353995E-311"},
                    // Long doubles that a double cannot hold: beyond its range, and
                    // 1E20 + 499992 (exact in the extended format), just below the
                    // midpoint at the 15th digit, while the nearest double,
                    // 1E20 + 507904, lies above it.
                    Formatted{1.5e4000L, "1,5E4000"}, Formatted{-1e-4000L, "-1E-4000"},
                    Formatted{100000000000000499992.0L, "1E20"}));

TEST(FloatToStr, UsesTheCurrentSeparator) {
    const test_support::ScopedDecimalSeparator point('.');
    EXPECT_EQ(FloatToStr(279.8), "279.8");
}

}  // namespace
