// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/vcl/centre.h"

#include <gtest/gtest.h>

namespace {

struct Centring {
    const char* label;
    TRect area;
    int width, height;
    TPoint place;
    friend void PrintTo(const Centring& row, std::ostream* os) { *os << row.label; }
};

class CentredPlaceTest : public testing::TestWithParam<Centring> {};

TEST_P(CentredPlaceTest, CentresOnTheArea) {
    const Centring& row = GetParam();
    EXPECT_EQ(CentredPlace(row.area, row.width, row.height), row.place);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CentredPlaceTest,
    testing::Values(
        // The form's 353×391 client area in a frame of 4 pixels a side and a
        // 26-pixel title bar, on a 1280×1024 screen.
        Centring{"OnOneScreen", {0, 0, 1280, 1024}, 361, 421, {459, 301}},
        // Odd leftovers round towards the top left.
        Centring{"OddLeftoverRoundsDown", {0, 0, 101, 101}, 50, 50, {25, 25}},
        // Two screens side by side: the middle of both, from the area's corner.
        Centring{"AcrossTwoScreens", {0, 0, 2560, 1024}, 361, 421, {1099, 301}},
        Centring{"AreaNotAtTheOrigin", {100, 50, 800, 600}, 400, 300, {300, 200}},
        // Larger than the area: the frame's top left stays on the area.
        Centring{"LargerThanTheArea", {0, 0, 300, 200}, 400, 300, {0, 0}},
        Centring{"LargerAndLeftOfTheOrigin", {-100, -100, 300, 200}, 800, 600, {0, 0}}),
    [](const testing::TestParamInfo<Centring>& info) { return std::string(info.param.label); });

}  // namespace
