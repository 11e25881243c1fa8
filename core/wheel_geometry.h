// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// What a wheel builder asks beside the two lengths: how each side's spokes
// brace the rim, how their tensions compare, how they meet the rim and
// whether the crossing count fits the hub. Same geometry as the lengths.
#pragma once

#include <optional>

#include "core/wheel_parameters.h"

namespace core {

struct SideGeometry {
    double flangeDistance;  // W: the flange's distance from the rim's centre plane, mm
    double turnAngle;       // a: flange hole against rim hole, seen along the axle, rad
    double distance;        // D: flange hole centre to the rim's effective circle, mm
    double bracingAngle;    // between the spoke and the rim's centre plane, asin(W / D), degrees
    double rimAngle;        // between the spoke and the rim's radius, in the wheel's plane, degrees
    // False when ERD/2 * cos(a) < d/2: the spoke would run back across the
    // flange instead of leaving it outward.
    bool crossingsFit;
    // The side's tension as a fraction of the tighter side's (1 for the tighter
    // side), from the balance of the lateral pulls T_l W_l / D_l = T_r W_r / D_r;
    // none when a side's W is 0 or less.
    std::optional<double> tensionRatio;
};

struct WheelGeometry {
    SideGeometry left;
    SideGeometry right;
};

// The wheel on a rim whose spoke holes lie rimOffset mm toward the left
// flange: W left - offset and W right + offset. An offset of 0 changes
// nothing. Raises EOverflow when a distance leaves the double range.
WheelParameters OffsetRim(const WheelParameters& wheel, double rimOffset);

// Both sides' quantities, computed in double precision or better from the
// same turn angle and plane components as the lengths. Raises what
// CalculateSpokeLengths raises, for the same inputs.
WheelGeometry CalculateGeometry(const WheelParameters& wheel);

}  // namespace core
