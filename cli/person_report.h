// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "core/wheel_report.h"

namespace cli {

// Takes a wheel's report; returns it for a person to read: a heading of the two sides, one line a
// quantity with the left and the right value aligned in columns and the unit after them, then
// "warning: " and each warning on a line of its own. Every line ends with a newline. Numbers use
// DecimalSeparator.
std::string PersonReport(const core::WheelReport& report);

}  // namespace cli
