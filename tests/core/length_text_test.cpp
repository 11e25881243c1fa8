// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// WriteLengthText must give what the general format gives the double nearest
// to tenths * 0.1, for every count of tenths that fits 32 bits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "core/spoke_lengths.h"
#include "tests/support/general_length_text.h"
#include "tests/support/scoped_decimal_separator.h"

namespace {

class LengthText : public testing::Test {
  protected:
    test_support::ScopedDecimalSeparator comma_{','};
};

std::string Written(int32_t tenths) {
    char text[16];
    return std::string(text, core::WriteLengthText(tenths, DecimalSeparator, text));
}

using test_support::GeneralLengthText;

TEST_F(LengthText, ExamplesOfTheResultText) {
    EXPECT_EQ(Written(2798), "279,8");
    EXPECT_EQ(Written(2820), "282");
    EXPECT_EQ(Written(5), "0,5");
    EXPECT_EQ(Written(0), "0");
    EXPECT_EQ(Written(10), "1");
    EXPECT_EQ(Written(2147483647), "214748364,7");
    const test_support::ScopedDecimalSeparator point('.');
    EXPECT_EQ(Written(2798), "279.8");
}

TEST_F(LengthText, SameAsTheGeneralFormat) {
    // Every count up to a kilometre of spoke.
    for (int32_t k = 0; k < 10000000; ++k) ASSERT_EQ(Written(k), GeneralLengthText(k)) << k;
    // Around every power of ten, where the digit count changes.
    for (int64_t power = 10; power <= 1000000000; power *= 10) {
        for (int64_t k = std::max<int64_t>(0, power - 1000); k <= power + 1000; ++k) {
            ASSERT_EQ(Written(static_cast<int32_t>(k)), GeneralLengthText(static_cast<int32_t>(k)))
                << k;
        }
    }
    // The top of the range.
    for (int32_t k = 2147483647; k > 2147483647 - 100000; --k) {
        ASSERT_EQ(Written(k), GeneralLengthText(k)) << k;
    }
    constexpr unsigned kSeed = 2798;
    std::printf("random counts from seed %u\n", kSeed);
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<int32_t> anyCount(0, 2147483647);
    for (int i = 0; i < 1000000; ++i) {
        const int32_t k = anyCount(random);
        ASSERT_EQ(Written(k), GeneralLengthText(k)) << "seed " << kSeed << ": " << k;
    }
}

}  // namespace
