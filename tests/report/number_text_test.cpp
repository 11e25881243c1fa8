// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "report/number_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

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
        // A negative round number: whether it is subnormal is asked of its
        // magnitude, else it would be "-1e+02".
        {-100, "-100"},
        {0.5, "0.5"},
        {0.1, "0.1"},
        {-1e-5, "-1e-05"},
        {120 * 9.80665, "1176.798"},
        {std::nextafter(120.0, 200.0), "120.00000000000001"},  // 17 digits
        {0.1 + 0.2, "0.30000000000000004"},
        {1.0 / 3, "0.3333333333333333"},  // 16 digits
        {1e15, "1e+15"},
        {123456789012345680, "1.2345678901234568e+17"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},  // 16 digits overflow
        // A power of two, whose double below is nearer than the one above: its
        // shortest digits, 5.960464477539063e-08, lie above it, and the nearest
        // 16 digits below it do not read back, so 17 digits.
        {std::ldexp(1.0, -24), "5.9604644775390625e-08"},
        {5e-324, "5e-324"},  // a subnormal has fewer digits than 15
        {-0.0, "-0"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
        {-std::numeric_limits<double>::infinity(), "null"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(report::ShortestNumber(value), text) << text;
}

// A double of the given bits, and back (Emscripten's libc++ has no std::bit_cast).
double FromBits(uint64_t bits) {
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

uint64_t BitsOf(double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The double nearest to a number's text. C's strtod reads so with glibc and
// musl; MinGW-w64's own (gdtoa's) reads some texts just below a power of two,
// nearer to the double below it, as the power of two (3.839223843572815e-239
// as 2^-792), and libstdc++'s std::from_chars is correct there.
double ReadBack(const char* text) {
#if defined(__MINGW32__)
    double value = 0;
    std::from_chars(text, text + std::strlen(text), value);
    return value;
#else
    return std::strtod(text, nullptr);
#endif
}

// ShortestNumber as it was before {fmt}, and so the bytes that it must keep
// writing: the fewest of 15, 16 and 17 digits that read back as the same
// double, from 1 digit for a subnormal. (On Windows it read back with
// MinGW-w64's strtod, and so wrote other bytes than on Linux for some powers
// of two and the doubles below them; now it writes Linux's bytes.)
std::string ReferenceNumber(double value) {
    if (!std::isfinite(value)) return "null";
    const int fewest = std::fabs(value) < std::numeric_limits<double>::min() ? 1 : 15;
    char text[32];
    for (int digits = fewest;; ++digits) {
        const int length = std::snprintf(text, sizeof text, "%.*g", digits, value);
        if (digits == 17 || ReadBack(text) == value) {
            return std::string(text, static_cast<std::size_t>(length));
        }
    }
}

// 100,000 doubles, the same on every system (std::mt19937_64 is the same
// sequence everywhere, and no distribution of the library is used), either
// sign: every power of two and its two neighbours on each side, where the
// double below is nearer than the one above; exact halves between two
// decimals of 16 and of 17 digits, where the rounding goes to the even one;
// round decimals of up to 15 digits; and random bits, a quarter of them
// subnormal and their significands of every length, the rest of every
// exponent.
std::vector<double> ComparedDoubles(uint64_t seed) {
    constexpr std::size_t kCount = 100000;
    std::mt19937_64 random(seed);
    std::vector<double> values;
    const auto add = [&values](double value) {
        values.push_back(value);
        values.push_back(-value);
    };
    for (int power = std::numeric_limits<double>::min_exponent - 53;
         power < std::numeric_limits<double>::max_exponent; ++power) {
        const double value = std::ldexp(1.0, power);
        add(value);
        add(std::nextafter(value, 0.0));
        add(std::nextafter(std::nextafter(value, 0.0), 0.0));
        add(std::nextafter(value, HUGE_VAL));
        add(std::nextafter(std::nextafter(value, HUGE_VAL), HUGE_VAL));
    }
    // 8 + n / 2^16 has 17 digits, the last a 5, and both decimals of 16
    // digits beside it read back; 8 + n / 2^17 the same with 18 and 17.
    for (int odd = 1; odd < 2000; odd += 2) {
        add(8 + std::ldexp(odd, -16));
        add(8 + std::ldexp(odd, -17));
    }
    for (const double value :
         {100.0, 120.0, 0.1, 1e15, 1e16, 1e-5, 123456789012345680.0,
          std::numeric_limits<double>::min(), std::numeric_limits<double>::max(), 0.0}) {
        add(value);
    }
    for (int i = 0; i < 5000; ++i) {
        // Up to 15 digits, times a power of ten from 10^-30 to 10^30. (One
        // draw a statement: the order of two in one expression is the
        // compiler's.)
        const int bitCount = 1 + static_cast<int>(random() % 49);
        const uint64_t digits = random() % (uint64_t{1} << bitCount);
        const int exponent = static_cast<int>(random() % 61) - 30;
        const std::string text = std::to_string(digits) + "e" + std::to_string(exponent);
        add(std::strtod(text.c_str(), nullptr));
    }
    while (values.size() < kCount) {
        uint64_t bits = random();
        if (values.size() % 4 == 0) {
            // Subnormal: no exponent bits, a significand of 1 to 52 bits.
            const int shift = 12 + static_cast<int>(random() % 52);
            bits = (bits & (uint64_t{1} << 63)) | (random() >> shift);
        }
        const double value = FromBits(bits);
        if (std::isfinite(value)) values.push_back(value);
    }
    return values;
}

// The same bytes as before {fmt}, for doubles of every kind, and the same
// double read back.
TEST(ShortestNumber, WritesWhatTheFewestOf15To17DigitsWrote) {
    constexpr uint64_t kSeed = 20261217;
    const std::vector<double> values = ComparedDoubles(kSeed);
    ASSERT_EQ(values.size(), 100000u);
    int subnormals = 0;
    for (const double value : values) {
        if (value != 0 && std::fabs(value) < std::numeric_limits<double>::min()) ++subnormals;
        const std::string text = report::ShortestNumber(value);
        ASSERT_EQ(text, ReferenceNumber(value))
            << "for " << BitsOf(value) << " (bits), seed " << kSeed;
        ASSERT_EQ(ReadBack(text.c_str()), value) << text << ", seed " << kSeed;
    }
    EXPECT_GT(subnormals, 10000);
}

}  // namespace
