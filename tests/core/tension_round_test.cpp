// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "core/tension_round.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "tests/support/scoped_decimal_separator.h"
#include "tests/support/wheel_texts.h"

namespace {

using core::ChartPair;
using core::Reading;
using core::Side;

// A meter's chart worked by hand: 10 -> 50 kgf, 20 -> 100 kgf, 30 -> 160 kgf.
const std::vector<ChartPair> kChart = {{10, 50}, {20, 100}, {30, 160}};

TEST(ChartKgf, InterpolatesBetweenNeighboursAndNeverBeyond) {
    struct Case {
        double reading;
        std::optional<double> kgf;
    };
    const Case cases[] = {
        {15, 75},               // halfway between 50 and 100
        {25, 130},              // halfway between 100 and 160
        {10, 50},               // on the first pair
        {30, 160},              // on the last
        {20, 100},              // on a pair inside
        {9.99, std::nullopt},   // just below the chart
        {30.01, std::nullopt},  // just above it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reading);
        const std::optional<double> kgf = core::ChartKgf(kChart, c.reading);
        ASSERT_EQ(kgf.has_value(), c.kgf.has_value());
        if (kgf) {
            EXPECT_DOUBLE_EQ(*kgf, *c.kgf);
        }
    }
    EXPECT_EQ(core::ChartKgf(std::vector<ChartPair>{{12, 60}}, 12), 60);
    EXPECT_EQ(core::ChartKgf({}, 12), std::nullopt);
}

TEST(ChartInOrder, RefusesAChartOutOfOrderOrWithAReadingTwice) {
    EXPECT_TRUE(core::ChartInOrder(kChart));
    EXPECT_FALSE(core::ChartInOrder(std::vector<ChartPair>{{10, 50}, {30, 160}, {20, 100}}));
    EXPECT_FALSE(core::ChartInOrder(std::vector<ChartPair>{{10, 50}, {10, 55}}));
}

core::WheelReport DefaultWheel() {
    const test_support::ScopedDecimalSeparator comma(',');
    return core::ReportWheel(test_support::WheelTextsOf({}), {});
}

// The default wheel (279,8 mm spokes of 2 mm at 193 GPa), by hand. Left:
// 100, 100, 100 and 140 kgf, mean 110; spoke 4 lies 27,27 % above it, beyond
// 20 %, and needs 30 kgf less: 30 * 9,80665 N * 279,8 mm / (193000 N/mm^2 *
// pi mm^2) = 0,13576 mm, 1,197 quarter turns of a 25,4 / 56 mm pitch: at
// least 2. Its deviations -10, -10, -10, 30 give a standard deviation of
// sqrt(1200 / 4) = 17,3205 kgf. Right: 50 kgf and 490,3325 N, also 50 kgf.
// Balance: 50 / 110 = 45,4545 %.
TEST(MeasureRound, GivesMeansDeviationsAndTurnsWorkedByHand) {
    const std::vector<Reading> readings = {
        {Side::Left, 4, 140, Reading::Unit::Kgf},
        {Side::Left, 1, 100, Reading::Unit::Kgf},
        {Side::Right, 2, 490.3325, Reading::Unit::Newton},
        {Side::Left, 2, 20, Reading::Unit::Chart},
        {Side::Left, 3, 100, Reading::Unit::Kgf},
        {Side::Right, 1, 50, Reading::Unit::Kgf},
    };
    const core::MeasuredRound round = core::MeasureRound(DefaultWheel(), readings, kChart, {});
    const core::MeasuredSide& left = round.left;
    ASSERT_TRUE(left.meanKgf);
    EXPECT_DOUBLE_EQ(*left.meanKgf, 110);
    EXPECT_NEAR(left.standardDeviationKgf, 17.320508, 1e-6);
    ASSERT_EQ(left.spokes.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(left.spokes[i].spoke, i + 1);
    EXPECT_NEAR(left.spokes[0].deviationPercent, -9.090909, 1e-6);
    EXPECT_FALSE(left.spokes[0].outside);
    const core::MeasuredSpoke& tight = left.spokes[3];
    EXPECT_NEAR(tight.deviationPercent, 27.272727, 1e-6);
    EXPECT_TRUE(tight.outside);
    EXPECT_DOUBLE_EQ(tight.changeKgf, -30);
    EXPECT_EQ(tight.quarterTurns, 2);
    ASSERT_TRUE(round.right.meanKgf);
    EXPECT_NEAR(*round.right.meanKgf, 50, 1e-12);
    EXPECT_FALSE(round.right.spokes[0].outside || round.right.spokes[1].outside);
    ASSERT_TRUE(round.balancePercent);
    EXPECT_NEAR(*round.balancePercent, 45.454545, 1e-6);
}

TEST(MeasureRound, MarksBothSidesWithTheToleranceGiven) {
    // At 10 %: left 100 lies 9,09 % below the mean, inside; right 40 and 60
    // lie 20 % from their mean of 50, outside, 10 kgf each way.
    const std::vector<Reading> readings = {{Side::Left, 1, 100, Reading::Unit::Kgf},
                                           {Side::Left, 2, 120, Reading::Unit::Kgf},
                                           {Side::Right, 1, 40, Reading::Unit::Kgf},
                                           {Side::Right, 2, 60, Reading::Unit::Kgf}};
    core::RoundOptions options;
    options.tolerancePercent = 10;
    const core::MeasuredRound round = core::MeasureRound(DefaultWheel(), readings, {}, options);
    EXPECT_FALSE(round.left.spokes[0].outside || round.left.spokes[1].outside);
    EXPECT_TRUE(round.right.spokes[0].outside && round.right.spokes[1].outside);
    EXPECT_DOUBLE_EQ(round.right.spokes[0].changeKgf, 10);
    EXPECT_DOUBLE_EQ(round.right.spokes[1].changeKgf, -10);
}

// A pitch or a reading that no wheel has asks for more quarter turns than
// 64 bits hold: the most they hold, never a count gone negative.
TEST(MeasureRound, KeepsTurnsBeyondAnyCountAtTheMost) {
    constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
    // 140 kgf against a mean of 110, 27 % over: outside.
    const std::vector<Reading> fine = {{Side::Left, 1, 140, Reading::Unit::Kgf},
                                       {Side::Left, 2, 100, Reading::Unit::Kgf},
                                       {Side::Left, 3, 100, Reading::Unit::Kgf},
                                       {Side::Left, 4, 100, Reading::Unit::Kgf}};
    core::RoundOptions options;
    options.threadPitch = 1e-300;
    const core::MeasuredRound tiny = core::MeasureRound(DefaultWheel(), fine, {}, options);
    EXPECT_EQ(tiny.left.spokes[0].quarterTurns, kMost);
    const std::vector<Reading> huge = {{Side::Left, 1, 1e300, Reading::Unit::Kgf},
                                       {Side::Left, 2, 1, Reading::Unit::Kgf}};
    const core::MeasuredRound round = core::MeasureRound(DefaultWheel(), huge, {}, {});
    EXPECT_EQ(round.left.spokes[0].quarterTurns, kMost);
    EXPECT_EQ(round.left.spokes[1].quarterTurns, kMost);
}

TEST(MeasureRound, LeavesOffTheChartAndEmptySidesWithoutAMean) {
    // One spoke a side: no deviation; a reading off the chart has no tension
    // and takes no part in the mean.
    const std::vector<Reading> readings = {{Side::Left, 1, 31, Reading::Unit::Chart},
                                           {Side::Left, 2, 15, Reading::Unit::Chart}};
    const core::MeasuredRound round = core::MeasureRound(DefaultWheel(), readings, kChart, {});
    ASSERT_TRUE(round.left.meanKgf);
    EXPECT_DOUBLE_EQ(*round.left.meanKgf, 75);
    EXPECT_EQ(round.left.spokes[0].kgf, std::nullopt);
    EXPECT_FALSE(round.left.spokes[0].outside);
    EXPECT_DOUBLE_EQ(round.left.spokes[1].deviationPercent, 0);
    EXPECT_EQ(round.right.meanKgf, std::nullopt);
    EXPECT_EQ(round.balancePercent, std::nullopt);
    EXPECT_EQ(core::MeasureRound(DefaultWheel(), {}, {}, {}).left.meanKgf, std::nullopt);
}

}  // namespace
