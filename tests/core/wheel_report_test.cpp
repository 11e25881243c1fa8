// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "core/wheel_report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/wheel_parameters.h"
#include "platform/rtl/exceptions.h"
#include "tests/support/asymmetric_wheel.h"
#include "tests/support/dished_rear_wheel.h"
#include "tests/support/raises_error.h"
#include "tests/support/scoped_decimal_separator.h"
#include "tests/support/wheel_texts.h"

namespace {

using core::Member;
using core::Side;
using core::WarningKind;
using Inputs = std::vector<std::pair<Member, const char*>>;

core::WheelReport Report(const Inputs& inputs, const core::ReportOptions& options = {}) {
    const test_support::ScopedDecimalSeparator comma(',');
    return core::ReportWheel(test_support::WheelTextsOf(inputs), options);
}

core::ReportOptions AsymmetricOptions() {
    return {core::Tension{test_support::kAsymmetricTensionKgf, core::Tension::Unit::Kgf},
            test_support::kAsymmetricGauge, test_support::kAsymmetricModulus,
            test_support::kAsymmetricRimOffset};
}

constexpr double kClose = 1e-5;  // mm, degrees, %, N, kgf

void ExpectSide(const core::SideReport& side, const test_support::AsymmetricSide& expected) {
    EXPECT_EQ(side.length, expected.length);
    EXPECT_NEAR(side.geometry.distance, expected.distance, kClose);
    EXPECT_NEAR(side.geometry.bracingAngle, expected.bracingAngle, kClose);
    EXPECT_NEAR(side.geometry.rimAngle, expected.rimAngle, kClose);
    ASSERT_TRUE(side.tensionPercent && side.tension && side.tensionKgf && side.stretch);
    EXPECT_NEAR(*side.tensionPercent, expected.tensionPercent, kClose);
    EXPECT_NEAR(*side.tension, expected.tensionN, kClose);
    EXPECT_NEAR(*side.tensionKgf, expected.tensionKgf, kClose);
    EXPECT_NEAR(*side.stretch, expected.stretch, kClose);
}

TEST(ReportWheel, GivesEachSideItsOwnQuantities) {
    const core::WheelReport report = Report(test_support::kAsymmetricWheel, AsymmetricOptions());
    EXPECT_EQ(report.wheel.FlangeDistLeft, 35);  // as read, before the rim offset
    EXPECT_EQ(report.left.lengthTenths, 2923);
    EXPECT_EQ(report.right.lengthTenths, 2836);
    {
        SCOPED_TRACE("left");
        ExpectSide(report.left, test_support::kAsymmetricLeft);
    }
    {
        SCOPED_TRACE("right");
        ExpectSide(report.right, test_support::kAsymmetricRight);
    }
    EXPECT_EQ(report.warnings, std::vector<core::Warning>{});
}

// Without a tension the balance alone; without a balance no tension either.
TEST(ReportWheel, GivesTensionsOnlyWithATensionAndABalance) {
    const core::WheelReport untensioned = Report({});
    for (const core::SideReport* side : {&untensioned.left, &untensioned.right}) {
        EXPECT_EQ(side->tensionPercent, 100.0);
        EXPECT_FALSE(side->tension || side->tensionKgf || side->stretch);
    }
    const core::WheelReport unbalanced =
        Report({{Member::FlangeDistLeft, "-1"}}, {core::Tension{1200}});
    for (const core::SideReport* side : {&unbalanced.left, &unbalanced.right}) {
        EXPECT_FALSE(side->tensionPercent || side->tension || side->tensionKgf || side->stretch);
    }
}

TEST(ReportWheel, RaisesWhatTheLengthsRaise) {
    EXPECT_TRUE(test_support::RaisesError<EConvertError>(
        [] {
            Report({{Member::Erd, "36a"}});
        },
        "'36a' is not a valid floating point value"));
    EXPECT_TRUE(test_support::RaisesError<EZeroDivide>(
        [] {
            Report({{Member::SpokeCount, "1"}});
        },
        "Floating point division by zero"));
}

struct WarningCase {
    const char* name;
    Inputs inputs;
    double rimOffset;
    std::vector<core::Warning> warnings;
    friend void PrintTo(const WarningCase& row, std::ostream* os) { *os << row.name; }
};

class ReportWarnings : public testing::TestWithParam<WarningCase> {};

TEST_P(ReportWarnings, NameTheirSideAndNumbers) {
    core::ReportOptions options;
    options.rimOffset = GetParam().rimOffset;
    EXPECT_EQ(Report(GetParam().inputs, options).warnings, GetParam().warnings);
}

// Whether the crossings fit: R cos a >= r, a = c * 360 deg / (n / 2).
const WarningCase kWarningCases[] = {
    {"None", {}, 0, {}},
    // 37 spokes: 18 a flange. Left a = 5 * 20 = 100 deg, cos a < 0: does not fit;
    // right a = -20 deg fits.
    {"EveryKind",
     {{Member::SpokeCount, "37"},
      {Member::CrossesLeft, "5"},
      {Member::CrossesRight, "-1"},
      {Member::FlangeDistRight, "0"}},
     0,
     {{WarningKind::OddSpokeCount, std::nullopt, 37},
      {WarningKind::CrossingsDoNotFit, Side::Left, 5},
      {WarningKind::NegativeCrossings, Side::Right, -1},
      {WarningKind::NoBracing, Side::Right, 0, 0}}},
    // One spoke a flange: a = 3 turns, which fits.
    {"ThreeSpokes",
     {{Member::SpokeCount, "3"}},
     0,
     {{WarningKind::OddSpokeCount, std::nullopt, 3}, {WarningKind::TooFewSpokes, std::nullopt, 3}}},
    {"NegativeSpokeCount",
     {{Member::SpokeCount, "-36"}},
     0,
     {{WarningKind::TooFewSpokes, std::nullopt, -36}}},
    // a = -100 deg: negative, and cos a < 0.
    {"NegativeCrossingsThatDoNotFit",
     {{Member::CrossesLeft, "-5"}},
     0,
     {{WarningKind::NegativeCrossings, Side::Left, -5},
      {WarningKind::CrossingsDoNotFit, Side::Left, -5}}},
    // W left 36 - 40 = -4, right 36 + 40 = 76.
    {"RimOffsetBeyondTheLeftFlange", {}, 40, {{WarningKind::NoBracing, Side::Left, 0, -4}}},
    {"BothFlangesOnOrBeyondThePlane",
     {{Member::FlangeDistLeft, "0"}, {Member::FlangeDistRight, "-2,5"}},
     0,
     {{WarningKind::NoBracing, Side::Left, 0, 0}, {WarningKind::NoBracing, Side::Right, 0, -2.5}}},
};

INSTANTIATE_TEST_SUITE_P(Table, ReportWarnings, testing::ValuesIn(kWarningCases),
                         [](const auto& info) { return std::string(info.param.name); });

double Radius(core::Point p) { return std::hypot(p.x, p.y); }

// The angle from a to b about the hub's centre, between -pi and pi.
double AngleBetween(core::Point a, core::Point b) {
    return std::remainder(std::atan2(b.y, b.x) - std::atan2(a.y, a.x), 2 * std::numbers::pi);
}

struct Lacing {
    const char* name;
    Inputs inputs;
    int spokes;
    double erd, circleLeft, circleRight;  // mm
    int crossesLeft, crossesRight;
    // The turn angle c * 360 deg / (n / 2), worked by hand.
    double angleLeft, angleRight;  // degrees
    friend void PrintTo(const Lacing& row, std::ostream* os) { *os << row.name; }
};

class LacingGeometry : public testing::TestWithParam<Lacing> {};

constexpr double kOnCircle = 1e-9;  // mm
constexpr double kAngle = 1e-6;     // rad; the calculator's turn is 1e-7 short of a circle's

TEST_P(LacingGeometry, CanBeLacedFrom) {
    const Lacing& lacing = GetParam();
    const std::optional<core::LacingGeometry> drawing = core::DrawLacing(Report(lacing.inputs));
    ASSERT_TRUE(drawing);
    const double rimRadius = lacing.erd / 2;
    const auto n = static_cast<std::size_t>(lacing.spokes);
    EXPECT_EQ(drawing->erd, lacing.erd);
    EXPECT_EQ(drawing->left.holeCircle, lacing.circleLeft);
    EXPECT_EQ(drawing->right.holeCircle, lacing.circleRight);
    ASSERT_EQ(drawing->rimHoles.size(), n);
    ASSERT_EQ(drawing->left.holes.size(), n / 2);
    ASSERT_EQ(drawing->right.holes.size(), n / 2);
    ASSERT_EQ(drawing->spokes.size(), n);
    // Rim hole j at j / n of a turn clockwise from the top, y downward.
    for (std::size_t j = 0; j < n; ++j) {
        const double turn = 2 * std::numbers::pi * static_cast<double>(j) / lacing.spokes;
        EXPECT_NEAR(drawing->rimHoles[j].x, rimRadius * std::sin(turn), kOnCircle) << j;
        EXPECT_NEAR(drawing->rimHoles[j].y, -rimRadius * std::cos(turn), kOnCircle) << j;
    }

    std::vector<int> atRimHole(n, 0),
        atFlangeHole[2] = {std::vector<int>(n / 2, 0), std::vector<int>(n / 2, 0)};
    int leaningForward[2] = {0, 0};
    std::vector<int> crossings(n, 0);
    for (const auto& [s, t] : drawing->crossings) {
        ASSERT_LT(s, t);
        ASSERT_LT(t, n);
        EXPECT_EQ(drawing->spokes[s].side, drawing->spokes[t].side) << s << " crosses " << t;
        ++crossings[s];
        ++crossings[t];
    }
    for (std::size_t s = 0; s < n; ++s) {
        const core::DrawnSpoke& spoke = drawing->spokes[s];
        SCOPED_TRACE("spoke " + std::to_string(s));
        const bool left = spoke.side == Side::Left;
        // The left flange's spokes first, each flange's in hole order.
        EXPECT_EQ(left, s < n / 2);
        EXPECT_EQ(spoke.flangeHole, static_cast<int64_t>(left ? s : s - n / 2));
        const core::DrawnFlange& flange = left ? drawing->left : drawing->right;
        ASSERT_LT(static_cast<std::size_t>(spoke.flangeHole), flange.holes.size());
        ASSERT_LT(static_cast<std::size_t>(spoke.rimHole), n);
        EXPECT_EQ(spoke.hub.x, flange.holes[spoke.flangeHole].x);
        EXPECT_EQ(spoke.hub.y, flange.holes[spoke.flangeHole].y);
        EXPECT_EQ(spoke.rim.x, drawing->rimHoles[spoke.rimHole].x);
        EXPECT_EQ(spoke.rim.y, drawing->rimHoles[spoke.rimHole].y);
        EXPECT_NEAR(Radius(spoke.hub), (left ? lacing.circleLeft : lacing.circleRight) / 2,
                    kOnCircle);
        // The flanges take turns around the rim: the left on the even holes.
        EXPECT_EQ(spoke.rimHole % 2 == 0, left);
        ++atRimHole[spoke.rimHole];
        ++atFlangeHole[left][spoke.flangeHole];
        const double turn = (left ? lacing.angleLeft : lacing.angleRight) * std::numbers::pi / 180;
        const double angle = AngleBetween(spoke.hub, spoke.rim);
        EXPECT_NEAR(std::fabs(angle), turn, kAngle);
        if (angle > 0) ++leaningForward[left];
        EXPECT_EQ(crossings[s], left ? lacing.crossesLeft : lacing.crossesRight);
    }
    EXPECT_EQ(atRimHole, std::vector<int>(n, 1)) << "one spoke a rim hole";
    EXPECT_EQ(atFlangeHole[0], std::vector<int>(n / 2, 1)) << "one spoke a right flange hole";
    EXPECT_EQ(atFlangeHole[1], std::vector<int>(n / 2, 1)) << "one spoke a left flange hole";
    // Half of a crossed flange's spokes lead, half trail.
    for (int left = 0; left < 2; ++left) {
        if ((left ? lacing.crossesLeft : lacing.crossesRight) != 0) {
            EXPECT_EQ(leaningForward[left], lacing.spokes / 4);
        }
    }
}

const Lacing kLacings[] = {
    // 3 * 360 / 18 = 60 deg.
    {"DefaultThreeCross", {}, 36, 575, 37, 37, 3, 3, 60, 60},
    // A dished rear wheel: 3 * 360 / 16 = 67,5 deg.
    {"DishedRearWheel", test_support::kDishedRearWheel, 32, 603, 58, 58, 3, 3, 67.5, 67.5},
    // 3 * 360 / 16 = 67,5 deg on the left, 2 * 360 / 16 = 45 deg on the right.
    {"AsymmetricWheel", test_support::kAsymmetricWheel, 32, 603, 58, 45, 3, 2, 67.5, 45},
    {"RadialFront",
     {{Member::SpokeCount, "28"}, {Member::CrossesLeft, "0"}, {Member::CrossesRight, "0"}},
     28,
     575,
     37,
     37,
     0,
     0,
     0,
     0},
    // 1 * 360 / 12 = 30 deg, 2 * 360 / 12 = 60 deg.
    {"TwentyFourOneAndTwoCross",
     {{Member::SpokeCount, "24"}, {Member::CrossesLeft, "1"}, {Member::CrossesRight, "2"}},
     24,
     575,
     37,
     37,
     1,
     2,
     30,
     60},
    // 2 * 360 / 10 = 72 deg, radial on the left.
    {"TwentyRadialAndTwoCross",
     {{Member::SpokeCount, "20"}, {Member::CrossesLeft, "0"}, {Member::CrossesRight, "2"}},
     20,
     575,
     37,
     37,
     0,
     2,
     0,
     72},
    // 4 * 360 / 18 = 80 deg; a large flange.
    {"FourCrossLargeFlange",
     {{Member::HoleCircleLeft, "70"},
      {Member::HoleCircleRight, "70"},
      {Member::CrossesLeft, "4"},
      {Member::CrossesRight, "4"}},
     36,
     575,
     70,
     70,
     4,
     4,
     80,
     80},
};

INSTANTIATE_TEST_SUITE_P(Table, LacingGeometry, testing::ValuesIn(kLacings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DrawLacing, DrawsAtMostAThousandSpokes) {
    EXPECT_TRUE(core::DrawLacing(Report({{Member::SpokeCount, "1000"}})));
    EXPECT_FALSE(core::DrawLacing(Report({{Member::SpokeCount, "1002"}})));
    EXPECT_FALSE(core::DrawLacing(Report({{Member::SpokeCount, "-1002"}})));
}

}  // namespace
