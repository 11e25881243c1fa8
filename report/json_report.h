// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "core/wheel_report.h"

namespace report {

// Takes a wheel's report and the decimal separator of its texts; returns it
// as one JSON object on one line, without a newline:
// {"left": {...}, "right": {...}, "warnings": [...]}. Each side holds
// "length" (the text the window shows), then each quantity of kQuantities
// by its key, those of the wheel first, then, with a tension given, those
// of the tension; null where it cannot be given. Numbers are unrounded
// doubles. The warnings are tarvelo-calc's sentences.
std::string JsonReport(const core::WheelReport& report, char separator);

// Takes an error's message; returns {"error": "MESSAGE"}, without a newline.
std::string JsonError(std::string_view message);

}  // namespace report
