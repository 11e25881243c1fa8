// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "core/wheel_geometry.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "core/read_member.h"
#include "core/spoke_lengths.h"
#include "core/spoke_stretch.h"
#include "platform/rtl/exceptions.h"
#include "tests/support/dished_rear_wheel.h"
#include "tests/support/raises_error.h"
#include "tests/support/scoped_decimal_separator.h"

namespace {

using core::Member;
using Inputs = std::vector<std::pair<Member, const char*>>;

// The expected values below are worked by hand from the geometry with the
// turn angle a = c * 360 deg / (n / 2): R = ERD / 2, r = d / 2,
// x = r sin a, y = R - r cos a, D = sqrt(x^2 + y^2 + W^2), bracing angle
// asin(W / D), rim angle atan(x / y), tension of a side T ~ D / W. The
// calculator's constant for a full turn is 1.07e-7 short of 2 pi, which moves
// D by less than 3e-7 mm and the angles by less than 1e-6 deg.
constexpr double kMillimetres = 1e-6;
constexpr double kDegrees = 1e-6;
constexpr double kPercent = 1e-6;

core::WheelParameters Wheel(const Inputs& inputs) {
    const test_support::ScopedDecimalSeparator comma(',');
    core::WheelParameters wheel;
    core::ReadWheel(wheel, core::DefaultText);
    for (const auto& [member, text] : inputs) core::ReadMember(wheel, member, text);
    return wheel;
}

struct ExpectedSide {
    double distance;
    double bracingAngle;
    double rimAngle;
    bool fits;
    std::optional<double> tensionPercent;
};

struct Example {
    const char* name;
    Inputs inputs;
    double rimOffset;
    ExpectedSide left;
    ExpectedSide right;
    friend void PrintTo(const Example& row, std::ostream* os) { *os << row.name; }
};

class WheelGeometryExamples : public testing::TestWithParam<Example> {};

void ExpectSide(const core::SideGeometry& side, const ExpectedSide& expected) {
    EXPECT_NEAR(side.distance, expected.distance, kMillimetres);
    EXPECT_NEAR(side.bracingAngle, expected.bracingAngle, kDegrees);
    EXPECT_NEAR(side.rimAngle, expected.rimAngle, kDegrees);
    EXPECT_EQ(side.crossingsFit, expected.fits);
    ASSERT_EQ(side.tensionRatio.has_value(), expected.tensionPercent.has_value());
    if (expected.tensionPercent) {
        EXPECT_NEAR(*side.tensionRatio * 100, *expected.tensionPercent, kPercent);
    }
}

TEST_P(WheelGeometryExamples, MatchTheHandCalculation) {
    const core::WheelParameters wheel =
        core::OffsetRim(Wheel(GetParam().inputs), GetParam().rimOffset);
    const core::WheelGeometry geometry = core::CalculateGeometry(wheel);
    {
        SCOPED_TRACE("left");
        ExpectSide(geometry.left, GetParam().left);
    }
    {
        SCOPED_TRACE("right");
        ExpectSide(geometry.right, GetParam().right);
    }
}

const Example kExamples[] = {
    // a = 3 * 360 / 18 = 60 deg; x = 18,5 sin 60 = 16,021470, y = 287,5 - 9,25 = 278,25;
    // D^2 = 256,6875 + 77423,0625 + 1296 = 78975,75, D = 281,026244;
    // asin(36 / 281,026244) = 7,359923 deg; atan(16,021470 / 278,25) = 3,295418 deg.
    {"DefaultWheel",
     {},
     0,
     {281.026244326, 7.359922967, 3.295418353, true, 100},
     {281.026244326, 7.359922967, 3.295418353, true, 100}},
    // A dished rear wheel: a = 3 * 360 / 16 = 67,5 deg, r = 29, R = 301,5;
    // x = 29 sin 67,5 = 26,792506, y = 301,5 - 29 cos 67,5 = 290,402180;
    // x^2 + y^2 = 85051,264; D left = sqrt(85051,264 + 35^2) = 293,728216,
    // D right = sqrt(85051,264 + 20^2) = 292,320483; asin(35 / 293,728216) =
    // 6,843498 deg, asin(20 / 292,320483) = 3,923131 deg; atan(x / y) = 5,271187 deg.
    // The right side is the tighter: left = (20 / 292,320483) / (35 / 293,728216)
    // = 0,068418 / 0,119158 = 57,418041 %.
    {"DishedRearWheel",
     test_support::kDishedRearWheel,
     0,
     {293.728215904, 6.843497757, 5.271186713, true, 57.418040995},
     {292.320483063, 3.923130797, 5.271186713, true, 100}},
    // Radial: a = 0, x = 0, y = 287,5 - 18,5 = 269; D = sqrt(269^2 + 36^2) =
    // sqrt(73657) = 271,398231; asin(36 / 271,398231) = 7,622545 deg; rim angle 0.
    {"Radial",
     {{Member::CrossesLeft, "0"}, {Member::CrossesRight, "0"}},
     0,
     {271.398231387, 7.622544890, 0, true, 100},
     {271.398231387, 7.622544890, 0, true, 100}},
    // Five crossings on 36 spokes: a = 100 deg, R cos a = 287,5 * -0,173648 =
    // -49,924 < r = 18,5: the spoke runs back across the flange. x = 18,5 sin 100
    // = 18,218943, y = 287,5 + 18,5 * 0,173648 = 290,712493, D = 293,499033.
    // The left is the tighter: right = (36 / 293,499033) / (36 / 281,026244) = 95,750313 %.
    {"FiveCrossingsDoNotFit",
     {{Member::CrossesLeft, "5"}},
     0,
     {293.499033201, 7.045527396, 3.586035006, false, 100},
     {281.026244326, 7.359922967, 3.295418353, true, 95.750313472}},
    // Four crossings on 32 spokes: a = 90 deg, R cos a = 0 < r (just over 0 with
    // the calculator's constant, by about 1e-5 mm). x = 18,5, y = 287,5, D =
    // sqrt(342,25 + 82656,25 + 1296) = 290,335151.
    {"FourCrossingsOnThirtyTwoDoNotFit",
     {{Member::SpokeCount, "32"}, {Member::CrossesLeft, "4"}, {Member::CrossesRight, "4"}},
     0,
     {290.335151162, 7.122700720, 3.681782805, false, 100},
     {290.335151162, 7.122700720, 3.681782805, false, 100}},
    // The rim's holes 2 mm toward the left flange: W 34 / 38. D^2 = 77679,75 +
    // 34^2 = 78835,75, D = 280,777047; right 77679,75 + 38^2 = 79123,75, D =
    // 281,289442. The left side is the tighter: right = (34 / 280,777047) /
    // (38 / 281,289442) = 0,121093 / 0,135092 = 89,636966 %.
    {"RimOffset",
     {},
     2,
     {280.777046783, 6.955159163, 3.295418353, true, 100},
     {281.289441679, 7.763949444, 3.295418353, true, 89.636966287}},
    // No bracing on the right, D = sqrt(77679,75) = 278,710872: no tension
    // balance for either side.
    {"RightFlangeOnTheCentrePlane",
     {{Member::FlangeDistRight, "0"}},
     0,
     {281.026244326, 7.359922967, 3.295418353, true, std::nullopt},
     {278.710871693, 0, 3.295418353, true, std::nullopt}},
};

INSTANTIATE_TEST_SUITE_P(Table, WheelGeometryExamples, testing::ValuesIn(kExamples),
                         [](const auto& info) { return std::string(info.param.name); });

// The offset enters the lengths: W 34 gives 280,777047 - 1,2 = 279,577 mm,
// cut to 279,5; W 38 gives 281,289442 - 1,2 = 280,089, cut to 280.
TEST(OffsetRim, MovesTheFlangeDistancesIntoTheLengths) {
    core::LacingMemory memory;
    const core::LengthTenths tenths =
        core::CalculateLengthTenths(core::OffsetRim(Wheel({}), 2), memory);
    EXPECT_EQ(tenths.left, 2795);
    EXPECT_EQ(tenths.right, 2800);
}

TEST(OffsetRim, OfZeroChangesNoBit) {
    const core::WheelParameters wheel =
        Wheel({{Member::FlangeDistLeft, "-0"}, {Member::FlangeDistRight, "17,3"}});
    EXPECT_EQ(core::OffsetRim(wheel, 0), wheel);
}

TEST(OffsetRim, BeyondTheDoubleRangeOverflows) {
    EXPECT_TRUE(test_support::RaisesError<EOverflow>(
        [] {
            core::OffsetRim(Wheel({{Member::FlangeDistLeft, "-1E308"}}), 1e308);
        },
        "Floating point overflow"));
}

TEST(CalculateGeometry, RaisesWhatTheLengthsRaise) {
    EXPECT_TRUE(test_support::RaisesError<EZeroDivide>(
        [] {
            core::CalculateGeometry(Wheel({{Member::SpokeCount, "1"}}));
        },
        "Floating point division by zero"));
    EXPECT_TRUE(test_support::RaisesError<EInvalidOp>(
        [] {
            core::CalculateGeometry(Wheel({{Member::SpokeCount, "0"}, {Member::CrossesLeft, "0"}}));
        },
        "Invalid floating point operation"));
}

// dL = T L / (E A): 1200 N * 279,8 mm / (193000 N/mm^2 * pi mm^2) = 0,553760 mm;
// 1000 N on a 300 mm spoke of 1,8 mm at 210 GPa: 300000 / (210000 * 2,544690)
// = 0,561393 mm.
TEST(Stretch, IsTensionTimesLengthOverModulusTimesArea) {
    EXPECT_NEAR(core::Stretch(1200, 279.8, 2, 193), 0.553760246, 1e-9);
    EXPECT_NEAR(core::Stretch(1000, 300, 1.8, 210), 0.561393097, 1e-9);
}

}  // namespace
