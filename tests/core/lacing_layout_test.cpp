// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "core/lacing_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/wheel_parameters.h"
#include "tests/support/asymmetric_wheel.h"
#include "tests/support/dished_rear_wheel.h"
#include "tests/support/scoped_decimal_separator.h"
#include "tests/support/wheel_texts.h"

namespace {

using core::Member;
using core::Side;
using Inputs = std::vector<std::pair<Member, const char*>>;

core::WheelReport Report(const Inputs& inputs) {
    const test_support::ScopedDecimalSeparator comma(',');
    return core::ReportWheel(test_support::WheelTextsOf(inputs), {});
}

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
    // How many spokes of its side each spoke crosses: the crossing count
    // where the spokes alternate, else 0 (spokes turned the same way by the
    // same angle are turned copies of one another).
    int crossesLeft, crossesRight;
    // The turn angle c * 360 deg / (n / 2), worked by hand.
    double angleLeft, angleRight;  // degrees
    // An odd number of spokes a flange: a crossed flange's spokes all lean
    // one way, the left's clockwise and the right's against them.
    bool oddPerFlange = false;
    friend void PrintTo(const Lacing& row, std::ostream* os) { *os << row.name; }
};

class LacingLayout : public testing::TestWithParam<Lacing> {};

constexpr double kOnCircle = 1e-9;  // mm
constexpr double kAngle = 1e-6;     // rad; the calculator's turn is 1e-7 short of a circle's

TEST_P(LacingLayout, CanBeLacedFrom) {
    const Lacing& lacing = GetParam();
    const std::optional<core::LacingLayout> drawing = core::LayOutLacing(Report(lacing.inputs));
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
    for (const auto& [s, t] : drawing->crossingPairs) {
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
    EXPECT_EQ(atRimHole, std::vector<int>(n, 1)) << "one spoke a rim hole, none shared";
    EXPECT_EQ(atFlangeHole[0], std::vector<int>(n / 2, 1)) << "one spoke a right flange hole";
    EXPECT_EQ(atFlangeHole[1], std::vector<int>(n / 2, 1)) << "one spoke a left flange hole";
    for (int left = 0; left < 2; ++left) {
        SCOPED_TRACE(left ? "left" : "right");
        const core::DrawnFlange& flange = left ? drawing->left : drawing->right;
        const int crosses = left ? lacing.crossesLeft : lacing.crossesRight;
        EXPECT_EQ(flange.fewestCrossings, crosses);
        EXPECT_EQ(flange.mostCrossings, crosses);
        const bool crossed = (left ? lacing.angleLeft : lacing.angleRight) != 0;
        EXPECT_EQ(flange.leansOneWay, crossed && lacing.oddPerFlange);
        if (!crossed) continue;
        // Half of an alternating flange's spokes lead, half trail; one way,
        // the left's all clockwise, the right's all against them.
        const int perFlange = lacing.spokes / 2;
        EXPECT_EQ(leaningForward[left], !lacing.oddPerFlange ? lacing.spokes / 4
                                        : left               ? perFlange
                                                             : 0);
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
    // Opposite radial spokes lie on one line through the centre: apart, not crossed.
    {"ThousandRadialLargeFlange",
     {{Member::SpokeCount, "1000"},
      {Member::HoleCircleLeft, "58"},
      {Member::HoleCircleRight, "58"},
      {Member::CrossesLeft, "0"},
      {Member::CrossesRight, "0"}},
     1000,
     575,
     58,
     58,
     0,
     0,
     0,
     0},
    // 15 spokes a flange: 3 * 360 / 15 = 72 deg.
    {"ThirtyThreeCross", {{Member::SpokeCount, "30"}}, 30, 575, 37, 37, 0, 0, 72, 72, true},
    // 13 a flange: 2 * 360 / 13 deg.
    {"TwentySixTwoCross",
     {{Member::SpokeCount, "26"}, {Member::CrossesLeft, "2"}, {Member::CrossesRight, "2"}},
     26,
     575,
     37,
     37,
     0,
     0,
     720.0 / 13,
     720.0 / 13,
     true},
    // 17 a flange: 360 / 17 deg on the left, radial on the right.
    {"ThirtyFourOneCrossAndRadial",
     {{Member::SpokeCount, "34"}, {Member::CrossesLeft, "1"}, {Member::CrossesRight, "0"}},
     34,
     575,
     37,
     37,
     0,
     0,
     360.0 / 17,
     0,
     true},
};

INSTANTIATE_TEST_SUITE_P(Table, LacingLayout, testing::ValuesIn(kLacings),
                         [](const auto& info) { return std::string(info.param.name); });

// An odd spoke count: the flanges' spokes, half of the count cut down, each
// to a rim hole of its own; one rim hole stays empty.
TEST(LayOutLacing, LeavesOneRimHoleEmptyForAnOddCount) {
    for (const char* spokes : {"37", "31", "-33"}) {
        SCOPED_TRACE(spokes);
        const std::optional<core::LacingLayout> drawing =
            core::LayOutLacing(Report({{Member::SpokeCount, spokes}}));
        ASSERT_TRUE(drawing);
        const std::size_t n = static_cast<std::size_t>(std::abs(std::stoi(spokes)));
        ASSERT_EQ(drawing->rimHoles.size(), n);
        EXPECT_EQ(drawing->spokes.size(), n - 1);
        std::vector<int> atRimHole(n, 0);
        for (const core::DrawnSpoke& spoke : drawing->spokes) ++atRimHole[spoke.rimHole];
        EXPECT_EQ(std::count(atRimHole.begin(), atRimHole.end(), 0), 1) << "one empty";
        EXPECT_EQ(std::count(atRimHole.begin(), atRimHole.end(), 1),
                  static_cast<std::ptrdiff_t>(n - 1))
            << "none shared";
    }
}

TEST(LayOutLacing, LaysOutAtMostAThousandSpokes) {
    EXPECT_TRUE(core::LayOutLacing(Report({{Member::SpokeCount, "1000"}})));
    EXPECT_FALSE(core::LayOutLacing(Report({{Member::SpokeCount, "1002"}})));
    EXPECT_FALSE(core::LayOutLacing(Report({{Member::SpokeCount, "-1002"}})));
}

}  // namespace
