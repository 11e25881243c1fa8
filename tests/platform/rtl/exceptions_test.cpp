// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/rtl/exceptions.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

namespace {

// Checks three things about the error classes: the text ReportText makes from a message, the
// messages and base classes of the ready-made errors, and the Exception that WithCurrentError
// hands over for whatever was thrown. The ReportText cases are rows of a table, each run by the
// one parameterized test below it. The tests of WithCurrentError throw inside a helper and look at
// what arrives in the callback.
struct Report {
    const char* message;
    const char* shown;
    friend void PrintTo(const Report& row, std::ostream* os) { *os << row.message; }
};

class ReportTextTest : public testing::TestWithParam<Report> {};

// A full stop follows a last character greater than the full stop itself.
TEST_P(ReportTextTest, AppendsFullStopAfterGreaterCharacter) {
    EXPECT_EQ(ReportText(GetParam().message), GetParam().shown);
}

// The full stop has code 46. Slash (47) and colon (58) lie above it and get one; hyphen (45),
// comma (44) and blank (32) lie below and do not. "Küllő" ends in the UTF-8 byte 0x91, which is
// 145 unsigned but negative as a signed char, so a signed comparison would leave the stop out.
INSTANTIATE_TEST_SUITE_P(
    Table, ReportTextTest,
    testing::Values(Report{"Floating point division by zero", "Floating point division by zero."},
                    Report{"'36a' is not a valid floating point value",
                           "'36a' is not a valid floating point value."},
                    Report{"Ends in a digit 7", "Ends in a digit 7."}, Report{"Done.", "Done."},
                    Report{"", ""}, Report{"Trailing blank ", "Trailing blank "},
                    Report{"Bang!", "Bang!"}, Report{"Quote'", "Quote'"},
                    Report{"Paren)", "Paren)"}, Report{"Comma,", "Comma,"},
                    Report{"Hyphen-", "Hyphen-"}, Report{"Slash/", "Slash/."},
                    Report{"Colon:", "Colon:."}, Report{"Küllő", "Küllő."}));

TEST(Exceptions, FloatingPointErrorsCarryTheirMessagesAndFamily) {
    // Binding the temporary to a const reference keeps it alive until the test ends, so the
    // dynamic_cast further down still has an object to inspect.
    const EMathError& zero = EZeroDivide();
    EXPECT_EQ(zero.Message(), "Floating point division by zero");
    EXPECT_EQ(EInvalidOp().Message(), "Invalid floating point operation");
    EXPECT_EQ(EOverflow().Message(), "Floating point overflow");
    EXPECT_EQ(EUnderflow().Message(), "Floating point underflow");
    EXPECT_EQ(EOutOfMemory().Message(), "Out of memory");
    EXPECT_NE(dynamic_cast<const EExternal*>(&zero), nullptr);
    EXPECT_STREQ(EOverflow().what(), "Floating point overflow");
}

// Whatever is thrown, the report gets one of the error classes with a message.
TEST(WithCurrentError, HandsOverEveryKindOfErrorAsAnException) {
    const auto reported = [](auto thrown) {
        std::string message;
        bool zeroDivide = false;
        try {
            throw thrown;
        } catch (...) {
            // The call has to stand inside the handler, because an exception is current only while
            // it is being handled. Message and class are copied out within the callback, so
            // nothing refers to the error afterwards.
            WithCurrentError([&](const Exception& error) {
                message = error.Message();
                zeroDivide = dynamic_cast<const EZeroDivide*>(&error) != nullptr;
            });
        }
        return std::make_pair(message, zeroDivide);
    };
    EXPECT_EQ(reported(EZeroDivide()),
              std::make_pair(std::string("Floating point division by zero"), true));
    EXPECT_EQ(reported(EConvertError("'x' is not a valid integer value")).first,
              "'x' is not a valid integer value");
    EXPECT_EQ(reported(std::bad_alloc()).first, "Out of memory");
    EXPECT_EQ(reported(std::runtime_error("disk on fire")).first, "disk on fire");
    // An int carries no text and has no base class to ask for one, so a fixed message stands in.
    EXPECT_EQ(reported(42).first, "Unknown error");
}

}  // namespace
