// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "core/stock_length.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace {

using core::StockRounding;

struct OrderCase {
    const char* name;
    int32_t tenths;  // the cut length
    int32_t stepMm;
    int64_t down, nearest, up;  // the lengths to order, in tenths
    friend void PrintTo(const OrderCase& row, std::ostream* os) { *os << row.name; }
};

class OrderTenths : public testing::TestWithParam<OrderCase> {};

TEST_P(OrderTenths, RoundsToAWholeStep) {
    const OrderCase& row = GetParam();
    EXPECT_EQ(core::OrderTenths(row.tenths, {row.stepMm, StockRounding::Down}), row.down);
    EXPECT_EQ(core::OrderTenths(row.tenths, {row.stepMm, StockRounding::Nearest}), row.nearest);
    EXPECT_EQ(core::OrderTenths(row.tenths, {row.stepMm, StockRounding::Up}), row.up);
}

// Worked by hand: the steps below and above, and which is nearer.
const OrderCase kOrderCases[] = {
    // 292 lies 0,5 below, 294 1,5 above.
    {"HalfAboveAStep", 2925, 2, 2920, 2920, 2940},
    // 291,0 is 291 to 291,1 as cut: past the middle of 290 and 292.
    {"TieGoesUp", 2910, 2, 2900, 2920, 2920},
    {"OnATwoMillimetreStep", 2900, 2, 2900, 2900, 2900},
    {"OnAOneMillimetreStep", 2910, 1, 2910, 2910, 2910},
    {"OneMillimetreTieGoesUp", 2925, 1, 2920, 2930, 2930},
    {"OneMillimetreBelowTheMiddle", 2924, 1, 2920, 2920, 2930},
    // 1,5 lies 0,5 short of the one step, 1,5 past none.
    {"BelowOneStep", 15, 2, 0, 20, 20},
    {"BelowHalfAStep", 5, 2, 0, 0, 20},
    {"Zero", 0, 2, 0, 0, 0},
    // Up from the longest length beyond the 32 bits of the length's tenths.
    {"LongestLength", 2147483647, 2, 2147483640, 2147483640, 2147483660},
};

INSTANTIATE_TEST_SUITE_P(Table, OrderTenths, testing::ValuesIn(kOrderCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A nipple's thread takes up 1 mm either way, and no more.
TEST(MissesTakeUp, BeyondOneMillimetreEitherWay) {
    EXPECT_FALSE(core::MissesTakeUp(10));
    EXPECT_TRUE(core::MissesTakeUp(11));
    EXPECT_FALSE(core::MissesTakeUp(-10));
    EXPECT_TRUE(core::MissesTakeUp(-11));
    EXPECT_FALSE(core::MissesTakeUp(0));
}

TEST(StockStep, IsOneOrTwoMillimetres) {
    EXPECT_TRUE(core::IsStockStep(1) && core::IsStockStep(2));
    EXPECT_FALSE(core::IsStockStep(0) || core::IsStockStep(3) || core::IsStockStep(-2));
}

}  // namespace
