// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "cli/number_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

#include "cli/json_report.h"
#include "tests/support/scoped_decimal_separator.h"

namespace {

TEST(FixedText, RoundsToItsPlacesWithTheSeparator) {
    const test_support::ScopedDecimalSeparator comma(',');
    EXPECT_EQ(cli::FixedText(281.026244, 2), "281,03");
    EXPECT_EQ(cli::FixedText(-2.5, 2), "-2,50");
    EXPECT_EQ(cli::FixedText(0.05, 2), "0,05");
    EXPECT_EQ(cli::FixedText(0.0004, 3), "0,000");
    EXPECT_EQ(cli::FixedText(-0.0004, 3), "0,000");  // no sign on a zero
    EXPECT_EQ(cli::FixedText(1199.6, 0), "1200");
    // 0,125 and 0,375 are exact in binary: ties go to the even digit.
    EXPECT_EQ(cli::FixedText(0.125, 2), "0,12");
    EXPECT_EQ(cli::FixedText(0.375, 2), "0,38");
    EXPECT_EQ(cli::FixedText(999999999999999.9, 1), "999999999999999,9");
    EXPECT_EQ(cli::FixedText(1e15, 1), "1E15");
    EXPECT_EQ(cli::FixedText(std::numeric_limits<double>::infinity(), 1), "INF");
}

// 17 significant digits read back as the same double, whatever the separator.
TEST(JsonNumber, ReadsBackExactly) {
    const test_support::ScopedDecimalSeparator comma(',');
    EXPECT_EQ(cli::JsonNumber(100), "100");
    EXPECT_EQ(cli::JsonNumber(0.5), "0.5");
    EXPECT_EQ(cli::JsonNumber(0.1), "0.10000000000000001");
    EXPECT_EQ(cli::JsonNumber(-1e-5), "-1.0000000000000001e-05");
    EXPECT_EQ(cli::JsonNumber(std::numeric_limits<double>::quiet_NaN()), "null");
    for (const double value : {281.02624403325296, 5e-324, 1.7976931348623157e308, -0.0}) {
        EXPECT_EQ(std::strtod(cli::JsonNumber(value).c_str(), nullptr), value) << value;
    }
}

TEST(JsonString, EscapesAndKeepsItValid) {
    EXPECT_EQ(cli::JsonString("279,8"), "\"279,8\"");
    EXPECT_EQ(cli::JsonString("a\"b\\c"), "\"a\\\"b\\\\c\"");
    EXPECT_EQ(cli::JsonString("tab\there\nnew\x7f"), "\"tab\\u0009here\\u000anew\\u007f\"");
    EXPECT_EQ(cli::JsonString("kerék \xE2\x80\x94 \xF0\x9F\x9A\xB2"),
              "\"kerék \xE2\x80\x94 \xF0\x9F\x9A\xB2\"");
    // A lone byte, a cut sequence, an overlong form, a surrogate: each byte U+FFFD.
    EXPECT_EQ(cli::JsonString("\xE9t\xE2\x80"), "\"\\ufffdt\\ufffd\\ufffd\"");
    EXPECT_EQ(cli::JsonString("\xC0\xAF"), "\"\\ufffd\\ufffd\"");
    EXPECT_EQ(cli::JsonString("\xED\xA0\x80"), "\"\\ufffd\\ufffd\\ufffd\"");
}

}  // namespace
