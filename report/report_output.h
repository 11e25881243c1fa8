// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// What tarvelo-calc prints for one wheel: the two lengths, or its report in
// the form asked for.
#pragma once

#include <string>

#include "core/wheel_parameters.h"
#include "core/wheel_report.h"

namespace report {

enum class Output {
    Lengths,  // the two lengths only, as without any report option
    Report,   // for a person
    Json,     // one JSON object a wheel
};

// Takes a wheel's report and the decimal separator of its texts; returns
// what tarvelo-calc prints for it, ending with a newline: "LEFT RIGHT", the
// person's report, or the JSON object.
std::string WheelOutput(const core::WheelReport& report, Output output, char separator);

struct SpokeLengthTexts {
    std::string left;
    std::string right;
};

// Takes the wheel's texts; returns both length texts, computed the window's
// way (ReadWheelTexts, then CalculateSpokeLengths). Expects DecimalSeparator
// to be set. Raises what those raise.
SpokeLengthTexts CalculateFromTexts(const core::WheelTexts& texts);

}  // namespace report
