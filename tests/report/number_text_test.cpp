// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "report/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <version>

#include "tests/support/scoped_decimal_separator.h"

namespace {

TEST(FixedText, RoundsToItsPlacesWithTheSeparator) {
    // The separator given, not the process's.
    const test_support::ScopedDecimalSeparator dot('.');
    EXPECT_EQ(report::FixedText(281.026244, 2, ','), "281,03");
    EXPECT_EQ(report::FixedText(-2.5, 2, ','), "-2,50");
    EXPECT_EQ(report::FixedText(0.05, 2, ','), "0,05");
    EXPECT_EQ(report::FixedText(0.0004, 3, ','), "0,000");
    EXPECT_EQ(report::FixedText(-0.0004, 3, ','), "0,000");  // no sign on a zero
    EXPECT_EQ(report::FixedText(1199.6, 0, ','), "1200");
    // 0,125 and 0,375 are exact in binary: ties go to the even digit.
    EXPECT_EQ(report::FixedText(0.125, 2, ','), "0,12");
    EXPECT_EQ(report::FixedText(0.375, 2, ','), "0,38");
    EXPECT_EQ(report::FixedText(999999999999999.9, 1, ','), "999999999999999,9");
    EXPECT_EQ(report::FixedText(1e15, 1, ','), "1E15");
    EXPECT_EQ(report::FixedText(std::numeric_limits<double>::infinity(), 1, ','), "INF");
    EXPECT_EQ(report::FixedText(1e20, 1, ','), "1E20");
    EXPECT_EQ(report::FixedText(1.5e20, 1, ','), "1,5E20");
}

// The fewest digits that read back as the same double, in C's %g notation,
// whatever the separator.
TEST(ShortestNumber, IsTheShortestTextOfTheDouble) {
    const test_support::ScopedDecimalSeparator comma(',');
    const std::pair<double, const char*> cases[] = {
        {100, "100"},
        {0.5, "0.5"},
        {0.1, "0.1"},
        {-1e-5, "-1e-05"},
        {120 * 9.80665, "1176.798"},
        {std::nextafter(120.0, 200.0), "120.00000000000001"},  // 17 digits
        {0.1 + 0.2, "0.30000000000000004"},
        {1.0 / 3, "0.3333333333333333"},  // 16 digits
        {1e15, "1e+15"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},  // 16 digits overflow
        {5e-324, "5e-324"},  // a subnormal has fewer digits than 15
        {-0.0, "-0"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
        {-std::numeric_limits<double>::infinity(), "null"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(report::ShortestNumber(value), text) << text;
}

// Against the standard library's shortest form where it has one (not in
// Emscripten's libc++): the same digits, and the same double read back, for
// doubles of every kind from random bits.
TEST(ShortestNumber, HasTheDigitsOfTheShortestForm) {
#if defined(__cpp_lib_to_chars)
    constexpr uint64_t kSeed = 20261217;
    std::mt19937_64 random(kSeed);
    const auto digitsOf = [](std::string_view text) {
        std::string digits;
        for (char c : text.substr(0, text.find_first_of("eE"))) {
            if (c >= '0' && c <= '9' && (c != '0' || !digits.empty())) digits += c;
        }
        return digits.substr(0, digits.find_last_not_of('0') + 1);
    };
    for (int i = 0; i < 100000; ++i) {
        const double value = std::bit_cast<double>(random());
        if (!std::isfinite(value)) continue;
        char shortest[32];
        const auto end = std::to_chars(shortest, shortest + sizeof shortest, value,
                                       std::chars_format::scientific)
                             .ptr;
        const std::string json = report::ShortestNumber(value);
        ASSERT_EQ(std::strtod(json.c_str(), nullptr), value) << json << ", seed " << kSeed;
        ASSERT_EQ(digitsOf(json), digitsOf({shortest, end}))
            << json << " against " << std::string_view(shortest, end) << ", seed " << kSeed;
    }
#else
    GTEST_SKIP() << "no std::to_chars for double here";
#endif
}

}  // namespace
