// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// Everything tarvelo-calc tells about one wheel beside its two lengths, for
// the report, the JSON output and the drawing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/wheel_calculation.h"
#include "core/spoke_stretch.h"
#include "core/wheel_geometry.h"

namespace cli {

// What the options beside the wheel's eleven texts give.
struct ReportOptions {
    std::optional<double> tension;              // of the tighter side, N
    double gauge = core::kPlainSpokeGauge;      // mm
    double modulus = core::kSpokeSteelModulus;  // GPa
    double rimOffset = 0;                       // mm toward the left flange
};

struct SideReport {
    int32_t lengthTenths;  // the length as the window shows it, in tenths of a mm
    std::string length;    // and as its text, "279,8"
    core::SideGeometry geometry;
    std::optional<double> tension;  // N, with a tension given and a balance to give
    std::optional<double> stretch;  // mm, likewise
};

struct WheelReport {
    core::WheelParameters wheel;  // as read, before the rim offset
    ReportOptions options;
    SideReport left;
    SideReport right;
    std::vector<std::string> warnings;  // one sentence each
};

// Reads the texts as CalculateFromTexts does and computes everything.
// Expects DecimalSeparator to be set. Raises what CalculateFromTexts raises,
// and EOverflow when the rim offset takes a flange distance beyond the double
// range.
WheelReport ReportWheel(const WheelTexts& texts, const ReportOptions& options);

}  // namespace cli
