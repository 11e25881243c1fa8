// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "cli/wheel_warnings.h"

#include <cstdint>

#include "platform/rtl/float_to_str.h"

namespace cli {

namespace {

constexpr int32_t kFewestSpokes = 4;

void AddSideWarnings(const char* side, int32_t crosses, const core::SideGeometry& geometry,
                     std::vector<std::string>& warnings) {
    const std::string count = std::to_string(crosses);
    if (crosses < 0) {
        warnings.push_back("The " + std::string(side) + " crossing count " + count +
                           " is negative.");
    }
    if (!geometry.crossingsFit) {
        warnings.push_back("The " + std::string(side) + " crossing count " + count +
                           " does not fit the hub: the spoke would run back across the flange.");
    }
    if (!(geometry.flangeDistance > 0)) {
        warnings.push_back("The " + std::string(side) + " flange lies " +
                           FloatToStr(geometry.flangeDistance) +
                           " mm from the rim's centre plane: no bracing, no lateral stiffness, "
                           "no tension balance.");
    }
}

}  // namespace

std::vector<std::string> WheelWarnings(const core::WheelParameters& wheel,
                                       const core::WheelGeometry& geometry) {
    std::vector<std::string> warnings;
    const std::string spokes = std::to_string(wheel.SpokeCount);
    if (wheel.SpokeCount % 2 != 0) {
        warnings.push_back("The spoke count " + spokes +
                           " is odd: the flanges cannot carry equal halves.");
    }
    if (wheel.SpokeCount < kFewestSpokes) {
        warnings.push_back("The spoke count " + spokes + " is less than " +
                           std::to_string(kFewestSpokes) + ", the fewest a wheel can have.");
    }
    AddSideWarnings("left", wheel.CrossesLeft, geometry.left, warnings);
    AddSideWarnings("right", wheel.CrossesRight, geometry.right, warnings);
    return warnings;
}

}  // namespace cli
