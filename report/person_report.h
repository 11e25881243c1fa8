// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "core/wheel_report.h"

namespace report {

// Takes a wheel's report and the decimal separator of its numbers; returns
// it for a person to read: a heading of the two sides, the length, then one
// line a quantity of kQuantities with the left and the right value aligned
// in columns and the unit after them, then "warning: " and each warning on a
// line of its own. Every line ends with a newline.
std::string PersonReport(const core::WheelReport& report, char separator);

}  // namespace report
