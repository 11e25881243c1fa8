// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "core/read_member.h"

#include <gtest/gtest.h>

#include "platform/rtl/exceptions.h"
#include "tests/support/raises_error.h"
#include "tests/support/scoped_decimal_separator.h"

namespace {

using core::Member;
using core::WheelParameters;

class ReadMemberTest : public testing::Test {
  protected:
    test_support::ScopedDecimalSeparator comma_{','};
    WheelParameters wheel;
};

TEST_F(ReadMemberTest, DefaultTextsGiveTheDefaultWheel) {
    core::ReadWheel(wheel, core::DefaultText);
    EXPECT_EQ(wheel.Erd, 575);
    EXPECT_EQ(wheel.SpokeCount, 36);
    EXPECT_EQ(wheel.FlangeDistLeft, 36);
    EXPECT_EQ(wheel.FlangeDistRight, 36);
    EXPECT_EQ(wheel.HoleCircleLeft, 37);
    EXPECT_EQ(wheel.HoleCircleRight, 37);
    EXPECT_EQ(wheel.SpokeHole, 2.4);
    EXPECT_EQ(wheel.CrossesLeft, 3);
    EXPECT_EQ(wheel.CrossesRight, 3);
    EXPECT_EQ(wheel.NippleLeft, 12);
    EXPECT_EQ(wheel.NippleRight, 12);
}

TEST_F(ReadMemberTest, EachTextReachesOnlyItsOwnMember) {
    core::ReadMember(wheel, Member::FlangeDistRight, "20,5");
    core::ReadMember(wheel, Member::CrossesRight, "-$10");
    core::ReadMember(wheel, Member::NippleRight, "14");
    WheelParameters expected;
    expected.FlangeDistRight = 20.5;
    expected.CrossesRight = -16;
    expected.NippleRight = 14;
    EXPECT_EQ(wheel, expected);
}

TEST_F(ReadMemberTest, AbsurdValuesAreStoredWithoutRangeCheck) {
    core::ReadMember(wheel, Member::SpokeCount, "-36");
    core::ReadMember(wheel, Member::HoleCircleLeft, "-37");
    core::ReadMember(wheel, Member::Erd, "0");
    EXPECT_EQ(wheel.SpokeCount, -36);
    EXPECT_EQ(wheel.HoleCircleLeft, -37);
    EXPECT_EQ(wheel.Erd, 0);
}

struct Failure {
    Member member;
    const char* text;
    const char* message;
    friend void PrintTo(const Failure& row, std::ostream* os) { *os << row.text; }
};

class ReadMemberFailure : public ReadMemberTest, public testing::WithParamInterface<Failure> {};

// A failed read raises with its message and leaves the member as it was.
TEST_P(ReadMemberFailure, KeepsThePreviousValue) {
    core::ReadWheel(wheel, core::DefaultText);
    const WheelParameters before = wheel;
    EXPECT_TRUE(test_support::RaisesError<Exception>(
        [&] { core::ReadMember(wheel, GetParam().member, GetParam().text); }, GetParam().message));
    EXPECT_EQ(wheel, before);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReadMemberFailure,
    testing::Values(
        Failure{Member::NippleLeft, "12,5", "'12,5' is not a valid integer value"},
        Failure{Member::Erd, "1E400", "Floating point overflow"},
        Failure{Member::FlangeDistLeft, "36a", "'36a' is not a valid floating point value"},
        Failure{Member::SpokeCount, "36 ", "'36 ' is not a valid integer value"},
        Failure{Member::CrossesRight, "3,0", "'3,0' is not a valid integer value"},
        Failure{Member::SpokeHole, "2.4", "'2.4' is not a valid floating point value"},
        Failure{Member::HoleCircleRight, "", "'' is not a valid floating point value"}));

// The whole-number members are exactly those whose texts refuse a fraction,
// so a front end that offers digits alone for them offers what they take.
TEST_F(ReadMemberTest, WholeNumbersAreTheMembersThatRefuseAFraction) {
    for (Member member : core::kReadingOrder) {
        bool refused = false;
        try {
            core::ReadMember(wheel, member, "1,5");
        } catch (const EConvertError&) {
            refused = true;
        }
        EXPECT_EQ(refused, core::IsWholeNumber(member)) << static_cast<int>(member);
    }
}

}  // namespace
