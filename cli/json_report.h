// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "core/wheel_report.h"

namespace cli {

// Takes a wheel's report; returns it as one JSON object on one line, without a newline:
// {"left": {...}, "right": {...}, "warnings": [...]}. Each side holds
// "length" (the text the window shows), "distance_mm", "bracing_angle_deg",
// "tension_percent" (null when no balance can be given), "rim_angle_deg", and,
// with a tension given, "tension_n", "tension_kgf" and "stretch_mm" (null
// likewise). Numbers are unrounded doubles.
std::string JsonReport(const core::WheelReport& report);

// Takes an error's message; returns {"error": "MESSAGE"}, without a newline.
std::string JsonError(std::string_view message);

// Takes any bytes; returns them as a JSON string, quotes included. Bytes that are not UTF-8 become
// U+FFFD, so that the output is always valid JSON.
std::string JsonString(std::string_view text);

}  // namespace cli
