// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "core/wheel_report.h"

namespace cli {

// Takes a warning of the report; returns it as one English sentence, numbers
// with DecimalSeparator: "The left crossing count 5 does not fit the hub: ...".
std::string WarningText(const core::Warning& warning);

}  // namespace cli
