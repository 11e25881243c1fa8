// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/rtl/str_to_int.h"

#include <gtest/gtest.h>

#include "platform/rtl/exceptions.h"
#include "tests/support/raises_error.h"

namespace {

// Checks StrToInt with two tables, one of texts with the value they give and one of texts that
// must raise EConvertError. This helper builds the expected message, which quotes the text
// unchanged, so the rejecting tests compare the whole message and not just the class. A separate
// test covers a text with a NUL inside, which the table of C strings cannot hold.
std::string InvalidMessage(const std::string& text) {
    return "'" + text + "' is not a valid integer value";
}

struct Accepted {
    const char* text;
    int32_t value;
    friend void PrintTo(const Accepted& row, std::ostream* os) { *os << row.text; }
};

class StrToIntAccepts : public testing::TestWithParam<Accepted> {};

TEST_P(StrToIntAccepts, GivesValue) { EXPECT_EQ(StrToInt(GetParam().text), GetParam().value); }

// Hexadecimal digits fill a 32-bit pattern that is then read as signed: $FFFFFFFF is -1, so
// -$FFFFFFFF is 1, and $80000000 is INT32_MIN, whose negation in 32 bits is itself. Leading zeros
// do not count towards the length, so $000000000000ff is still 255.
INSTANTIATE_TEST_SUITE_P(
    Table, StrToIntAccepts,
    testing::Values(Accepted{"36", 36}, Accepted{"  36", 36}, Accepted{"+36", 36},
                    Accepted{"036", 36}, Accepted{"$24", 36}, Accepted{"x24", 36},
                    Accepted{"X24", 36}, Accepted{"0x24", 36}, Accepted{"0X24", 36},
                    Accepted{"-$10", -16}, Accepted{"-0", 0}, Accepted{"2147483647", 2147483647},
                    Accepted{"-2147483648", INT32_MIN}, Accepted{"$FFFFFFFF", -1},
                    Accepted{"$80000000", INT32_MIN}, Accepted{"-$FFFFFFFF", 1},
                    Accepted{"-$80000000", INT32_MIN}, Accepted{"$000000000000ff", 255},
                    Accepted{"$aBcD", 0xABCD}, Accepted{"00000000000000000000036", 36},
                    Accepted{"-x1", -1}));

class StrToIntRejects : public testing::TestWithParam<const char*> {};

// The message quotes the whole text, blanks and any other bytes included.
TEST_P(StrToIntRejects, RaisesConvertErrorQuotingTheText) {
    const std::string text = GetParam();
    EXPECT_TRUE(
        test_support::RaisesError<EConvertError>([&] { StrToInt(text); }, InvalidMessage(text)));
}

// Decimal texts are held to the signed range, so 2147483648 fails although the same value as
// $80000000 passes; $100000000 needs 33 bits. Blanks are allowed in front but not behind or after
// a sign, and a prefix needs at least one digit.
INSTANTIATE_TEST_SUITE_P(Table, StrToIntRejects,
                         testing::Values("2147483648", "+2147483648", "-2147483649",
                                         "99999999999999999999", "$100000000", "36 ", "- 36",
                                         "+-36", "--36", "3,6", "3e1", "12,5", "$", "0x", "x", "-",
                                         "", " ", "\t36", "36\t", "0x$1", "$G", "00x24", "36a",
                                         "Küllő", "<b>36</b>"));

TEST(StrToInt, TextWithEmbeddedNulIsInvalidAndQuotedWhole) {
    // The length is given because a string built from a plain C string would end at the NUL. The
    // literal is split because "\06" would be read as one octal escape.
    const std::string text(
        "3\0"
        "6",
        3);
    EXPECT_TRUE(
        test_support::RaisesError<EConvertError>([&] { StrToInt(text); }, InvalidMessage(text)));
}

}  // namespace
