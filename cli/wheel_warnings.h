// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "core/wheel_geometry.h"
#include "core/wheel_parameters.h"

namespace cli {

// One sentence for each thing about the wheel that a builder should know
// although the numbers are given: a spoke count the flanges cannot halve or
// too small for a wheel, then, left side before right, a negative crossing
// count, a crossing count that does not fit the hub, and a flange that lies
// on or beyond the rim's centre plane. The wheel is the one the geometry was
// computed for, rim offset included. Numbers use DecimalSeparator.
std::vector<std::string> WheelWarnings(const core::WheelParameters& wheel,
                                       const core::WheelGeometry& geometry);

}  // namespace cli
