// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/wheel_report.h"

namespace report {

// Takes a wheel's report and the decimal separator of its numbers; returns
// it for a person to read: a heading of the two sides, the length, then one
// line a quantity of kQuantities with the left and the right value aligned
// in columns and the unit after them, then "warning: " and each warning on a
// line of its own. Every line ends with a newline.
std::string PersonReport(const core::WheelReport& report, char separator);

// Where a side's spokes differ in length (core::SideReport::spokeTenths):
// which spokes, by number, take which length, the shortest first, after the
// heading given, as the person's report and the build sheet say it: "left
// spokes: 1, 3 280,1 mm; 2, 4 281,3 mm" for "left spokes", without a newline.
std::string SpokesByLength(std::string_view heading, const std::vector<int32_t>& spokeTenths,
                           char separator);

}  // namespace report
